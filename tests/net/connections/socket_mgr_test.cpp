/*
 * Drives the socket manager from Lua against local TCP and KCP peers, through misuse, callbacks
 * that raise or reconnect, and shutdown. Scripts act on net, and the watched callbacks add their
 * calls to the list events. Outcomes arrive later than the calls that cause them, so a test waits
 * with Await for a number of events and then compares their text. The teardown tests measure the
 * process's resources before they connect and expect the same afterwards.
 */
#include "net/connections/socket_mgr.h"

#include "net/net_test.h"
#include "support/kcp_peer.h"
#include "support/tcp_peer.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class SocketManager : public NetTest {
protected:
    SocketManager() { stalled.StopAnswering(); }

    /// Types 0 and 1 are connected over TCP and 10 over KCP; 2 and 11 wait for servers that never answer.
    void OpenEveryKindOfConnection() {
        for (const auto& [type, port] :
             {std::pair(0, tcp.Port()), {1, tcp.Port()}, {2, stalled.Port()}, {10, kcp.Port()}, {11, silent.Port()}}) {
            Lua(fmt::format("watch({0}); assert(net:BeginConnect('127.0.0.1', {1}, {0}))", type, port));
        }
        // Five connects begin but three report. Types 2 and 11 stay pending, so teardown meets
        // finished and unfinished connects on both transports.
        Await("#events == 3");
        Lua(fmt::format("events = {{}}; port = {}", tcp.Port()));
    }

    TcpPeer tcp, stalled;
    KcpPeer kcp;
    // An open port that nobody reads: the system sends no refusal for it, as it would for a closed
    // one, so the handshake just waits.
    LoopbackSocket silent{SOCK_DGRAM};
};

TEST_F(SocketManager, AScriptsMistakesAreErrorsOrHarmless) {
    // Type 3 never gets a connection. At first its getters answer zero, false or empty text and
    // its setters do nothing, while SendEmptyMsg raises until ResetSeqNo and ResetUpTag have been
    // called. A host name is refused without an error, but a port above 65535 raises. After these
    // attempts NoDelay, harmless before, raises too.
    Lua(R"lua(
        assert(not net:IsConnected(3) and net:GetStatus(3) == 0 and net:GetSocketVersion(3) == 0)
        assert(net:GetStat(3) == '' and net:GetStatValue(3, 9, 9) == 0)
        net:DisConnect(3); net:NoDelay(1, 1, 1, 1, 3); net:SetWndSize(1, 1, 3); net:SetMtu(1, 3); net:SetMinRto(1, 3)
        fails('never been used', net.SendEmptyMsg, net, 1, 1, 3)
        net:ResetSeqNo(3); net:ResetUpTag(3); net:SendEmptyMsg(1, 1, 3)

        assert(not net:BeginConnect('localhost', 80, 3))
        fails('65535', net.BeginConnect, net, '127.0.0.1', 70000, 3)
        fails('no socket', net.NoDelay, net, 1, 1, 1, 1, 3)
        fails('no socket', net.SetTimeout, net, 5000, 3)
        fails('SendProtoMsg', net.SendProtoMsg, net, 1, 1, nil, 3)
    )lua");
    EXPECT_THAT(Log(), HasSubstr("3 IP or port Error localhost:80"));
}

TEST_F(SocketManager, RefusesToConnectOrSendBeforeInit) {
    // The wait lets the destruction happen before a second manager is added. Without Init it
    // accepts callbacks and reports its status, but connecting and sending raise.
    Lua(R"lua(
        Engine.Object.Destroy(net)
        wait()
        assert(not Framework.SocketMgr.Exists)
        net = Engine.SceneObject.New('Other'):AddComponent(Framework.SocketMgr)
        net:SetConnectCallback(1, print)
        fails('Init', net.BeginConnect, net, '127.0.0.1', 1, 1)
        fails('Init', net.SendEmptyMsg, net, 1, 1, 1)
        assert(net:GetStatus(1) == Framework.SocketStatus.DisConnect)
    )lua");
}

TEST_F(SocketManager, NamesOpCodesAndHosts) {
    // GetOpCode gives the first number times 256 plus the second: 5 * 256 + 3 = 1283, and -256 + 3
    // = -253. NeedLog accepts the -1 that IgnoreLog refuses, and does not take it for the ignored
    // 255. A failed host lookup returns its message as the result, which BeginConnect then refuses
    // as an address.
    Lua(R"lua(
        net:IgnoreLog(5, 3); net:IgnoreLog(255, 3)
        fails("Framework.SocketMgr.IgnoreLog: argument 1: expected integer from 0 to 255", net.IgnoreLog, net, -1, 3)
        assert(not net:NeedLog(5, 3) and net:NeedLog(5, 4) and not net:NeedLog(255, 3) and net:NeedLog(-1, 3))
        assert(Framework.SocketMgr.GetOpCode(5, 3) == 1283 and Framework.SocketMgr.GetOpCode(-1, 3) == -253)

        assert(Velk.NetworkUtil.ConvertHost2IP('127.0.0.1') == '127.0.0.1')
        local failure = Velk.NetworkUtil.ConvertHost2IP('')
        assert(failure:find('cannot resolve') and not net:BeginConnect(failure, 80, 1))
    )lua");
}

TEST_F(SocketManager, NativeCallbacksComeFirstOnBothTransports) {
    Framework::SocketMgr& manager = *Framework::SocketMgr::Instance();
    for (const auto& [type, port] : {std::pair(1, tcp.Port()), {10, kcp.Port()}}) {
        // Native and script callbacks write to the same list, so its order shows which ran first.
        manager.SetConnectCallback(type, [&](int, bool) { Lua("note('native')"); });
        manager.SetDisConnectCallback(type, [&](int) { Lua("note('native')"); });
        Lua(fmt::format("events = {{}}; watch({0}); net:BeginConnect('127.0.0.1', {1}, {0})", type, port));
        Await("#events == 2");
        if (type == 1) {
            tcp.Accept();
            tcp.Close();
        } else {
            kcp.SendRaw(WireSegment{.conv = KcpPeer::kConv, .cmd = 74}.Encode());
        }
        Await("#events == 4");
        EXPECT_EQ(Events(), fmt::format("native, connect {0} true, native, disconnect {0}", type));
    }
}

// A failure callback that tries again and raises each time, every frame for a name that is no address, holds up no
// other connection: the connections made after it still deliver their messages and their ends.
TEST_F(SocketManager, ACallbackThatRaisesInEveryFrameHoldsUpNoOtherConnection) {
    // The callback starts the next attempt before it raises, so type 10 goes on failing while type
    // 1 connects, receives and ends.
    Lua(R"lua(
        net:SetConnectCallback(10, function(_, success)
            if not success then net:BeginConnect('localhost', 1, 10); error('again') end
        end)
        assert(net:BeginConnect('localhost', 1, 10))
        watch(1)
    )lua");
    Lua(fmt::format("assert(net:BeginConnect('127.0.0.1', {}, 1))", tcp.Port()));
    tcp.Accept();
    tcp.Write(ServerFrame(1, 7, "through"));
    tcp.Close();
    Await("#events == 3");
    EXPECT_EQ(Events(), "connect 1 true, message 1 7, disconnect 1");
    // Ends the retries. The frames after it let a pending failure pass, and the loop takes the
    // errors that piled up.
    Lua("net:SetConnectCallback(10, nil)");
    RunFrames(2);
    while (TakeError("again")) continue;
}

TEST_F(SocketManager, DisposeClosesEverythingAlsoWhenCallbacksReconnectAndRaise) {
    const ProcessResources base = ProcessResources::Now();
    OpenEveryKindOfConnection();
    // Both reconnects and the error come from inside Dispose, which must still reach type 1 after
    // type 0 has raised. Afterwards IsConnected answers true even for the unused 77, so it then
    // says nothing about a connection. Clearing bStop lets any leftover event show up below.
    Lua(R"lua(
        function onDisconnect(type)
            net:BeginConnect('127.0.0.1', port, type); net:BeginConnect('127.0.0.1', port, 20 + type)
            error('from ' .. type)
        end
        fails('from 0', net.Dispose, net)
        assert(net:IsConnected(77) and net.bStop and not pcall(net.GetStatus, net, 1))
        net:Dispose(); net.bStop = false
    )lua");
    ExpectResources(base);
    // Longer than the ten seconds after which a KCP handshake times out, so a pending connect that
    // survived Dispose would report its failure.
    RunSeconds(11);
    EXPECT_EQ(Events(), "disconnect 0, disconnect 1");
    EXPECT_TRUE(Eventually([&] { return kcp.Closes().size() == 1; }));
}

TEST_F(SocketManager, QuitJoinsEveryThreadEvenWithoutDispose) {
    const ProcessResources base = ProcessResources::Now();
    OpenEveryKindOfConnection();
    tcp.Accept();
    // A message cut short leaves the receiving side waiting for the rest when Quit comes.
    tcp.Write(ServerFrame(1, 1, "half").substr(0, 14));
    // The bound is raised above the 16 MB message so that it is queued. The peer reads just 13
    // bytes of it, which shows that sending has begun and leaves it unfinished.
    Lua("net.MaxUnsentBytes = 32 * 1024 * 1024; net:SendProtoMsg(1, 1, ('x'):rep(16 * 1024 * 1024), 0)");
    tcp.Read(13);
    runtime->Quit();
    // The peer's accepted socket belongs to this same process and was opened after base was taken,
    // so it goes before the comparison.
    tcp.Close();
    ExpectResources(base);
}

}  // namespace
}  // namespace Testing
