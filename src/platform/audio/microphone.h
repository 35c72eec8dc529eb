#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Listens, on one channel, for as long as it exists. Main thread only.
class Microphone {
public:
    static constexpr int kRate = 16000;

    /// Null when the machine has none. That of a headless client hears the mix.
    static std::unique_ptr<Microphone> Open();
    virtual ~Microphone() = default;

    /// What it has heard since the last call.
    virtual std::vector<std::int16_t> Take() = 0;
};

}  // namespace Engine
