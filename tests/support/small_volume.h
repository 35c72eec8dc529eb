#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Testing {

/// What a check found wrong; empty when it passed.
using VolumeCheck = std::function<std::string(const std::string& root)>;

/// Runs `check` in a child process that sees a fresh volume of `bytes` at `root`, which none but it sees and which
/// goes with it. None if this machine lets no process mount one; else what `check` returned, or raised.
std::optional<std::string> OnSmallVolume(std::size_t bytes, const VolumeCheck& check);

}  // namespace Testing
