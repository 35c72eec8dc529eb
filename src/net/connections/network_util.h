#pragma once

#include <string>

namespace Velk {

class NetworkUtil {
public:
    /// The host's first address, or else an error's text, which is never an address. Blocks during the look-up.
    static std::string ConvertHost2IP(const std::string& host);
};

}  // namespace Velk
