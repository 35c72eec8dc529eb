#pragma once

#include <optional>
#include <string>

#include <sys/socket.h>

namespace Engine {

enum class AddressFamily { IPv4 = AF_INET, IPv6 = AF_INET6 };

/// An IPv4 or IPv6 address and a port.
class EndPoint {
public:
    /// None unless `address` is numeric: no name is looked up. Raises for a port outside 0 to 65535.
    static std::optional<EndPoint> Parse(const std::string& address, int port);

    /// The first address of a host, with port 0. Blocks for the time of the look-up; raises if there is none.
    static EndPoint Resolve(const std::string& host);

    AddressFamily Family() const { return static_cast<AddressFamily>(address_.ss_family); }
    std::string AddressText() const;

    const sockaddr* Native() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t NativeSize() const { return size_; }
    /// Whether a sender's address, as the system gives it, is this address and port.
    bool IsSender(const sockaddr_storage& sender) const;

private:
    EndPoint() = default;

    /// Returns the resolver's error code, 0 on success.
    int LookUp(const std::string& host, int flags);
    void SetPort(int port);

    sockaddr_storage address_{};
    socklen_t size_ = 0;
};

}  // namespace Engine
