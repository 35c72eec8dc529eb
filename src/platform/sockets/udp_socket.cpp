#include "platform/sockets/udp_socket.h"

#include <algorithm>
#include <cerrno>

#include "platform/sockets/socket_error.h"

namespace Engine {

namespace {

constexpr std::size_t kLargestDatagram = 64 * 1024;
/// More datagrams than a receive buffer holds: any further ones are coming in as they are dropped, from a server that
/// goes on sending, and are received as they would have been a moment later.
constexpr int kMostDropped = 4096;

// What the network says about an earlier datagram. It is reported once and the socket stays usable.
bool IsDeliveryReport(int error) {
    static constexpr int kReports[] = {ECONNREFUSED, EHOSTUNREACH, ENETUNREACH, EHOSTDOWN, ENETDOWN,
                                       ENONET,       ENOPROTOOPT,  EMSGSIZE,    EACCES,    EPROTO};
    return std::ranges::find(kReports, error) != std::end(kReports);
}

}  // namespace

UdpSocket::UdpSocket(AddressFamily family)
    : family_(family),
      socket_(::socket(static_cast<int>(family), SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "socket"),
      buffer_(kLargestDatagram) {
    PinLocalPort();
}

// Only a port that was asked for by number outlasts a disconnect, so take one from the system and ask for it again.
// Should that fail, the first connect picks a port.
void UdpSocket::PinLocalPort() {
    sockaddr_storage local{.ss_family = static_cast<sa_family_t>(family_)};
    auto* address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (::bind(socket_.Get(), address, size) != 0 || ::getsockname(socket_.Get(), address, &size) != 0) return;
    Disconnect();
    static_cast<void>(::bind(socket_.Get(), address, size));
}

void UdpSocket::Disconnect() {
    const sockaddr nobody{.sa_family = AF_UNSPEC};
    static_cast<void>(::connect(socket_.Get(), &nobody, sizeof nobody));
}

void UdpSocket::Connect(const EndPoint& server) {
    const std::lock_guard lock(mutex_);
    // Otherwise the socket keeps the source address of its first route, which a phone loses with its Wi-Fi.
    Disconnect();
    server_.reset();
    if (::connect(socket_.Get(), server.Native(), server.NativeSize()) != 0) throw SocketError("connect", errno);
    server_ = server;
    lastReport_ = 0;
}

bool UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    const std::lock_guard lock(mutex_);
    return ::send(socket_.Get(), datagram.data(), datagram.size(), MSG_NOSIGNAL) >= 0;
}

std::optional<std::span<const std::uint8_t>> UdpSocket::Receive() {
    while (!stopped_) {
        if (const auto datagram = TryReceive()) return datagram;
        wakeUp_.Wait(socket_, Readiness::Readable);
    }
    return std::nullopt;
}

// The system filters by sender only from the connect on, and keeps what was queued before it.
std::optional<std::span<const std::uint8_t>> UdpSocket::TryReceive() {
    const std::lock_guard lock(mutex_);
    sockaddr_storage sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t count =
        ::recvfrom(socket_.Get(), buffer_.data(), buffer_.size(), 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (count >= 0) {
        if (!server_ || !server_->IsSender(sender)) return std::nullopt;
        return std::span(buffer_).first(static_cast<std::size_t>(count));
    }
    if (IsDeliveryReport(errno)) {
        lastReport_ = errno;
    } else if (errno != EAGAIN && errno != EINTR) {
        throw SocketError("receive", errno);
    }
    return std::nullopt;
}

void UdpSocket::StopReceiving() {
    stopped_ = true;
    wakeUp_.Signal();
}

void UdpSocket::ResumeReceiving() {
    DropWaiting();
    stopped_ = false;
}

// A read of one byte drops the whole datagram. The reports of the network are dropped too: they concern datagrams
// from before the last connect.
void UdpSocket::DropWaiting() {
    const std::lock_guard lock(mutex_);
    for (int dropped = 0; dropped < kMostDropped; ++dropped) {
        if (::recv(socket_.Get(), buffer_.data(), 1, MSG_DONTWAIT) < 0 && !IsDeliveryReport(errno)) return;
    }
}

}  // namespace Engine
