// The handshake as a game server answers it: a connector asks a UDP socket on loopback for a conversation, and that
// socket sends it the datagrams of the input, which its thread feeds to the handshake's engine and whose messages
// reach the reader of the server's answer. A close of the handshake's conversation follows them, so that the
// connector has taken them all when it ends; should that close be lost, the clock passes the time limit.
//
// The input is datagrams, each a 16-bit big-endian length and its bytes.
#include <chrono>
#include <cstdint>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/kcp/kcp.h"
#include "net/kcp/kcp_connector.h"
#include "net/kcp/udp_handle.h"
#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"
#include "support/steps.h"

namespace {

constexpr int kSocketType = 10;

/// The server's socket on a free port of 127.0.0.1, for the whole run.
class Server {
public:
    Server() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            __builtin_trap();
        port_ = ntohs(address.sin_port);
        const timeval wait{.tv_sec = 0, .tv_usec = 2'000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    int Port() const { return port_; }

    /// Drops what earlier clients sent.
    void Drain() const {
        std::uint8_t byte = 0;
        while (recv(fd_, &byte, 1, MSG_DONTWAIT) >= 0) continue;
    }
    /// Where the next datagram comes from, within 2 ms: the client's request.
    bool AwaitClient() {
        std::uint8_t byte = 0;
        socklen_t size = sizeof client_;
        return recvfrom(fd_, &byte, 1, 0, reinterpret_cast<sockaddr*>(&client_), &size) >= 0;
    }
    void Send(std::span<const std::uint8_t> datagram) const {
        sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&client_), sizeof client_);
    }

private:
    int fd_;
    int port_ = 0;
    sockaddr_in client_{};
};

bool Ended(const Framework::KcpConnector& connector) {
    const int state = connector.GetState();
    return state < 0 || state == Framework::KcpConnectState::CONNECTED;
}

/// Sends the input to the connector, and a close after it, once its request has come.
void Answer(Server& server, const Framework::KcpConnector& connector, Fuzzing::Steps steps) {
    // The engine sends the request at its second flush, which the clock brings on. A machine so busy that the
    // handshake's time runs out first leaves nothing to answer.
    for (std::int64_t now = 1'000'000; !server.AwaitClient(); now += Framework::Kcp::KCP_INTERVAL) {
        if (Ended(connector)) return;
        Engine::Local<Engine::UtcClock>().Set(now);
    }
    while (!steps.Done()) server.Send(steps.Run());
    Framework::ByteBuf close(Framework::Kcp::KCP_OVERHEAD);
    Framework::Kcp::Segment{.cmd = Framework::Kcp::KCP_CMD_CLOSE_CONNECTION}.Encode(close);
    server.Send(close.Readable());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    auto& clock = Engine::Local<Engine::UtcClock>();
    clock.Set(1'000'000);
    server.Drain();
    {
        Framework::KcpConnector connector(kSocketType, "127.0.0.1", server.Port());
        Answer(server, connector, Fuzzing::Steps(data, size));
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!Ended(connector) && std::chrono::steady_clock::now() < patience) std::this_thread::yield();
        clock.Set(clock.Now() + 60'000);
        while (!Ended(connector)) std::this_thread::yield();
        connector.GetReason();
    }
    // A socket of its own for each input, so that no datagram of one reaches the next.
    Framework::UdpManager::Instance().Close(kSocketType);
    return 0;
}
