#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {
class Registry;
}

namespace Fuzzing {

/// Brings up the client's runtime once, with the classes that `declare` declares, those of the platform layer unless
/// it is given, for the readers that build objects. It is headless, its screen the host's unless `screenSide` gives a
/// square one, small enough for a frame of each input. Logged errors are expected on bad input, so nothing is printed.
void StartRuntime(void (*declare)(Engine::Registry&) = nullptr, int screenSide = 0);

/// Destroys what the last input left behind: the objects and assets that nothing refers to any more.
void SweepObjects();

inline std::string AsString(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzzing
