/*
 * Gives test peers their byte-level helpers, two polling waits and an owning wrapper for an IPv4
 * loopback socket. Ports are in host order at the interface and are converted only where they
 * enter or leave a socket address.
 */
#include "support/loopback_socket.h"

#include <sstream>
#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace Testing {

namespace {

// Carries its own length, because getsockname and recvfrom write the actual length back through a
// pointer.
struct Address : sockaddr_in {
    explicit Address(int port) : sockaddr_in{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_LOOPBACK)}} {}

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(static_cast<sockaddr_in*>(this)); }

    socklen_t size = sizeof(sockaddr_in);
};

}  // namespace

std::string Hex(std::string_view digits) {
    std::istringstream stream{std::string(digits)};
    std::string bytes;
    // Each number separated by spaces gives one byte, so "0102" would give only 02. Reading stops
    // at the first thing that is not hexadecimal.
    for (int byte = 0; stream >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

// `width` may be at most 4, since a shift by 32 bits or more is undefined.
std::string BigEndian(std::uint32_t value, int width) {
    std::string bytes;
    while (width-- > 0) bytes += static_cast<char>(value >> 8 * width);
    return bytes;
}

std::uint32_t FromBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended. Of more than four bytes the last
    // four count; none give 0.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::string ServerFrame(int extId, int cmd, std::string_view body, int resultCode, int downTag) {
    // The length leaves out its own four bytes but counts the eight header bytes after it: a body
    // of 3 bytes gives 11, in a frame of 15.
    return BigEndian(8 + body.size(), 4) + BigEndian(extId, 2) + BigEndian(cmd, 1) + '\0' + BigEndian(resultCode, 2) +
           '\0' + BigEndian(downTag, 1) + std::string(body);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Checks before it first sleeps, so a condition that already holds costs no delay.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

bool IsReadable(int fd, std::chrono::milliseconds timeout) {
    pollfd watched{fd, POLLIN, 0};
    // An error or a hang-up also counts as readable; a timeout or an interrupted poll does not.
    return ::poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

LoopbackSocket::LoopbackSocket(int type) : fd_(::socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
    Address address(0);
    // Port 0 lets the kernel choose a free one, which getsockname then reads back.
    if (::bind(fd_, address.Raw(), address.size) != 0 || ::getsockname(fd_, address.Raw(), &address.size) != 0) {
        throw std::runtime_error("no loopback port");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackSocket::~LoopbackSocket() {
    ::close(fd_);
}

std::optional<LoopbackSocket::Datagram> LoopbackSocket::Receive(std::chrono::milliseconds timeout) {
    if (!IsReadable(fd_, timeout)) return std::nullopt;
    char buffer[65536];
    Address from(0);
    // Does not block even if the datagram that poll reported has gone. The buffer exceeds the
    // largest UDP payload, so nothing is cut off.
    const ssize_t count = ::recvfrom(fd_, buffer, sizeof buffer, MSG_DONTWAIT, from.Raw(), &from.size);
    if (count < 0) return std::nullopt;
    return Datagram{std::string(buffer, static_cast<std::size_t>(count)), ntohs(from.sin_port)};
}

void LoopbackSocket::SendTo(int port, std::string_view bytes) {
    Address to(port);
    ::sendto(fd_, bytes.data(), bytes.size(), 0, to.Raw(), to.size);
}

void LoopbackSocket::Connect(int port) {
    Address to(port);
    if (::connect(fd_, to.Raw(), to.size) != 0) throw std::runtime_error("cannot connect over loopback");
}

}  // namespace Testing
