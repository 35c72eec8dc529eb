// The TCP frame reader as a game server's bytes reach it: over a loopback connection whose peer writes the input and
// closes, a receiver reads and parses the frames on its own thread, and the main thread delivers every message to a
// handler until the receiver reports the connection lost. The bound of waiting messages is a few frames' worth, so
// that the receiver holds back and resumes, and a long body waits until nothing else does.
#include <cstdint>
#include <memory>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/messages/imsg_handler.h"
#include "net/messages/msg_route.h"
#include "net/tcp/byte_msg_receiver.h"
#include "platform/sockets/end_point.h"
#include "platform/sockets/tcp_socket.h"
#include "support/client_runtime.h"

namespace {

/// Reads every body through, as a script's handler would.
struct Reader final : Framework::IMsgHandler {
    void Handle(std::int16_t, int, int, Framework::ByteView data, std::uint8_t, int) override {
        for (const std::uint8_t byte : data) sum += byte;
    }
    unsigned sum = 0;
};

/// A listening socket on a free port of 127.0.0.1, for the whole run.
class Listener {
public:
    Listener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            __builtin_trap();
        port_ = ntohs(address.sin_port);
    }
    int Port() const { return port_; }
    int Accept() const { return accept(fd_, nullptr, nullptr); }

private:
    int fd_;
    int port_ = 0;
};

void WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written <= 0) return;
        data += written, size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    static const Listener listener;
    static const auto route = [] {
        auto shared = std::make_shared<Framework::MsgRoute>();
        shared->msgFilter = std::make_shared<Reader>();
        shared->throughput = 64;
        shared->maxWaitingBytes = 4096;
        return shared;
    }();

    Engine::TcpSocket socket(Engine::AddressFamily::IPv4);
    socket.BeginConnect(*Engine::EndPoint::Parse("127.0.0.1", listener.Port()), [] {});
    const int peer = listener.Accept();
    while (!socket.HasConnectCompleted()) std::this_thread::yield();
    socket.EndConnect();

    Framework::ByteMsgReceiver receiver(socket, 1, 1, route);
    WriteAll(peer, data, size);
    close(peer);
    while (!receiver.Update()) std::this_thread::yield();
    receiver.Join();
    return 0;
}
