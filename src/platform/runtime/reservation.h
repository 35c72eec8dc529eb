#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/runtime/local.h"

namespace Engine {

/// The most memory that a declared size sets aside before its bytes arrive, as an `Engine::Local`: a reply's length
/// or an archive entry's size may be a lie, so memory past this is taken only as the bytes come.
struct ReservationLimits {
    std::uint64_t maxReservedBytes = 1024 * 1024;
};

/// What to set aside for `declared` bytes.
inline std::size_t ReservationFor(std::uint64_t declared) {
    return static_cast<std::size_t>(std::min(declared, Local<ReservationLimits>().maxReservedBytes));
}

}  // namespace Engine
