#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace Framework {

/// The one number that names a message: extId × 256 + cmd.
constexpr std::int32_t OpCodeOf(std::int32_t extId, std::uint8_t cmd) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(extId) << 8 | cmd);
}

/// A set of op codes that any thread may read while another adds to it.
class OpCodeSet {
public:
    void Add(std::int32_t opCode) {
        const std::lock_guard lock(mutex_);
        opCodes_.insert(opCode);
    }

    bool Contains(std::int32_t opCode) const {
        const std::lock_guard lock(mutex_);
        return opCodes_.contains(opCode);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_set<std::int32_t> opCodes_;
};

}  // namespace Framework
