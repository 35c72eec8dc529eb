/*
 * Resolves a host name through `EndPoint::Resolve` and turns an `Engine::Error` into text, so the
 * caller gets a string either way.
 */
#include "net/connections/network_util.h"

#include "platform/diagnostics/error.h"
#include "platform/sockets/end_point.h"

namespace Velk {

std::string NetworkUtil::ConvertHost2IP(const std::string& host) {
    try {
        return Engine::EndPoint::Resolve(host).AddressText();
    } catch (const Engine::Error& error) {
        return fmt::format("Error: {}", error.what());
    }
}

}  // namespace Velk
