/*
 * Drives the socket manager's stream connection from Lua against a server in the same process, and
 * compares the bytes on the wire, the callbacks' texts and the log lines. The fixture installs the
 * callbacks of socket type 1; a test then connects, and Accept empties the events, so that the
 * lists compared later start behind the connect. Await runs frames, in which the callbacks come;
 * AwaitLog runs none, and so shows what a worker has done before the scripts hear of it. Several
 * tests also compare threads, descriptors or heap with an earlier count.
 */
#include <future>

#include "net/net_test.h"
#include "support/heap.h"
#include "support/mutations.h"
#include "support/tcp_peer.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A frame's length field also counts the 8 header bytes behind it, so a body of this size travels
// under 10485768, and 10485769 is the first length refused.
constexpr int kLargestBody = 10 * 1024 * 1024;

class TcpConnection : public NetTest {
protected:
    TcpConnection() { Lua(fmt::format("port = {}; watch(1)", server.Port())); }

    void Connect() {
        Lua("assert(net:BeginConnect('127.0.0.1', port, 1))");
        Accept();
    }

    // Clearing the events drops 'connect 1 true', so that a test counts from zero. Tests that
    // reconnect inside a callback call this to take the new connection and start a new count.
    void Accept() {
        server.Accept();
        Await("net:IsConnected(1)");
        Lua("events = {}");
    }

    /// Runs frames while the server writes more than the system will hold.
    void WriteAndAwait(const std::string& bytes, const std::string& condition) {
        // Frames must go on while the write blocks, or nothing would drain it. The future of
        // std::async waits for its thread when destroyed, so the referenced bytes outlive the
        // write even if Await throws.
        const auto writing = std::async(std::launch::async, [&] { server.Write(bytes); });
        Await(condition);
    }

    /// Leaves the sender stuck in the middle of a frame.
    void FillSendBuffer() {
        // The bound has to exceed the 16 MiB body, since a connection whose unsent messages pass
        // it is lost.
        Lua("net.MaxUnsentBytes = 32 * 1024 * 1024");
        Lua("net:SendProtoMsg(1, 1, ('x'):rep(16 * 1024 * 1024), 1); net:SendEmptyMsg(1, 2, 1)");
        // These 13 bytes are the header of the long frame and show that it is on its way; its body
        // stays unread and blocks the sender.
        server.Read(13);
    }

    TcpPeer server;
};

// A client frame is a 4-byte length of what follows, a 4-byte sequence number, a 2-byte ext id,
// the command, a zero byte, the up tag and the body, big-endian. Three body bytes give the length
// 4 + 2 + 1 + 1 + 1 + 3 = 12, and 16 bytes altogether.
TEST_F(TcpConnection, FramesLeaveWithExactHeadersAndCounters) {
    Connect();
    Lua("for i = 0, 129 do net:SendProtoMsg(0x1234, 7, string.char(0, i, 255), 1) end");
    EXPECT_EQ(server.Read(16), Hex("0 0 0 c  0 0 0 0  12 34  7  0  0  0 0 ff"));
    for (int i = 1; i < 130; ++i) {
        // The up tag starts over after 126: message 127 carries 0 and message 129 carries 2, while
        // the sequence number goes on.
        const std::string upTag = BigEndian(i <= 126 ? i : i - 127, 1);
        ASSERT_EQ(server.Read(16),
                  Hex("0 0 0 c") + BigEndian(i, 4) + Hex("12 34 7 0") + upTag + BigEndian(i << 8 | 255, 3));
    }

    // ResetSeqNo(2) concerns another socket type and must leave this one at 0x7FFFFFFF. The
    // refused command 265 takes no counter, so the first frame still has tag 0; the second shows
    // the number passing on to 80 00 00 00.
    Lua(R"lua(
        net:SetSeqNoCursur(0x7FFFFFFF, 1); net:ResetUpTag(1); net:ResetSeqNo(2)
        fails("argument 2: expected integer from 0 to 255, got the number 265", net.SendEmptyMsg, net, -1, 256 + 9, 1)
        net:SendEmptyMsg(-1, 9, 1)
        net:SendSysMsg(-0x8000, 0, '', 1)
    )lua");
    EXPECT_EQ(server.Read(26), Hex("0 0 0 9  7f ff ff ff  ff ff  9 0 0   0 0 0 9  80 0 0 0  80 0  0 0 1"));
}

TEST_F(TcpConnection, ADroppedFrameUsesUpItsCounters) {
    // Without a connection the message is dropped, but it has already taken sequence number 0 and
    // up tag 0, and connecting resets neither. The first frame that the server sees carries 1 and
    // 1.
    Lua("net:SendEmptyMsg(5, 6, 1)");
    EXPECT_THAT(Log(), HasSubstr("1 DisConnect!!!  Dispose IMsgPacket====> ExtId=5, CmdId=6"));
    Connect();
    Lua("net:SendEmptyMsg(5, 7, 1)");
    EXPECT_EQ(server.Read(13), Hex("0 0 0 9  0 0 0 1  0 5  7 0 1"));
}

TEST_F(TcpConnection, ADribbledReplyArrivesIntactAfterTheReceiverTable) {
    Connect();
    // A receiver table moves the handler's arguments up by one place: got[3] is the ext id and
    // got[4] the command. Two-byte fields are signed and the command is not, so ff ff arrives as
    // -1 and c8 as 200.
    Lua("me = {}; net:Init(1, function(...) got = {...} end, me)");
    const std::string frame = Hex("0 0 0 b  ff ff  c8  1  80 0  2  fa  61 0 62");
    // Waiting for the receiver's line about each piece of the header keeps the pieces apart.
    server.Write(ServerFrame(1, 1, "") + frame[0]);
    AwaitLog("<== Receiver Message");
    for (std::size_t i = 1; i < frame.size(); ++i) {
        server.Write(frame.substr(i, 1));
        if (i < 12) AwaitLog(fmt::format("RECEIVE_HEADER_SIZE = {};", i + 1));
    }
    // The complete frame in front sets got as well, with command 1, so the wait asks for another
    // command.
    Await("got and got[4] ~= 1");
    Lua(R"lua(
        assert(#got == 7 and got[1] == me and got[2] == -32768 and got[3] == -1 and got[4] == 200)
        assert(got[5] == 'a\0b' and got[6] == 250 and got[7] == 1)
    )lua");
    EXPECT_THAT(Log(), HasSubstr("retry 10;\n content:(0,0,0,11,255,255,200,1,128,0,2)"));
}

TEST_F(TcpConnection, MergedRepliesComeAtTheThroughputAndAllBeforeTheDisconnect) {
    Connect();
    Lua("net.Throughput = 5; net:IgnoreLog(1, 3); net.bStop = true");
    std::string stream;
    for (int cmd = 1; cmd <= 14; ++cmd) stream += ServerFrame(1, cmd, std::string(cmd, 'x'));
    server.Write(stream);
    server.Close();
    AwaitLog("reciever LostConnect,version=1");
    EXPECT_THAT(EventsPerFrame(1), ElementsAre(0));

    Lua("net.bStop = false");
    // Fourteen messages and the disconnect are fifteen events. Two frames bring five each; a
    // throughput of 0 still brings one a frame, so the last four messages and the disconnect take
    // five more.
    EXPECT_THAT(EventsPerFrame(2), ElementsAre(5, 5));
    Lua("net.Throughput = 0");
    EXPECT_THAT(EventsPerFrame(6), ElementsAre(1, 1, 1, 1, 1, 0));
    Lua("for i = 1, 14 do assert(bodies[i] == ('x'):rep(i)) end; assert(events[15] == 'disconnect 1')");
    EXPECT_THAT(Log(), HasSubstr("<== Receiver Message,extId=1,cmd=2,status=0,size=10"));
    EXPECT_THAT(Log(), Not(HasSubstr("extId=1,cmd=3,")));
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("retry 6;"), Not(HasSubstr("retry 7;"))));
}

TEST_F(TcpConnection, ALongStreamOfSmallFramesKeepsEveryByte) {
    Connect();
    std::string stream;
    // Lengths repeat after 301 frames and fill bytes after 256, so a lost or shifted byte shows as
    // a wrong length or letter.
    for (int i = 1; i <= 2000; ++i) stream += ServerFrame(1, 1, std::string(i % 301, static_cast<char>(i)));
    WriteAndAwait(stream, "#bodies == 2000");
    Lua("for i, body in ipairs(bodies) do assert(body == string.char(i % 256):rep(i % 301), i) end");
}

TEST_F(TcpConnection, SizesBelowEightAreEmptyBodiesAndTenMebibytesIsTheLimit) {
    Connect();
    const std::string rest = Hex("0 1  2 0  0 0  0 0");
    // A length of 5 is less than the 8 header bytes behind it, and 80 00 00 00 is negative as a
    // signed number; both give an empty body, and the next frame starts after those 8 bytes. The
    // last header announces 0xa00009 - 8 = 10485761 bytes, one too many, and ends the connection.
    WriteAndAwait(Hex("0 0 0 5") + rest + Hex("80 0 0 0") + rest +
                      ServerFrame(1, 3, std::string(kLargestBody - 1, 'x') + 'y') + Hex("0 a0 0 9") + rest,
                  "#events == 4");
    EXPECT_EQ(Events(), "message 1 2, message 1 2, message 1 3, disconnect 1");
    Lua("assert(bodies[1] == '' and bodies[2] == '' and bodies[3] == ('x'):rep(10485759) .. 'y')");
    EXPECT_THAT(Log(), HasSubstr("packet size > 10485760 "));
}

// A damaged stream brings whole frames and then the disconnect, whatever it says about its lengths.
TEST_F(TcpConnection, ADamagedStreamGivesFramesAndThenTheDisconnect) {
    std::string stream;
    for (int cmd = 1; cmd <= 6; ++cmd) stream += ServerFrame(cmd, cmd, std::string(cmd * 7, 'x'), cmd % 2, cmd);
    const Testing::Mutator mutator(stream);
    for (int number = 0; number < 200; ++number) {
        SCOPED_TRACE(fmt::format("mutation seed {} case {}", mutator.Seed(), number));
        Connect();
        server.Write(mutator.Case(number));
        server.Close();
        // Connect has emptied the events, so the disconnect of the case before cannot end this
        // wait.
        Await("events[#events] == 'disconnect 1'");
        EXPECT_THAT(Events(), testing::MatchesRegex("(message [-0-9]+ [-0-9]+, )*disconnect 1"));
        TakeError("");
    }
}

TEST_F(TcpConnection, ARaisingHandlerLosesThatMessageOnly) {
    Connect();
    Lua("function onMessage(cmd) if cmd == 1 then error('bad message') end end");
    server.Write(ServerFrame(1, 1, "") + ServerFrame(1, 2, ""));
    // The fixture notes a message before it calls onMessage, so the raising one counts too.
    Await("#events == 2");
    EXPECT_TRUE(Logged("ProcessReceiveQueue error:") && TakeError("bad message"));
}

TEST_F(TcpConnection, AStalledConnectReportsFalseOnceAfterTenSecondsOfGameTime) {
    server.StopAnswering();
    Lua(R"lua(
        assert(net:BeginConnect('127.0.0.1', port, 1) and not net:BeginConnect('127.0.0.1', port, 1))
        function onConnect() retried = net:BeginConnect('127.0.0.1', port, 1) end
        Engine.Time.timeScale = 0.5
    )lua");
    // At half time scale 79 frames of 0.25 s are 9.875 s of game time, just short of the limit;
    // six more make 10.625 s.
    RunFrames(79, 0.25f);
    Lua("assert(net:GetStatus(1) == Framework.SocketStatus.Connecting)");
    RunFrames(6, 0.25f);
    EXPECT_EQ(Events(), "connect 1 false");
    EXPECT_THAT(Log(), HasSubstr("1 Socket is waiting system callback."));
    // A BeginConnect inside the time-out's callback returns false and starts nothing, while one
    // made afterwards succeeds. After a refused connect, by contrast, the callback itself can
    // reconnect.
    Lua("assert(not retried and net:GetSocketVersion(1) == 1 and net:BeginConnect('127.0.0.1', port, 1))");
}

TEST_F(TcpConnection, AConnectThatIsRefusedOrCalledOffReportsFalseOnce) {
    const LoopbackSocket notListening(SOCK_STREAM);
    Lua(fmt::format("net:BeginConnect('127.0.0.1', {}, 1)", notListening.Port()));
    Await("#events == 1");
    EXPECT_THAT(Log(), HasSubstr("1 ConnectSucc False: connect: Connection refused")) << "the system's reason";

    server.StopAnswering();
    Lua("net:BeginConnect('127.0.0.1', port, 1); net:DisConnect(1)");
    // This outlasts the ten-second limit, which must not report the called-off attempt a second
    // time.
    RunSeconds(11);
    EXPECT_EQ(Events(), "connect 1 false, connect 1 false");
}

TEST_F(TcpConnection, ARaisingConnectCallbackTearsDownAndReportsFalse) {
    // The callback raises on success only, after the event is noted. The error ends the
    // connection, which brings the disconnect, and then false is reported to the same callback. No
    // Accept is needed, as the system completes a connect to a listening socket by itself.
    Lua("function onConnect(success) assert(not success) end; net:BeginConnect('127.0.0.1', port, 1)");
    Await("#events == 3");
    EXPECT_EQ(Events(), "connect 1 true, disconnect 1, connect 1 false");
    EXPECT_TRUE(TakeError("assertion failed"));

    // The failure is reported also when the teardown's disconnect callback raises, whose error is logged as well.
    Lua("events = {}; function onDisconnect() error('raised') end; net:BeginConnect('127.0.0.1', port, 1)");
    Await("#events == 3");
    EXPECT_EQ(Events(), "connect 1 true, disconnect 1, connect 1 false");
    EXPECT_TRUE(TakeError("assertion failed"));
    EXPECT_TRUE(TakeError("raised"));
}

// The failure is reported once, whatever its callback does: a reconnect begun inside it, before it raised, goes on.
TEST_F(TcpConnection, ARaisingFailureCallbackIsCalledOnceAndKeepsItsReconnect) {
    const LoopbackSocket notListening(SOCK_STREAM);
    Lua(fmt::format(R"lua(
        function onConnect(success)
            if success or retried then return end
            retried = true
            assert(net:BeginConnect('127.0.0.1', port, 1))
            error('raised')
        end
        net:BeginConnect('127.0.0.1', {}, 1)
    )lua",
                    notListening.Port()));
    Await("#events > 0");
    server.Accept();
    Await("#events > 1");
    RunSeconds(11);
    EXPECT_EQ(Events(), "connect 1 false, connect 1 true");
    EXPECT_TRUE(TakeError("raised"));
}

TEST_F(TcpConnection, ReconnectsInsideTheDisconnectCallbackSurviveAndLeakNothing) {
    Connect();
    // Counted with one connection open, the state in which the test also ends.
    const ProcessResources connected = ProcessResources::Now();
    Lua("function onDisconnect() assert(net:BeginConnect('127.0.0.1', port, 1)) end");
    for (int round = 0; round < 30; ++round) {
        if (round % 3 == 0) server.Close();
        if (round % 3 == 1) server.Reset();
        if (round % 3 == 2) Lua("net:DisConnect(1)");
        Await("#events == 2");
        RunFrames(3);
        ASSERT_EQ(Events(), "disconnect 1, connect 1 true");
        Accept();
    }
    // Long enough for a connect limit left over from some round to strike at the living
    // connection.
    RunSeconds(11);
    server.Write(ServerFrame(1, 1, ""));
    Await("events[1] == 'message 1 1'");
    ExpectResources(connected);
}

TEST_F(TcpConnection, AnIdleConnectionEndsAtItsTimeOut) {
    Connect();
    Lua("net:NoDelay(1, 10, 2, 1, 1); net:SetTimeout(20, 1)");
    Await("events[1] == 'disconnect 1'");
}

TEST_F(TcpConnection, AResetInTheMiddleOfASendEndsTheConnectionAfterItsMessages) {
    Connect();
    FillSendBuffer();
    server.Write(ServerFrame(1, 1, "last words"));
    // The message has to be read before the reset, which may make the system discard bytes not yet
    // fetched. No frame runs until both lines are logged, so the order of the events is the
    // queue's own.
    AwaitLog("<== Receiver Message");
    server.Reset();
    AwaitLog("reciever LostConnect");
    Await("#events == 2");
    EXPECT_EQ(Events(), "message 1 1, disconnect 1");
}

TEST_F(TcpConnection, TheHandlerCanEndEverythingMidBodyWithAFullSendBuffer) {
    const ProcessResources base = ProcessResources::Now();
    for (const std::string action : {"net:DisConnect(1)", "net:Init(1); net:Dispose()"}) {
        Connect();
        FillSendBuffer();
        // The handler tears down the connection, or the whole manager, under its own caller and
        // collects garbage before it returns, so the caller has to keep alive what it still uses.
        Lua("function onMessage() " + action + "; collectgarbage() end");
        // Of the third frame 14 bytes are sent: the 12 of its header and 2 of its 4 body bytes.
        // The second is complete, yet must not be delivered after the handler has ended the
        // connection.
        server.Write(ServerFrame(1, 1, "") + ServerFrame(1, 2, "") + ServerFrame(1, 3, "half").substr(0, 14));
        Await("#events > 0");
        RunFrames(2);
        EXPECT_EQ(Events(), "message 1 1, disconnect 1");
        server.Close();
        ExpectResources(base);
    }
}

// Behind a flood the receiver stops reading, so that the server's writes stall in TCP's own window; once the scripts
// catch up, every message comes, in order.
TEST_F(TcpConnection, AFloodWaitsInTheServersWindowUntilTheScriptsCatchUp) {
    Connect();
    Lua("net.MaxWaitingBytes = 64 * 1024; net.Throughput = 1000; net.bStop = true");
    constexpr int kFrames = 4096;  // 32 MiB, far more than the system's buffers hold
    std::string stream;
    for (int i = 0; i < kFrames; ++i) stream += ServerFrame(1, 1, BigEndian(i, 4) + std::string(8 * 1024, 'x'));
    const auto writing = std::async(std::launch::async, [&] { server.Write(stream); });
    AwaitLog("1 takes no more until the scripts catch up: the messages waiting for them hold more than 65536 bytes");
    // The writer is still blocked, so the rest of the stream waits on the server's side and not in
    // the client's memory.
    EXPECT_EQ(writing.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    Lua("net.bStop = false");
    Await(fmt::format("#bodies == {}", kFrames));
    Lua(R"lua(
        for i, body in ipairs(bodies) do
            local a, b, c, d = body:byte(1, 4)
            assert(((a * 256 + b) * 256 + c) * 256 + d == i - 1 and #body == 4 + 8192, i)
        end
    )lua");
}

// One read may bring thousands of empty frames, each of which costs the client more than its bytes: they count against
// the bound as they are cut from it, where the bound was looked at before each read only.
TEST_F(TcpConnection, TheEmptyFramesOfOneReadHoldNoMoreThanTheBound) {
    Connect();
    constexpr std::size_t kBound = 16 * 1024;
    Lua(fmt::format("net.MaxWaitingBytes = {}; net.bStop = true", kBound));
    std::string burst;
    while (burst.size() < 60 * 1024) burst += ServerFrame(1, 1, "");
    // Counted once the burst is built, so that the test's own copy stays out of the difference.
    // The burst is 5120 frames of 12 bytes.
    const std::size_t before = HeapBytes();
    server.Write(burst);
    AwaitLog("1 takes no more until the scripts catch up");
    EXPECT_LE(HeapBytes() - before, 64 * 1024 + 3 * kBound);

    Lua("net.bStop = false");
    Await(fmt::format("#bodies == {}", burst.size() / ServerFrame(1, 1, "").size()));
}

// Frames share the blocks that the receiver reads into, and a waiting frame keeps its block: what the waiting frames
// hold is measured, whatever their sizes, and so is the long body of a header that comes near the bound.
TEST_F(TcpConnection, FramesOfAnySizeHoldNoMoreThanTheBound) {
    constexpr std::size_t kBound = 512 * 1024, kBlock = 64 * 1024;
    // Two bodies just over half a block cannot share one, which leaves nearly half of it unused; 1
    // and 65537 mix a tiny frame with one longer than a block. The last row's 15 * 32769 = 491535
    // bytes stay just below the bound before its long body.
    const struct {
        std::vector<std::size_t> bodies;
        std::size_t count;
    } rows[] = {
        {{kBlock / 2 + 1}, 64},
        {{1, kBlock + 1}, 32},
        {{kBlock / 3, kBlock / 2}, 64},
        {std::vector<std::size_t>(15, kBlock / 2 + 1), 15},
    };
    for (std::size_t bound = kBound; const auto& row : rows) {
        SCOPED_TRACE(fmt::format("row {}", bound - kBound));
        Connect();
        // A bound of its own for each row, so that each holds with a line of its own.
        Lua(fmt::format("net.MaxWaitingBytes = {}; net.bStop = true; bodies = {{}}", ++bound));
        std::vector<std::size_t> sizes;
        for (std::size_t i = 0; i < row.count; ++i) sizes.push_back(row.bodies[i % row.bodies.size()]);
        // Only the last row sends as many frames as it lists, and so gets this 4 MiB body. It
        // exceeds the bound by itself, yet has to arrive once the scripts have taken those in
        // front.
        if (row.count == row.bodies.size()) sizes.push_back(4 * 1024 * 1024);
        std::string stream;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            stream += ServerFrame(1, 1, std::string(sizes[i], static_cast<char>('a' + i % 26)));
        const std::size_t before = HeapBytes();
        const auto writing = std::async(std::launch::async, [&] { server.Write(stream); });
        AwaitLog(fmt::format("hold more than {} bytes", bound));
        EXPECT_LE(HeapBytes() - before, bound + kBlock);

        Lua("net.bStop = false");
        Await(fmt::format("#bodies == {}", sizes.size()));
        for (std::size_t i = 0; i < sizes.size(); ++i)
            ASSERT_TRUE(
                Eval<bool>(fmt::format("bodies[{}] == string.char({}):rep({})", i + 1, 'a' + i % 26, sizes[i])));
        Lua("net:DisConnect(1)");
    }
}

// A body longer than a read block is read into storage of its own, in as many pieces as the server likes.
TEST_F(TcpConnection, ALongBodyCutShortByEitherSideGivesNoFrameAndLeaksNothing) {
    const ProcessResources base = ProcessResources::Now();
    const std::string longFrame = ServerFrame(1, 2, std::string(100 * 1024, 'x'));
    for (const std::string ending : {"server close", "server reset", "net:DisConnect(1)"}) {
        SCOPED_TRACE(ending);
        Connect();
        server.Write(ServerFrame(1, 1, "a") + longFrame.substr(0, 40 * 1024));
        AwaitLog("<== Receiver Message,extId=1,cmd=1");
        server.Write(longFrame.substr(40 * 1024, 30 * 1024));
        if (ending == "server close") server.Close();
        if (ending == "server reset") server.Reset();
        if (ending.starts_with("net:")) {
            // DisConnect drops messages that still wait for the scripts, so the first has to be
            // delivered before it. The server's endings let it through by themselves.
            Await("#events == 1");
            Lua(ending);
        }
        Await("#events == 2");
        EXPECT_EQ(Events(), "message 1 1, disconnect 1");
    }
    Connect();
    server.Write(longFrame);
    Await("#events == 1");
    Lua("assert(bodies[#bodies] == ('x'):rep(100 * 1024))");
    server.Close();
    Await("#events == 2");

    // One that waits for room, behind a message that the scripts have not taken.
    Connect();
    Lua("net.MaxWaitingBytes = 1000; net.bStop = true");
    server.Write(ServerFrame(1, 1, "a") + longFrame);
    AwaitLog("hold more than 1000 bytes");
    Lua("net:DisConnect(1); net.bStop = false");
    RunFrames(2);
    EXPECT_EQ(Events(), "disconnect 1");
    server.Close();
    ExpectResources(base);
}

TEST_F(TcpConnection, AServerThatReadsNothingLosesTheConnectionOnceTheUnsentPassTheBound) {
    Connect();
    Lua(R"lua(
        net.MaxUnsentBytes = 256 * 1024
        waitUntil(function()
            for i = 1, 64 do net:SendProtoMsg(1, 1, ('x'):rep(4096), 1) end
            return #events > 0
        end)
    )lua");
    EXPECT_EQ(Events(), "disconnect 1");
    EXPECT_TRUE(TakeError("1 lost: the messages not yet sent would hold more than 262144 bytes"));
    EXPECT_FALSE(Eval<bool>("net:IsConnected(1)"));

    Connect();
    Lua("net:SendEmptyMsg(1, 2, 1)");
    // Only the ext id and the command are compared, as the counters in front depend on how many
    // messages the loop sent. This is the new connection's first frame, so nothing unsent was
    // carried over.
    EXPECT_EQ(server.Read(13).substr(8, 3), Hex("0 1 2"));
}

}  // namespace
}  // namespace Testing
