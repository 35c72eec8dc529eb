#include <atomic>
#include <future>

#include <gtest/gtest.h>

#include "app/bounds/bounded_row.h"
#include "core/logging/clogger.h"
#include "net/bindings.h"
#include "net/connections/socket_mgr.h"
#include "platform/binding/registry.h"
#include "platform/runtime/runtime.h"
#include "platform/script/script_state.h"
#include "support/kcp_peer.h"
#include "support/tcp_peer.h"

namespace Testing {

namespace {

constexpr int kTcp = 1, kKcp = 10;
constexpr std::size_t kHeader = 12;  // of a frame from the server
constexpr std::size_t kBody = 1012;  // a frame of 1 KiB

// Counts the messages and checks that each carries the next number; notes the callbacks.
constexpr const char* kScripts = R"lua(
    net, received, disorder, events = Framework.SocketMgr.Instance, 0, 0, {}
    net:Init(2 ^ 30, function(_, _, _, body)
        local a, b, c, d = body:byte(1, 4)
        if ((a * 256 + b) * 256 + c) * 256 + d ~= received then disorder = disorder + 1 end
        received = received + 1
    end)
    for _, socketType in ipairs({1, 10}) do
        net:SetConnectCallback(socketType, function(type, success) events[#events + 1] = ('connect %d %s'):format(type, success) end)
        net:SetDisConnectCallback(socketType, function(type) events[#events + 1] = ('disconnect %d'):format(type) end)
    end
    function sendUntilLost(socketType, payload)
        for _ = 1, 256 do net:SendProtoMsg(1, 1, payload or ('x'):rep(1011), socketType) end
        return not net:IsConnected(socketType)
    end
)lua";

/// A client with a socket manager, logging as little as a release build does.
struct Client {
    Client() {
        Framework::CLogger::Switches().enableLog = false;
        scripts.Bind(Engine::Registry::Get());
        scripts.Run(kScripts, "rows");
    }

    template <class T = Engine::Value>
    T Eval(const std::string& expression) {
        return Engine::FromValue<T>(scripts.Run("return " + expression, "eval"));
    }

    /// Runs frames until a Lua expression is true.
    bool RunUntil(const std::string& condition) {
        return Eventually([&] {
            runtime.RunFrame(0);
            return Eval<bool>(condition);
        });
    }

    void Connect(int port, int socketType) {
        scripts.Run(fmt::format("events = {{}}; assert(net:BeginConnect('127.0.0.1', {}, {}))", port, socketType),
                    "connect");
        ASSERT_TRUE(RunUntil("#events > 0"));
        ASSERT_EQ(Eval<std::string>("events[1]"), fmt::format("connect {} true", socketType));
        scripts.Run("events = {}", "reset");
    }

    Engine::Runtime runtime{{}, Bindings::Net};
    Engine::ScriptState scripts;
    Framework::SocketMgr& sockets = Engine::SceneObject::New("Sockets").AddComponent<Framework::SocketMgr>();
};

void RunFramesFor(Client& client, std::chrono::steady_clock::duration time) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        client.runtime.RunFrame(0);
    }
}

/// Numbered frames with bodies of `body` bytes, written in blocks of 64 KiB as fast as the client takes them.
void WriteNumberedFrames(TcpPeer& server, int count, std::size_t body) {
    const int perBlock = static_cast<int>(64 * 1024 / (kHeader + body));
    for (int first = 0; first < count; first += perBlock) {
        std::string block;
        for (int number = first; number < std::min(count, first + perBlock); ++number) {
            block += ServerFrame(1, 1, BigEndian(number, 4) + std::string(body - 4, 'x'));
        }
        server.Write(block);
    }
}

// The scripts stop taking messages for a second while the server writes far more than the client's bound and TCP's
// window hold. Then every message comes, in order.
void TcpFlood(int frames, std::size_t body, const std::string& settings) {
    Client client;
    TcpPeer server;
    client.Connect(server.Port(), kTcp);
    server.Accept();
    client.scripts.Run("net.bStop = true " + settings, "stop");
    const auto writing = std::async(std::launch::async, [&] { WriteNumberedFrames(server, frames, body); });
    RunFramesFor(client, std::chrono::seconds(1));
    EXPECT_EQ(writing.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "nothing held the server back";

    client.scripts.Run("net.bStop = false", "resume");
    EXPECT_TRUE(client.RunUntil(fmt::format("received == {}", frames)));
    EXPECT_EQ(client.Eval<int>("disorder"), 0);
    EXPECT_TRUE(client.Eval<bool>("net:IsConnected(1)"));
}

// 48 MiB against the bound of 16 MiB.
void TcpFloodWhileTheScriptsAreBehind() {
    TcpFlood(48 * 1024, kBody, "");
}

// Frames of 4 bytes, each of which costs the client more than its bytes: the bound of 4 MiB counts what it costs.
void TcpFloodOfSmallFramesWhileTheScriptsAreBehind() {
    TcpFlood(512 * 1024, 4, "net.MaxWaitingBytes = 4 * 1024 * 1024");
}

// The same over KCP, with the scripts stopped for longer than the idle time-out: the client holds its bound, and the
// peer, held back by the window, goes on repeating the rest. The connection stays up, and then every message comes, in
// order.
void KcpFloodWhileTheScriptsAreBehind() {
    constexpr int kFrames = 4 * 1024;
    Client client;
    KcpPeer server;
    client.Connect(server.Port(), kKcp);
    client.scripts.Run("net.MaxWaitingBytes = 256 * 1024; net:SetTimeout(300, 10); net.bStop = true", "stop");
    for (int number = 0; number < kFrames; ++number) {
        server.Send(ServerFrame(1, 1, BigEndian(number, 4) + std::string(kBody - 4, 'x')));
    }
    RunFramesFor(client, std::chrono::seconds(1));
    EXPECT_FALSE(server.IsAllAcknowledged()) << "nothing held the server back";

    client.scripts.Run("net.bStop = false", "resume");
    EXPECT_TRUE(client.RunUntil(fmt::format("received == {}", kFrames)));
    EXPECT_EQ(client.Eval<int>("disorder"), 0);
    EXPECT_TRUE(client.Eval<bool>("net:IsConnected(10) and #events == 0"));
}

// Sends go on to a server that reads nothing, until the unsent pass 16 MiB: then the connection is lost, and a new
// one works.
void TcpServerThatReadsNothing() {
    Client client;
    TcpPeer server;
    client.Connect(server.Port(), kTcp);
    server.Accept();
    EXPECT_TRUE(client.RunUntil("sendUntilLost(1) and #events > 0"));
    EXPECT_EQ(client.Eval<std::string>("table.concat(events, ', ')"), "disconnect 1");

    TcpPeer good;
    client.Connect(good.Port(), kTcp);
    good.Accept();
    client.scripts.Run("net:SendEmptyMsg(1, 2, 1)", "send");
    EXPECT_EQ(good.Read(13).substr(8, 3), Hex("0 1 2"));
}

// The same over KCP, with a peer that keeps its window at 0.
void KcpPeerThatKeepsItsWindowShut() {
    Client client;
    {
        KcpPeer server({.closedWindow = true});
        client.Connect(server.Port(), kKcp);
        EXPECT_TRUE(client.RunUntil("sendUntilLost(10) and #events > 0"));
        EXPECT_EQ(client.Eval<std::string>("table.concat(events, ', ')"), "disconnect 10");
    }
    KcpPeer good({.echo = true});
    client.Connect(good.Port(), kKcp);
    client.scripts.Run("net:SendProtoMsg(1, 1, string.char(0, 0, 0, 0), 10)", "send");
    EXPECT_TRUE(client.RunUntil("received == 1 and disorder == 0"));
}

// The same with empty messages, whose every byte costs the client more than the bytes themselves: the bound of 4 MiB
// counts what each message costs.
void TcpServerThatReadsNoneOfManyEmptyMessages() {
    Client client;
    TcpPeer server;
    client.Connect(server.Port(), kTcp);
    server.Accept();
    client.scripts.Run("net.MaxUnsentBytes = 4 * 1024 * 1024", "bound");
    EXPECT_TRUE(client.RunUntil("sendUntilLost(1, '') and #events > 0"));
    EXPECT_EQ(client.Eval<std::string>("table.concat(events, ', ')"), "disconnect 1");
}

void KcpPeerThatKeepsItsWindowShutBehindManyEmptyMessages() {
    Client client;
    KcpPeer server({.closedWindow = true});
    client.Connect(server.Port(), kKcp);
    client.scripts.Run("net.MaxUnsentBytes = 4 * 1024 * 1024", "bound");
    EXPECT_TRUE(client.RunUntil("sendUntilLost(10, '') and #events > 0"));
    EXPECT_EQ(client.Eval<std::string>("table.concat(events, ', ')"), "disconnect 10");
}

}  // namespace

std::vector<BoundedRow> ConnectionRows() {
    return {
        {"TcpFloodWhileTheScriptsAreBehind", {.memoryMiB = 40, .seconds = 10}, TcpFloodWhileTheScriptsAreBehind},
        {"TcpFloodOfSmallFramesWhileTheScriptsAreBehind",
         {.memoryMiB = 16, .seconds = 10},
         TcpFloodOfSmallFramesWhileTheScriptsAreBehind},
        {"KcpFloodWhileTheScriptsAreBehind", {.memoryMiB = 40, .seconds = 10}, KcpFloodWhileTheScriptsAreBehind},
        {"TcpServerThatReadsNothing", {.memoryMiB = 40, .seconds = 10}, TcpServerThatReadsNothing},
        {"KcpPeerThatKeepsItsWindowShut", {.memoryMiB = 40, .seconds = 10}, KcpPeerThatKeepsItsWindowShut},
        {"TcpServerThatReadsNoneOfManyEmptyMessages",
         {.memoryMiB = 16, .seconds = 10},
         TcpServerThatReadsNoneOfManyEmptyMessages},
        {"KcpPeerThatKeepsItsWindowShutBehindManyEmptyMessages",
         {.memoryMiB = 16, .seconds = 10},
         KcpPeerThatKeepsItsWindowShutBehindManyEmptyMessages},
    };
}

}  // namespace Testing
