#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {
class Registry;
}

namespace Fuzzing {

/// Brings up the client's runtime once, headless and with the classes that `declare` declares, those of the platform
/// layer unless it is given, for the readers that build objects. Logged errors are expected on bad input, so nothing
/// is printed.
void StartRuntime(void (*declare)(Engine::Registry&) = nullptr);

/// Destroys what the last input left behind: the objects and assets that nothing refers to any more.
void SweepObjects();

inline std::string AsString(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzzing
