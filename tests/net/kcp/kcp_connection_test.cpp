#include <filesystem>
#include <latch>
#include <thread>

#include <netinet/in.h>
#include <unistd.h>

#include "net/kcp/kcp_handler.h"
#include "net/kcp/kcp_logger.h"
#include "net/kcp/kcp_on_udp.h"
#include "net/messages/imsg_handler.h"
#include "net/messages/msg_route.h"
#include "net/net_test.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"
#include "support/heap.h"
#include "support/kcp_peer.h"
#include "support/lossy_relay.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kConv = KcpPeer::kConv;

void SkipTime(int milliseconds) {
    auto& clock = Engine::Local<Engine::UtcClock>();
    clock.Set(clock.Now() + milliseconds);
}

std::string Segment(std::uint32_t conv, std::uint32_t cmd) {
    return WireSegment{.conv = conv, .cmd = cmd}.Encode();
}

/// A server whose datagrams the test writes itself, in orders that a real one seldom takes.
class HandWrittenServer {
public:
    /// A grant of `conv`, which also acknowledges the request.
    static std::string Answer(std::uint32_t sn, std::uint32_t conv) {
        return WireSegment{.sn = sn, .una = 1, .data = '\x47' + BigEndian(conv, 4)}.Encode();
    }

    int Port() const { return socket_.Port(); }
    int ClientPort() const { return request_->fromPort; }
    /// Skips what an earlier connection sent, its close too.
    bool AwaitRequest() {
        do {
            request_ = socket_.Receive(std::chrono::seconds(10));
        } while (request_ && !request_->bytes.ends_with(Hex("0 0 0 1  46")));
        return request_.has_value();
    }
    void Send(std::string_view datagram) { socket_.SendTo(request_->fromPort, datagram); }
    /// Acknowledges the client's 72, the second message of the handshake, once it has come.
    bool AcknowledgeTheEnd() {
        const bool sent = Eventually([&] {
            const auto datagram = socket_.Receive(std::chrono::milliseconds(10));
            return datagram && datagram->bytes.ends_with(Hex("0 0 0 1  48"));
        });
        Send(WireSegment{.cmd = WireSegment::kWindow, .una = 2}.Encode());
        return sent;
    }

private:
    LoopbackSocket socket_{SOCK_DGRAM};
    std::optional<LoopbackSocket::Datagram> request_;
};

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The descriptor of this process's UDP socket on `port` of 127.0.0.1; -1 if there is none.
int UdpSocketOnPort(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in local{};
        socklen_t size = sizeof local;
        int type = 0;
        socklen_t typeSize = sizeof type;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) == 0 && local.sin_family == AF_INET &&
            ntohs(local.sin_port) == port && ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) == 0 &&
            type == SOCK_DGRAM)
            return fd;
    }
    return -1;
}

/// Puts a pipe with a byte in it in the place of a socket, so that the next receive from it fails, until destroyed.
class BrokenSocket {
public:
    explicit BrokenSocket(int fd) : fd_(fd), saved_(::dup(fd)) {
        if (::pipe(pipe_) != 0 || ::dup2(pipe_[0], fd_) < 0 || ::write(pipe_[1], "x", 1) != 1) ADD_FAILURE();
    }
    ~BrokenSocket() {
        ::dup2(saved_, fd_);
        for (const int fd : {saved_, pipe_[0], pipe_[1]}) ::close(fd);
    }

private:
    int fd_, saved_;
    int pipe_[2] = {-1, -1};
};

/// Holds each worker thread whose error reaches its guard there, until released.
class HeldWorkerErrors {
public:
    HeldWorkerErrors() : logged_(Engine::Local<Engine::LogListeners>().uncaughtError) {
        Engine::Local<Engine::LogListeners>().uncaughtError = [this](const std::exception& error) {
            held_ = true;
            released_.wait();
            logged_(error);
        };
    }
    /// Once no worker thread is left.
    ~HeldWorkerErrors() {
        Release();
        Engine::Local<Engine::LogListeners>().uncaughtError = logged_;
    }
    bool IsHolding() const { return held_; }
    void Release() {
        if (!released_.try_wait()) released_.count_down();
    }

private:
    Engine::Callback<const std::exception&> logged_;
    std::atomic<bool> held_ = false;
    std::latch released_{1};
};

class KcpConnection : public NetTest {
protected:
    KcpConnection() { Lua("watch(10)"); }

    void BeginConnect(int port) {
        Lua(fmt::format("port = {}; assert(net:BeginConnect('127.0.0.1', port, 10))", port));
    }

    void Connect(int port) {
        Lua("events = {}");
        BeginConnect(port);
        Await("#events > 0");
        ASSERT_EQ(Events(), "connect 10 true");
        Lua("events = {}");
    }

    static void SendAndAwait(KcpPeer& server, const std::vector<std::string>& messages) {
        for (const std::string& message : messages) server.Send(message);
        ASSERT_TRUE(Eventually([&] { return server.IsAllAcknowledged(); }));
    }
};

TEST_F(KcpConnection, ShakesHandsSwapsLargeMessagesAndClosesOverABadNetwork) {
    KcpPeer server({.echo = true});
    const LossyRelay relay(server.Port(), {.drop = 0.1, .repeat = 0.2, .jitterMs = 15, .seed = 4});
    Connect(relay.Port());
    EXPECT_THAT(server.Messages(0), ElementsAre(Hex("46"), Hex("48")));

    Lua(R"lua(
        sent = {}
        for i = 1, 4 do
            local parts = {}
            for n = 1, i % 2 == 1 and 30000 or 1 do parts[n] = ('%d\0%08d'):format(i, n) end
            sent[i] = table.concat(parts)
            net:SendProtoMsg(2, 99, ('x'):rep(350881 - 13), 10)
            net:SendProtoMsg(2, i, sent[i], 10)
        end
    )lua");
    Await("#events == 4");
    EXPECT_EQ(Events(), "message 2 1, message 2 2, message 2 3, message 2 4");
    Lua("assert(#sent[1] == 300000) for i = 1, 4 do assert(bodies[i] == sent[i]) end");
    EXPECT_EQ(server.Messages().at(1).substr(0, 13), Hex("0 0 0 13  0 0 0 3  0 2  2 0 3"));
    Lua("assert(net:GetStatValue(10, 0, 2) > 1, 'no datagram was sent twice')");
}

TEST_F(KcpConnection, DisConnectSendsTheExactCloseAndReconnectsLeakNothing) {
    KcpPeer server;
    Connect(server.Port());
    const ProcessResources connected = ProcessResources::Now();
    const int localPort = server.ClientPort();
    for (std::size_t round = 1; round <= 4; ++round) {
        Lua("assert(not net:BeginConnect('127.0.0.1', port, 10)); net:DisConnect(10)");
        Lua("assert(not net:IsConnected(10) and net:GetStatus(10) == 0 and net:GetStat(10) == '')");
        ASSERT_TRUE(Eventually([&] { return server.Closes().size() == round; }));
        EXPECT_EQ(server.Closes().back(), Hex("1 2 3 9  4b 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0"));
        RunFrames(2);
        EXPECT_EQ(Events(), "");
        Connect(server.Port());
    }
    EXPECT_EQ(server.ClientPort(), localPort);
    EXPECT_THAT(Log(), HasSubstr("[KcpClient.BeginConnect] KcpConnector isConnected"));
    ExpectResources(connected);
}

// Between connections a socket type keeps its UDP socket, and with it its local port, but no thread: whether the
// client, the server or the handshake ended the last. What comes meanwhile is dropped, as it was while a thread
// received it for no one.
TEST_F(KcpConnection, ASocketTypeWithoutAConnectionKeepsNoThread) {
    HandWrittenServer server;
    const int threads = ProcessResources::Now().threads;
    const auto connect = [&](std::uint32_t conv) {
        Lua("events = {}");
        BeginConnect(server.Port());
        ASSERT_TRUE(server.AwaitRequest());
        server.Send(HandWrittenServer::Answer(0, conv));
        ASSERT_TRUE(server.AcknowledgeTheEnd());
        Await("#events > 0");
        ASSERT_EQ(Events(), "connect 10 true");
    };
    const auto expectIdle = [&](const char* after) {
        EXPECT_TRUE(Eventually([&] { return ProcessResources::Now().threads <= threads; })) << after;
    };

    connect(0x0A0B0C0D);
    Lua("net:DisConnect(10)");
    expectIdle("DisConnect");
    server.Send(HandWrittenServer::Answer(0, 0x77));
    connect(0x0A0B0C0E);
    EXPECT_THAT(Log(), HasSubstr("conv:168496142 |"));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("conv:119 |")));

    server.Send(Segment(0x0A0B0C0E, WireSegment::kClose));
    Await("#events > 1");
    expectIdle("the server's close");
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(Segment(0, 73));
    Await("#events > 2");
    EXPECT_EQ(Events(), "connect 10 true, disconnect 10, connect 10 false");
    expectIdle("a failed handshake");
}

// An error of the UDP socket that ends its receiving thread just as the connection takes over from the handshake, whose
// start then finds the thread still there, ends the connection, which no thread would receive for. The next one
// receives again.
TEST_F(KcpConnection, AReceiveErrorAsTheConnectionStartsEndsItAndTheNextOneReceives) {
    HandWrittenServer server;
    HeldWorkerErrors errors;
    const int threads = ProcessResources::Now().threads;
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(HandWrittenServer::Answer(0, 0x0A0B0C0D));
    ASSERT_TRUE(server.AcknowledgeTheEnd());
    // The handshake's thread has ended; the receiving thread is left.
    ASSERT_TRUE(Eventually([&] { return ProcessResources::Now().threads <= threads + 1; }));
    {
        const BrokenSocket broken(UdpSocketOnPort(server.ClientPort()));
        server.Send(Segment(0x0A0B0C0D, WireSegment::kAck));
        ASSERT_TRUE(Eventually([&] { return errors.IsHolding(); }));
    }
    Await("#events > 0");
    errors.Release();
    Await("#events > 1");
    EXPECT_EQ(Events(), "connect 10 true, disconnect 10");

    Lua("events = {}");
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(HandWrittenServer::Answer(0, 0x0A0B0C0E));
    ASSERT_TRUE(server.AcknowledgeTheEnd());
    Await("#events > 0");
    server.Send(WireSegment{.conv = 0x0A0B0C0E, .data = ServerFrame(1, 5, "heard")}.Encode());
    Await("#events > 1");
    EXPECT_EQ(Events(), "connect 10 true, message 1 5");
    Lua("net:DisConnect(10)");
}

TEST_F(KcpConnection, MessagesBeforeTheServersCloseComeAtTheThroughputAndThenTheDisconnect) {
    KcpPeer server;
    Lua("net.Throughput = 5");
    Connect(server.Port());
    Lua("net.Throughput = 1");
    SendAndAwait(server, std::vector(11, ServerFrame(1, 1, "")));
    server.SendRaw(WireSegment{.conv = kConv, .sn = 11, .data = ServerFrame(1, 2, "bye")}.Encode() +
                   Segment(kConv, 75));
    ASSERT_TRUE(Eventually([&] { return !Eval<bool>("net:IsConnected(10)"); }));

    EXPECT_THAT(EventsPerFrame(2), ElementsAre(5, 5));
    Await("#events == 13");
    Lua("assert(bodies[12] == 'bye' and events[13] == 'disconnect 10')");
}

TEST_F(KcpConnection, OddMessagesAndStraysDoNoHarm) {
    KcpPeer server;
    Lua("net.Throughput = 0");
    Connect(server.Port());
    Framework::KcpLogger::SetLevel(Framework::KcpLogger::Level::Verbose);
    server.SendRaw(Segment(0, WireSegment::kAck));
    AwaitLog("[KcpOnUdp.UdpReceived] 0 0 0 0 82 ");
    SendAndAwait(server, {"", "too short", ServerFrame(1, 1, ""), Hex("7f ff ff ff  0 1  2 0 0 0 0 0") + "any size"});
    EXPECT_THAT(EventsPerFrame(1), ElementsAre(2));
    Lua("assert(bodies[1] == '' and bodies[2] == 'any size' and net:IsConnected(10))");
}

TEST_F(KcpConnection, TheHandlerCanDisconnect) {
    KcpPeer server;
    Connect(server.Port());
    Lua("function onMessage() net:DisConnect(10) end");
    SendAndAwait(server, {ServerFrame(1, 1, ""), ServerFrame(1, 2, "")});
    RunFrames(2);
    EXPECT_EQ(Events(), "message 1 1");
}

TEST_F(KcpConnection, AReconnectInsideTheDisconnectCallbackOfAServersCloseCarriesOn) {
    KcpPeer server({.echo = true});
    Connect(server.Port());
    Lua("function onDisconnect() assert(net:BeginConnect('127.0.0.1', port, 10)) end");
    server.Close();
    Await("#events == 2");
    EXPECT_EQ(Events(), "disconnect 10, connect 10 true");
    Lua("net:SendProtoMsg(1, 7, 'again', 10)");
    Await("bodies[1] == 'again'");
}

// The last messages of a connection that the server ended may begin the next one: it is connecting once the
// disconnect has come, where the status said that nothing was.
TEST_F(KcpConnection, AReconnectBegunByTheLastMessagesIsConnectingAtTheDisconnect) {
    KcpPeer server({.echo = true});
    Connect(server.Port());
    Lua("net.bStop = true");
    SendAndAwait(server, {ServerFrame(1, 1, "")});
    server.Close();
    ASSERT_TRUE(Eventually([&] { return !Eval<bool>("net:IsConnected(10)"); }));
    Lua(R"lua(
        function onMessage() assert(net:BeginConnect('127.0.0.1', port, 10)) end
        function onDisconnect() note('status %d', net:GetStatus(10)) end
        net.bStop = false
    )lua");
    Await("#events == 4");
    EXPECT_EQ(Events(), "message 1 1, disconnect 10, status 1, connect 10 true");
}

// Nor does a failure of that reconnect whose callback tries again and raises, in every frame for a name that is no
// address, hold up the last messages and the disconnect.
TEST_F(KcpConnection, AReconnectThatFailsAndRaisesInEveryFrameHoldsUpNoLastMessage) {
    KcpPeer server;
    Lua("net.Throughput = 1");
    Connect(server.Port());
    Lua("net.bStop = true");
    SendAndAwait(server, {ServerFrame(1, 1, ""), ServerFrame(1, 2, ""), ServerFrame(1, 3, "")});
    server.Close();
    ASSERT_TRUE(Eventually([&] { return !Eval<bool>("net:IsConnected(10)"); }));
    Lua(R"lua(
        function onMessage(cmd) if cmd == 1 then assert(net:BeginConnect('localhost', 1, 10)) end end
        net:SetConnectCallback(10, function() net:BeginConnect('localhost', 1, 10); error('again') end)
        net.bStop = false
    )lua");
    Await("#events == 4");
    EXPECT_EQ(Events(), "message 1 1, message 1 2, message 1 3, disconnect 10");
    Lua("net:SetConnectCallback(10, nil)");
    RunFrames(2);
    while (TakeError("again")) continue;
}

TEST_F(KcpConnection, TheIdleTimeOutCountsFromTheFirstMessageAndARaisingCallbackIsCalledOnce) {
    KcpPeer server;
    Connect(server.Port());
    Lua("net:SetTimeout(300000, 10); function onDisconnect() error('raised') end");
    SkipTime(400'000);
    SendAndAwait(server, {ServerFrame(1, 1, "")});
    Lua("assert(net:IsConnected(10))");

    SkipTime(300'001);
    Await("#events == 2");
    RunFrames(3);
    EXPECT_EQ(Events(), "message 1 1, disconnect 10");
    EXPECT_TRUE(TakeError("raised"));
}

TEST_F(KcpConnection, MeasuresTheRoundTrip) {
    KcpPeer server({.echo = true});
    const LossyRelay relay(server.Port(), {.delayMs = 25});
    Connect(relay.Port());
    for (int i = 1; i <= 8; ++i) {
        Lua("net:SendEmptyMsg(1, 1, 10)");
        Await(fmt::format("#events == {}", i));
    }
    // The engine's clock is up to one cycle old when an acknowledgement is timed, and a busy machine adds to the delay.
    EXPECT_THAT(Eval<double>("net:GetStatValue(10, 2, 0)"), testing::AllOf(testing::Ge(30), testing::Le(100)));
    EXPECT_THAT(Eval<std::string>("net:GetStat(10)"), testing::MatchesRegex(R"([0-9]+_[0-9]+_[0-9]+(_[0-9.]+){8})"));
}

TEST_F(KcpConnection, AHandshakeFailsOnANameAShortIdARefusalOrSilenceAndCanBeRetriedInTheCallback) {
    KcpPeer shortId({.grant = Hex("47 0 0 9")}), refusing({.grant = "not 71"}), good;
    const LoopbackSocket silent(SOCK_DGRAM);
    const int closed = LoopbackSocket(SOCK_DGRAM).Port();
    Lua(fmt::format("ports = {{{}, {}, {}, {}, {}}}", shortId.Port(), refusing.Port(), silent.Port(), closed,
                    good.Port()));
    Lua(R"lua(
        function onConnect(success) assert(success or net:BeginConnect('127.0.0.1', ports[#events], 10)) end
        assert(net:BeginConnect('localhost', 1, 10))
    )lua");
    Await("#events == 2");

    ASSERT_TRUE(Eventually([&] { return !refusing.Messages(0).empty(); }));
    Lua("assert(not net:BeginConnect('127.0.0.1', 1, 10) and net:GetStatus(10) == Framework.SocketStatus.Connecting)");
    refusing.SendRaw(Segment(0, 73));
    Await("#events == 3");

    SkipTime(10'000);
    Await("#events == 4");
    // Nothing listens on the closed port, and the system says so of the handshake's datagrams.
    ASSERT_TRUE(
        Eventually([] { return !Framework::UdpManager::Instance().GetUdpClient(10)->LastDeliveryReport().empty(); }));
    SkipTime(10'000);
    Await("#events == 6");
    EXPECT_EQ(Events(),
              "connect 10 false, connect 10 false, connect 10 false, connect 10 false, connect 10 false, "
              "connect 10 true");
    // Each failure is logged with its reason.
    for (const char* reason :
         {"'localhost' is not a numeric address", "the peer's answer holds no conversation id", "refused by the peer",
          "timed out\r\n", "timed out; the network reported: Connection refused"})
        EXPECT_THAT(Log(), HasSubstr(fmt::format("connect failed | socketType:10 | {}", reason)));
}

// A failure that the frames have not reported yet is still the outcome of that handshake: a new one is refused until
// its callback has come, as while it runs, where it took the place of the failure's callback.
TEST_F(KcpConnection, AHandshakeWhoseFailureIsNotReportedYetRefusesANewOne) {
    KcpPeer good;
    Lua(fmt::format("assert(net:BeginConnect('localhost', 1, 10) and not net:BeginConnect('127.0.0.1', {}, 10))",
                    good.Port()));
    Await("#events > 0");
    EXPECT_EQ(Events(), "connect 10 false");
    Connect(good.Port());
}

// A connection on conversation 0 would take the handshake's late answers and acknowledgements for its own.
TEST_F(KcpConnection, AGrantOfTheHandshakesConversationFailsTheHandshake) {
    HandWrittenServer server;
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(HandWrittenServer::Answer(0, 0));
    server.Send(WireSegment{.cmd = WireSegment::kWindow, .una = 2}.Encode());
    Await("#events > 0");
    EXPECT_EQ(Events(), "connect 10 false");
    EXPECT_THAT(Log(), HasSubstr("connect failed | socketType:10 | the peer granted the handshake's conversation"));
}

TEST_F(KcpConnection, AServerOfAnotherAddressFamilyCanFollow) {
    Lua("net:BeginConnect('::1', 9, 10)");
    EXPECT_THAT(Log(), HasSubstr("[UdpHandle.Connect] AddressFamily.InterNetworkV6 => ::1"));
    SkipTime(10'000);
    Await("#events == 1");
    KcpPeer server;
    Connect(server.Port());
}

// The test plays the link's thread here, to decide which datagrams share a cycle.
TEST_F(KcpConnection, ALinkEndsOnItsOwnCloseOrOnARefusalThatNothingFollows) {
    struct Listener : Framework::IKcpListener {
        Listener() { link.IgnoreFinishedConversations({6, 7}); }
        void OnReceived(Framework::ByteBuf) override { link.IgnoreConversation(9); }
        void OnException(const std::exception& error) override { ADD_FAILURE() << error.what(); }
        void OnTimeout() override {}

        Framework::KcpOnUdp link{Framework::UdpManager::Instance().GetUdpClient(11), 0, *this};
    };
    const std::string good = Segment(0, 84), grant = WireSegment{.data = "G"}.Encode();
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{Segment(0, 75), good}, -6},
        {{good + Segment(0, 74), good}, -5},
        {{Segment(5, 75), good}, 0},
        {{good, Segment(5, 73)}, -4},
        {{"cut", good}, 0},
        {{good, ""}, -1},
        {{grant, Segment(9, 81)}, 0},
        {{grant, Segment(9, 75)}, -6},
        {{grant, Segment(8, 81)}, -1},
        {{good, Segment(7, 81)}, 0},
        {{good, Segment(7, 75)}, 0},
        {{grant, Segment(7, 73)}, 0},
    };
    for (const auto& [datagrams, result] : cases) {
        Listener owner;
        for (const std::string& datagram : datagrams) owner.link.UdpReceived(Framework::BytesOf(datagram));
        EXPECT_EQ(owner.link.KcpUpdate(), result) << testing::PrintToString(datagrams);
    }
}

// A server whose close went astray goes on sending on the finished conversation for a while.
TEST_F(KcpConnection, LateDatagramsOfThePreviousConnectionEndNeitherTheHandshakeNorTheConnectionThatFollow) {
    {
        KcpPeer first;
        Connect(first.Port());
        Lua("net:DisConnect(10)");
    }
    Framework::KcpLogger::SetLevel(Framework::KcpLogger::Level::Verbose);
    HandWrittenServer server;
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    const auto sendLate = [&](int dropped) {
        server.Send(WireSegment{.conv = kConv, .sn = 5, .data = ServerFrame(1, 1, "old")}.Encode());
        server.Send(Segment(kConv, WireSegment::kClose));
        ASSERT_TRUE(Eventually([&] { return Occurrences(Log(), "[KcpOnUdp.Stray] dropped") == dropped; }));
    };
    sendLate(2);

    constexpr std::uint32_t kNewConv = 0x0A0B0C0D;
    server.Send(HandWrittenServer::Answer(0, kNewConv));
    ASSERT_TRUE(server.AcknowledgeTheEnd());
    Await("#events > 0");
    ASSERT_EQ(Events(), "connect 10 true");

    sendLate(4);
    server.Send(WireSegment{.conv = kNewConv, .data = ServerFrame(1, 2, "new")}.Encode());
    Await("#events > 1");
    EXPECT_EQ(Events(), "connect 10 true, message 1 2");
    Lua("assert(bodies[#bodies] == 'new' and net:IsConnected(10))");
}

// A server that granted a conversation may send on it, also when the client's handshake failed after the grant, as
// when it gave up before its 72 was acknowledged.
TEST_F(KcpConnection, LateDatagramsOfTheConversationThatAFailedHandshakeWasGrantedEndNotTheNextOne) {
    constexpr std::uint32_t kGranted = 0x0A0B0C0D;
    HandWrittenServer server;
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(HandWrittenServer::Answer(0, kGranted) + Segment(0, 73));
    Await("#events > 0");
    ASSERT_EQ(Events(), "connect 10 false");

    Framework::KcpLogger::SetLevel(Framework::KcpLogger::Level::Verbose);
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(WireSegment{.conv = kGranted, .data = ServerFrame(1, 1, "old")}.Encode());
    ASSERT_TRUE(Eventually([&] { return Log().find("[KcpOnUdp.Stray] dropped") != std::string::npos; }));
    server.Send(HandWrittenServer::Answer(0, kConv));
    ASSERT_TRUE(server.AcknowledgeTheEnd());
    Await("#events > 1");
    EXPECT_EQ(Events(), "connect 10 false, connect 10 true");
}

// A server may go on sending on each of the conversations it granted lately, where only the last one was dropped.
TEST_F(KcpConnection, LateDatagramsOfAnyRecentConnectionEndNoHandshake) {
    HandWrittenServer server;
    constexpr std::uint32_t kFirst = 0x0A000001, kLast = kFirst + 5;
    for (std::uint32_t conv = kFirst; conv <= kLast; ++conv) {
        SCOPED_TRACE(conv);
        Lua("events = {}");
        BeginConnect(server.Port());
        ASSERT_TRUE(server.AwaitRequest());
        for (std::uint32_t old = kFirst; old < conv; ++old) {
            server.Send(WireSegment{.conv = old, .sn = 5, .data = ServerFrame(1, 1, "old")}.Encode());
            server.Send(Segment(old, WireSegment::kClose));
        }
        server.Send(HandWrittenServer::Answer(0, conv));
        ASSERT_TRUE(server.AcknowledgeTheEnd());
        Await("#events > 0");
        ASSERT_EQ(Events(), "connect 10 true");
        Lua("net:DisConnect(10)");
    }
}

// Each answer would queue another 72: a server that answers without end would fill the client's memory.
TEST_F(KcpConnection, AHandshakeTakesTheServersFirstAnswerOnly) {
    HandWrittenServer server;
    BeginConnect(server.Port());
    ASSERT_TRUE(server.AwaitRequest());
    server.Send(HandWrittenServer::Answer(0, kConv) + HandWrittenServer::Answer(1, 8) +
                HandWrittenServer::Answer(2, 9));
    ASSERT_TRUE(server.AcknowledgeTheEnd());
    Await("#events > 0");
    ASSERT_EQ(Events(), "connect 10 true");
    server.Send(WireSegment{.conv = kConv, .data = ServerFrame(1, 2, "")}.Encode());
    Await("#events > 1");
}

// Datagrams beyond the bound of those that wait for the link's thread are dropped, as a full socket buffer drops them.
TEST_F(KcpConnection, ALinkDropsTheDatagramsThatCrowdInBeyondItsBound) {
    struct Listener : Framework::IKcpListener {
        void OnReceived(Framework::ByteBuf) override {}
        void OnException(const std::exception& error) override { ADD_FAILURE() << error.what(); }
        void OnTimeout() override {}

        Framework::KcpOnUdp link{Framework::UdpManager::Instance().GetUdpClient(11), 0, *this};
    } owner;
    const std::string window = WireSegment{.cmd = WireSegment::kWindow, .data = std::string(1376, 'w')}.Encode();
    const std::string close = Segment(0, 75) + std::string(window.size() - 24, '\0');
    for (std::size_t queued = 0; queued + window.size() <= Framework::KcpOnUdp::kMaxWaitingDatagramBytes;
         queued += window.size()) {
        owner.link.UdpReceived(Framework::BytesOf(window));
    }
    owner.link.UdpReceived(Framework::BytesOf(close));
    EXPECT_EQ(owner.link.KcpUpdate(), 0);
    owner.link.UdpReceived(Framework::BytesOf(close));
    EXPECT_EQ(owner.link.KcpUpdate(), -6);

    // Empty datagrams cost what their records do, and so a flood of them is bounded too.
    for (std::size_t queued = 0; queued <= Framework::KcpOnUdp::kMaxWaitingDatagramBytes; queued += 32) {
        owner.link.UdpReceived({});
    }
    owner.link.UdpReceived(Framework::BytesOf(close));
    EXPECT_EQ(owner.link.KcpUpdate(), -1);
}

// Messages that the scripts are behind with stay in the engine, whose receive window then shuts; none is lost, and
// the time they wait is not idle time.
TEST_F(KcpConnection, MessagesWaitInTheEngineUntilTheScriptsCatchUp) {
    KcpPeer server;
    Connect(server.Port());
    Lua("net.MaxWaitingBytes = 16 * 1024; net:SetTimeout(5000, 10); net.bStop = true");
    // More than the link takes in while the scripts are behind: the bound's worth, then a window of 512 in order and
    // another of 512 waiting for a gap to fill.
    constexpr int kMessages = 2000;
    for (int i = 0; i < kMessages; ++i) server.Send(ServerFrame(1, 1, BigEndian(i, 4) + std::string(1000, 'x')));
    AwaitLog("10 takes no more until the scripts catch up: the messages waiting for them hold more than 16384 bytes");
    SkipTime(6000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // cycles that would find the link idle
    EXPECT_FALSE(server.IsAllAcknowledged());

    Lua("net.bStop = false");
    Await(fmt::format("#bodies == {}", kMessages));
    Lua(R"lua(
        for i, body in ipairs(bodies) do
            local a, b, c, d = body:byte(1, 4)
            assert(((a * 256 + b) * 256 + c) * 256 + d == i - 1 and #body == 1004, i)
        end
        assert(net:IsConnected(10))
    )lua");
    SkipTime(5001);
    Await("events[#events] == 'disconnect 10'");
}

// The messages that wait in the engine have been acknowledged, so the server that ends the connection counts them
// as delivered: they come before the disconnect, where the link's end dropped them.
TEST_F(KcpConnection, MessagesHeldBackForTheScriptsComeAfterTheServersClose) {
    KcpPeer server;
    Connect(server.Port());
    Lua("net.MaxWaitingBytes = 1; net.bStop = true");
    std::vector<std::string> frames;
    for (int cmd = 1; cmd <= 5; ++cmd) frames.push_back(ServerFrame(1, cmd, std::string(cmd, 'x')));
    SendAndAwait(server, frames);
    AwaitLog("10 takes no more until the scripts catch up");
    server.Close();
    ASSERT_TRUE(Eventually([&] { return !Eval<bool>("net:IsConnected(10)"); }));

    Lua("net.bStop = false");
    Await("events[#events] == 'disconnect 10'");
    EXPECT_EQ(Events(), "message 1 1, message 1 2, message 1 3, message 1 4, message 1 5, disconnect 10");
    Lua("for i = 1, 5 do assert(bodies[i] == ('x'):rep(i), i) end");
}

// Each message has storage of its own, which the bound counts too: a flood of short messages holds about the bound.
TEST_F(KcpConnection, ShortMessagesThatWaitForTheScriptsHoldAboutTheBound) {
    const auto route = std::make_shared<Framework::MsgRoute>();
    route->maxWaitingBytes = 4 * 1024 * 1024;
    Framework::KcpHandler handler(11, kConv, route);
    const std::size_t before = Testing::HeapBytes();
    for (std::uint32_t sn = 0; sn < 80'000;) {
        std::string datagram;
        for (int i = 0; i < 40; ++i)
            datagram += WireSegment{.conv = kConv, .sn = sn++, .data = ServerFrame(1, 1, "ab")}.Encode();
        handler.Link().UdpReceived(Framework::BytesOf(datagram));
        handler.Link().KcpUpdate();
    }
    EXPECT_THAT(Log(), HasSubstr("11 takes no more until the scripts catch up"));
    EXPECT_LE(Testing::HeapBytes() - before, route->maxWaitingBytes * 3 / 2);
}

// However long a peer makes its segments, those that wait in the engine hold about two windows of full ones: the
// peer's surplus is taken when it comes again.
TEST_F(KcpConnection, LongSegmentsThatWaitForTheScriptsHoldAboutTheBoundAndTwoWindowsOfFullSegments) {
    static constexpr std::size_t kBody = 60'000;
    struct Scripts final : Framework::IMsgHandler {
        void Handle(std::int16_t, int, int cmd, Framework::ByteView data, std::uint8_t, int) override {
            if (cmd != static_cast<int>(received++ % 256) || data.size() != kBody) ADD_FAILURE() << received;
        }
        std::uint32_t received = 0;
    };
    const auto scripts = std::make_shared<Scripts>();
    const auto route = std::make_shared<Framework::MsgRoute>();
    route->msgFilter = scripts;
    route->maxWaitingBytes = 1024 * 1024;
    Framework::KcpHandler handler(11, kConv, route);
    ASSERT_TRUE(handler.Link().Connect("127.0.0.1", 9));  // which applies the connection's windows
    const auto send = [&](std::uint32_t sn) {
        const std::string frame = ServerFrame(1, static_cast<int>(sn % 256), std::string(kBody, 'x'));
        handler.Link().UdpReceived(Framework::BytesOf(WireSegment{.conv = kConv, .sn = sn, .data = frame}.Encode()));
        handler.Link().KcpUpdate();
    };

    const std::size_t before = Testing::HeapBytes();
    for (std::uint32_t sn = 0; sn < 1100; ++sn) send(sn);
    EXPECT_LE(Testing::HeapBytes() - before, route->maxWaitingBytes + 2 * 512 * 1376 + 4 * kBody);

    constexpr std::uint32_t kMessages = 1100;
    for (int round = 0; round < 200 && scripts->received < kMessages; ++round) {
        handler.Update();
        for (std::uint32_t sn = scripts->received; sn < std::min(scripts->received + 64, kMessages); ++sn) send(sn);
    }
    EXPECT_EQ(scripts->received, kMessages);
}

// A message whose segments, longer than the client's, fill the receive window before its last one comes can never be
// taken: the link ends and says why, where it stalled for good.
TEST_F(KcpConnection, AMessageLongerThanTheReceiveWindowEndsTheLink) {
    Framework::KcpHandler handler(11, kConv, std::make_shared<Framework::MsgRoute>());
    ASSERT_TRUE(handler.Link().Connect("127.0.0.1", 9));  // which applies the connection's windows
    constexpr std::uint32_t kFragments = 180;             // of 4,000 bytes: more than 512 full segments of 1,376 hold
    int result = 0;
    for (std::uint32_t sn = 0; sn < kFragments && result == 0; ++sn) {
        const WireSegment fragment{.conv = kConv, .frg = kFragments - 1 - sn, .sn = sn, .data = std::string(4000, 'x')};
        handler.Link().UdpReceived(Framework::BytesOf(fragment.Encode()));
        result = handler.Link().KcpUpdate();
    }
    EXPECT_EQ(result, Framework::Kcp::kMessageTooLong);
    EXPECT_TRUE(TakeError("the peer sent a message longer than the receive window holds"));
}

TEST_F(KcpConnection, APeerThatKeepsItsWindowShutLosesTheConnectionOnceTheUnsentPassTheBound) {
    {
        KcpPeer server({.closedWindow = true});
        Connect(server.Port());
        Lua(R"lua(
            net.MaxUnsentBytes = 256 * 1024
            waitUntil(function()
                net:SendProtoMsg(1, 1, ('x'):rep(4096), 10)
                return #events > 0
            end)
        )lua");
        EXPECT_EQ(Events(), "disconnect 10");
        EXPECT_TRUE(TakeError("lost, the messages not yet acknowledged would hold more than 262144 bytes"));
    }
    KcpPeer server({.echo = true});
    Connect(server.Port());
    Lua("net:SendProtoMsg(1, 7, 'again', 10)");
    Await("bodies[1] == 'again'");
}

}  // namespace
}  // namespace Testing
