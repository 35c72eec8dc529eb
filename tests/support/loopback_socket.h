#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/socket.h>

// The ground that the test peers stand on. They share no code with the client, so that a fault cannot hide in both.
namespace Testing {

/// "00 ff" gives those two bytes.
std::string Hex(std::string_view digits);
/// The low `width` bytes of `value`, the most significant first.
std::string BigEndian(std::uint32_t value, int width);
std::uint32_t FromBigEndian(std::string_view bytes);

/// A frame as a game server sends it.
std::string ServerFrame(int extId, int cmd, std::string_view body, int resultCode = 0, int downTag = 0);

/// Polls until `condition` holds; false if it does not within a time that only a fault exceeds.
bool Eventually(const std::function<bool()>& condition);

/// A blocking socket bound to a free port of 127.0.0.1.
class LoopbackSocket {
public:
    /// `type` is SOCK_STREAM or SOCK_DGRAM.
    explicit LoopbackSocket(int type);
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket();

    int Port() const { return port_; }
    int Fd() const { return fd_; }

    struct Datagram {
        std::string bytes;
        int fromPort;
    };
    std::optional<Datagram> Receive(std::chrono::milliseconds timeout);
    void SendTo(int port, std::string_view bytes);
    void Connect(int port);

private:
    int fd_;
    int port_;
};

/// Whether there is something to read, or to accept, within `timeout`.
bool IsReadable(int fd, std::chrono::milliseconds timeout);

}  // namespace Testing
