/*
 * Keeps a socket address in the system's own layout, filled by getaddrinfo for numeric text and
 * host names alike. The look-up passes no service and so leaves port 0; Parse writes the port
 * afterwards, as the look-up overwrites the whole address. Only the first result is kept.
 */
#include "platform/sockets/end_point.h"

#include <cstring>

#include <netdb.h>
#include <netinet/in.h>

#include "platform/diagnostics/error.h"

namespace Engine {

std::optional<EndPoint> EndPoint::Parse(const std::string& address, int port) {
    EndPoint endPoint;
    if (endPoint.LookUp(address, AI_NUMERICHOST) != 0) return std::nullopt;
    endPoint.SetPort(port);
    return endPoint;
}

EndPoint EndPoint::Resolve(const std::string& host) {
    EndPoint endPoint;
    const int error = endPoint.LookUp(host, 0);
    if (error != 0) throw Error("cannot resolve host '{}': {}", host, ::gai_strerror(error));
    return endPoint;
}

std::string EndPoint::AddressText() const {
    char text[NI_MAXHOST] = "";
    ::getnameinfo(Native(), size_, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

bool EndPoint::IsSender(const sockaddr_storage& sender) const {
    // An IPv4 sender seen through an IPv6 socket has the IPv6 family and so does not match an IPv4
    // end point.
    if (sender.ss_family != address_.ss_family) return false;
    if (address_.ss_family == AF_INET) {
        sockaddr_in ours{}, theirs{};
        std::memcpy(&ours, &address_, sizeof ours);
        std::memcpy(&theirs, &sender, sizeof theirs);
        return ours.sin_port == theirs.sin_port && ours.sin_addr.s_addr == theirs.sin_addr.s_addr;
    }
    sockaddr_in6 ours{}, theirs{};
    std::memcpy(&ours, &address_, sizeof ours);
    std::memcpy(&theirs, &sender, sizeof theirs);
    // Fields are compared one by one, because flow label and scope may differ for the same address
    // and port.
    return ours.sin6_port == theirs.sin6_port && IN6_ARE_ADDR_EQUAL(&ours.sin6_addr, &theirs.sin6_addr);
}

int EndPoint::LookUp(const std::string& host, int flags) {
    // c_str() ends at the first null character, so "a\0b" would be looked up as "a".
    if (host.empty() || host.find('\0') != std::string::npos) return EAI_NONAME;
    const addrinfo hints{.ai_flags = flags, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &found)) return error;
    // sockaddr_storage has room for either family, and the size recorded here is what connect and
    // getnameinfo are given.
    size_ = found->ai_addrlen;
    std::memcpy(&address_, found->ai_addr, size_);
    ::freeaddrinfo(found);
    return 0;
}

void EndPoint::SetPort(int port) {
    if (port < 0 || port > 65535) throw Error("port {} is outside 0 to 65535", port);
    // The port lies at the same place in the addresses of both families.
    static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
    // Network byte order puts the high byte first: 8080 is 0x1F90 and is stored as 1F 90.
    const in_port_t value = htons(static_cast<in_port_t>(port));
    std::memcpy(reinterpret_cast<char*>(&address_) + offsetof(sockaddr_in, sin_port), &value, sizeof value);
}

}  // namespace Engine
