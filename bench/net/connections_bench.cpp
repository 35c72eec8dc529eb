/*
 * Measures the socket manager over real sockets on the local machine: throughput over TCP,
 * processor time when idle, and round trips over KCP through a relay that drops packets. A client
 * joins a runtime, a Lua state and the socket manager; received messages end in the Lua handler,
 * whose counter is what the waiting loops watch. For throughput, a bare read loop calls the same
 * handler on the same bytes and gives the baseline. A client must be connected before anything is
 * sent or timed.
 */
#include <ctime>
#include <future>
#include <random>
#include <thread>

#include <lua.hpp>
#include <unistd.h>

#include "core/logging/clogger.h"
#include "measure.h"
#include "net/bindings.h"
#include "net/connections/socket_mgr.h"
#include "platform/binding/registry.h"
#include "platform/runtime/runtime.h"
#include "platform/script/script_state.h"
#include "support/kcp_peer.h"
#include "support/lossy_relay.h"
#include "support/tcp_peer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kTcp = 1, kKcp = 10;

// Lua drops arguments beyond the four named here, so a caller may pass more, as `ReceiveBare` does
// with six. The globals keep the count that `Received` reads.
constexpr const char* kHandler = R"lua(
    received, bytes = 0, 0
    function handle(resultCode, extId, cmd, body) received, bytes, last = received + 1, bytes + #body, body end
)lua";

/// A client with a socket manager and `kHandler`, logging as little as a release build does.
struct Client {
    Client() {
        Framework::CLogger::Switches().enableLog = false;
        scripts.Run(kHandler, "handler");
        sockets.Init(1 << 30, scripts.Globals().FindFunction("handle"), {});
    }

    void Connect(int port, int socketType) {
        sockets.BeginConnect("127.0.0.1", port, socketType);
        const bool connected = Testing::Eventually([&] {
            runtime.RunFrame(0);
            return sockets.IsConnected(socketType);
        });
        if (!connected) throw Engine::Error("cannot connect");
    }

    int Received() { return scripts.Globals().Get<int>("received"); }

    // The order matters: the runtime is up before the script state and the scene object are made,
    // and is destroyed after the script state.
    Engine::Runtime runtime{{}, Bindings::Net};
    Engine::ScriptState scripts;
    Framework::SocketMgr& sockets = Engine::SceneObject::New("Sockets").AddComponent<Framework::SocketMgr>();
};

std::string StreamOfFrames(int count) {
    std::mt19937 random(1);
    std::string stream;
    for (int i = 0; i < count; ++i) {
        std::string body(std::uniform_int_distribution<std::size_t>(32, 512)(random) - 12, '\0');
        std::ranges::generate(body, [&] { return static_cast<char>(random()); });
        stream += Testing::ServerFrame(1, 1, body);
    }
    return stream;
}

template <class Receive>
double SecondsToReceive(Testing::TcpPeer& server, const std::string& stream, Receive receive) {
    return Bench::Seconds([&] {
        // The stream of some 54 MB is far more than socket buffers hold, so it is written on a
        // thread of its own while `receive` reads. The future's destructor waits for that thread,
        // so the time covers both sides.
        const auto writing = std::async(std::launch::async, [&] { server.Write(stream); });
        receive();
    });
}

// The least that any client must do: read in blocks, cut out the frames and make one protected call for each.
void ReceiveBare(int socket, lua_State* lua, int count) {
    char block[64 * 1024];
    std::string_view unread(block, std::size_t{0});  // NOLINT(bugprone-string-constructor): empty, in the block
    while (count > 0) {
        // A frame cut off by the end of the block moves to the front, and the next read fills in
        // behind it. The two ranges may overlap, which rules out memcpy.
        std::memmove(block, unread.data(), unread.size());
        const ssize_t got = ::read(socket, block + unread.size(), sizeof block - unread.size());
        if (got <= 0) throw Engine::Error("the stream has ended");
        for (unread = {block, unread.size() + got}; unread.size() >= 12; --count) {
            const auto byte = [&](int index) { return static_cast<unsigned char>(unread[index]); };
            // The length is big-endian and leaves out the first four bytes: 1 and 44 give 4 + 300
            // = 304 bytes, 292 of them body.
            const std::size_t size = 4 + (byte(2) << 8 | byte(3));
            // Leaving by `break` skips `--count`, so a frame is counted only when it is whole.
            if (unread.size() < size) break;
            // The call consumes the function, so a copy is pushed and `handle` stays at index 1
            // for the next frame.
            lua_pushvalue(lua, 1);
            for (const int field : {9, 5, 6}) lua_pushinteger(lua, byte(field));
            lua_pushlstring(lua, unread.data() + 12, size - 12);
            lua_pushinteger(lua, byte(11));
            lua_pushinteger(lua, kTcp);
            lua_pcall(lua, 6, 0, 0);
            unread.remove_prefix(size);
        }
    }
}

void TcpFramesToLua(benchmark::State& state) {
    constexpr int kFrames = 200'000;
    const std::string stream = StreamOfFrames(kFrames);
    for (auto _ : state) {
        Testing::TcpPeer server;
        Testing::LoopbackSocket socket(SOCK_STREAM);
        socket.Connect(server.Port());
        server.Accept();
        const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
        luaL_openlibs(lua.get());
        if (luaL_dostring(lua.get(), kHandler)) throw Engine::Error(lua_tostring(lua.get(), -1));
        lua_getglobal(lua.get(), "handle");
        const double bare = SecondsToReceive(server, stream, [&] { ReceiveBare(socket.Fd(), lua.get(), kFrames); });

        Client client;
        client.Connect(server.Port(), kTcp);
        server.Accept();
        const double subject = SecondsToReceive(server, stream, [&] {
            // The Lua counter runs on across the five repeats, so the goal is relative: the second
            // repeat waits for 400,000.
            for (const int all = client.Received() + kFrames; client.Received() < all;) client.runtime.RunFrame(0);
        });
        Bench::ReportAtLeast(state, "share of the bare loop's rate", bare / subject, 0.5);
    }
}
BENCHMARK(TcpFramesToLua)->Iterations(1);

void IdleConnections(benchmark::State& state) {
    constexpr auto kDuration = 3s;
    for (auto _ : state) {
        Client client;
        Testing::TcpPeer tcpServer;
        client.Connect(tcpServer.Port(), kTcp);
        // This server is gone again before the measurement, which its thread would be part of.
        client.Connect(Testing::KcpPeer().Port(), kKcp);

        // `std::clock` counts the processor time of the whole process, its threads included, and
        // none of the sleep: 0.03 s in 3 s would be 1 percent.
        const std::clock_t before = std::clock();
        for (const auto end = Clock::now() + kDuration; Clock::now() < end; std::this_thread::sleep_for(16ms)) {
            client.sockets.Update();
        }
        const double busySeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        if (!client.sockets.IsConnected(kTcp) || !client.sockets.IsConnected(kKcp)) state.SkipWithError("disconnected");
        Bench::ReportAtMost(state, "percent of a core", 100 * busySeconds / kDuration.count(), 2);
    }
}
BENCHMARK(IdleConnections)->Iterations(1);

void KcpRoundTripUnderLoss(benchmark::State& state) {
    constexpr std::size_t kMessages = 600;
    constexpr auto kSpacing = 33'333us;
    for (auto _ : state) {
        const Testing::KcpPeer server({.echo = true});
        const Testing::LossyRelay relay(server.Port(), {.drop = 0.05, .delayMs = 25});
        Client client;
        client.Connect(relay.Port(), kKcp);

        // Answers come in order, so the nth belongs to the nth message.
        std::vector<Clock::time_point> sent;
        std::vector<double> roundTrips;
        const auto start = Clock::now();
        const bool allAnswered = Testing::Eventually([&] {
            // Messages are due by the time since the start, not since the last one, so delays do
            // not add up: the one at index 30 is due after about one second. At most one goes out
            // per try.
            if (sent.size() < kMessages && Clock::now() >= start + kSpacing * std::ssize(sent)) {
                sent.push_back(Clock::now());
                client.sockets.SendProtoMsg(1, 1, std::string(64, 'x'), kKcp);
            }
            client.runtime.RunFrame(0);
            while (std::ssize(roundTrips) < client.Received()) {
                roundTrips.push_back((Clock::now() - sent.at(roundTrips.size())) / 1.0ms);
            }
            return roundTrips.size() == kMessages;
        });
        if (!allAnswered) return state.SkipWithError("messages were lost");

        std::ranges::sort(roundTrips);
        // Once sorted, index 300 gives the median, and index 594 leaves five slower answers above
        // it.
        Bench::ReportAtMost(state, "median ms", roundTrips[kMessages / 2], 80);
        Bench::ReportAtMost(state, "99th percentile ms", roundTrips[kMessages * 99 / 100], 300);
    }
}
BENCHMARK(KcpRoundTripUnderLoss)->Iterations(1);

}  // namespace
