/*
 * Checks end point parsing, TCP connects and read time-outs, and UDP sockets that change servers,
 * against peers on this machine. Calls that may block run in a std::async thread while the test's
 * own thread changes the socket under them. Connect results arrive through a callback, so the TCP
 * tests poll for a state instead of expecting it right after BeginConnect.
 */
#include <future>

#include <gmock/gmock.h>

#include "platform/sockets/socket_error.h"
#include "platform/sockets/tcp_socket.h"
#include "platform/sockets/udp_socket.h"
#include "support/tcp_peer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

EndPoint Loopback(int port) {
    return EndPoint::Parse("127.0.0.1", port).value();
}

TEST(EndPoint, TakesNumericAddressesOnly) {
    EXPECT_EQ(EndPoint::Parse("0:0::1", 80)->AddressText(), "::1");
    EXPECT_EQ(EndPoint::Parse("::1", 80)->Family(), AddressFamily::IPv6);
    // The length of 9 keeps the NUL and the x behind it in the string; a parser that stopped at
    // the NUL would see a good address.
    for (const std::string& text : {std::string("localhost"), std::string(), std::string("1.2.3.4\0x", 9)}) {
        EXPECT_FALSE(EndPoint::Parse(text, 80)) << text;
    }
    EXPECT_THROW(Loopback(65536), Error);
    EXPECT_THAT(EndPoint::Resolve("localhost").AddressText(), testing::AnyOf("127.0.0.1", "::1"));
}

TEST(TcpSocket, CompletesOnceWhenTheConnectFailsAtOnceIsRefusedOrIsClosed) {
    Testing::TcpPeer silent;
    silent.StopAnswering();
    const Testing::LoopbackSocket notListening(SOCK_STREAM);
    // A multicast address, which TCP cannot connect to, a port that is held but not listened on,
    // and a peer that leaves the connect pending until Close.
    const struct {
        EndPoint server;
        bool endsByItself;
    } cases[] = {{*EndPoint::Parse("224.0.0.1", 1), true},
                 {Loopback(notListening.Port()), true},
                 {Loopback(silent.Port()), false}};

    for (const auto& [server, endsByItself] : cases) {
        std::atomic<int> completions = 0;
        TcpSocket socket(AddressFamily::IPv4);
        socket.BeginConnect(server, [&] { ++completions; });
        // For the silent peer this holds from the start, false being equal to false; the other two
        // are polled until they complete.
        EXPECT_TRUE(Testing::Eventually([&] { return socket.HasConnectCompleted() == endsByItself; }));
        EXPECT_FALSE(socket.IsConnected());
        socket.Close();
        // Counted as soon as Close returns: by then the callback has run, and Close has not run it
        // again for a connect that had already ended.
        EXPECT_EQ(completions, 1);
        EXPECT_THROW(socket.EndConnect(), SocketError);
    }
}

TEST(TcpSocket, ATimeOutReachesAReadThatIsBlockedAlready) {
    Testing::TcpPeer peer;
    TcpSocket socket(AddressFamily::IPv4);
    socket.BeginConnect(Loopback(peer.Port()), [] {});
    ASSERT_TRUE(Testing::Eventually([&] { return socket.IsConnected(); }));

    std::uint8_t buffer[1];
    auto read = std::async(std::launch::async, [&] { return socket.Read(buffer); });
    // Still waiting after 20 ms, so the time-out below is set during the read and not before it.
    EXPECT_EQ(read.wait_for(20ms), std::future_status::timeout);
    socket.SetReceiveTimeout(1);
    EXPECT_THAT([&] { read.get(); }, testing::Throws<SocketError>(testing::Property(&SocketError::Code, ETIMEDOUT)));
}

TEST(UdpSocket, KeepsItsPortAndGoesOnReceivingAfterAnUnreachableServer) {
    const std::uint8_t ping[] = {1};
    UdpSocket socket(AddressFamily::IPv4);
    int localPort = 0;
    {
        // The inner block closes this socket, so that the next ping goes to a port nobody holds
        // and the error that comes back must not end receiving.
        Testing::LoopbackSocket first(SOCK_DGRAM);
        socket.Connect(Loopback(first.Port()));
        socket.Send(ping);
        localPort = first.Receive(60s).value().fromPort;
    }
    socket.Send(ping);

    Testing::LoopbackSocket second(SOCK_DGRAM), stranger(SOCK_DGRAM);
    socket.Connect(Loopback(second.Port()));
    // Sent ahead of the server's datagrams: if it passed, its 19 bytes would fail the first size
    // check, which expects 0.
    stranger.SendTo(localPort, "not from the server");
    for (const std::size_t size : {0, 65'000}) {
        second.SendTo(localPort, std::string(size, 'x'));
        EXPECT_EQ(socket.Receive().value().size(), size);
    }

    auto receive = std::async(std::launch::async, [&] { return socket.Receive(); });
    // May run before or after the other thread enters Receive; either way Receive has to return
    // without a value.
    socket.StopReceiving();
    EXPECT_FALSE(receive.get());
}

// A connect filters what arrives from then on; what the previous server sent before it must not pass either.
TEST(UdpSocket, ReceivesNothingFromAnotherThanTheServer) {
    Testing::LoopbackSocket first(SOCK_DGRAM), second(SOCK_DGRAM);
    UdpSocket socket(AddressFamily::IPv4);
    const std::uint8_t ping[] = {1};
    socket.Connect(Loopback(first.Port()));
    socket.Send(ping);
    const int localPort = first.Receive(60s).value().fromPort;
    first.SendTo(localPort, "from the previous server");

    socket.Connect(Loopback(second.Port()));
    second.SendTo(localPort, "from the server");
    const auto datagram = socket.Receive().value();
    EXPECT_EQ(std::string(datagram.begin(), datagram.end()), "from the server");
}

}  // namespace
}  // namespace Engine
