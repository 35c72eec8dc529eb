#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Fuzzing {

/// Brings up the client's runtime once, headless and with every class of the platform layer declared, for the readers
/// that build objects. Logged errors are expected on bad input, so nothing is printed.
void StartRuntime();

/// Destroys what the last input left behind: the objects and assets that nothing refers to any more.
void SweepObjects();

inline std::string AsString(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzzing
