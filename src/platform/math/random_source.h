#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// A generator of random numbers. A seed gives the same numbers on every processor. Engine::Random is the client's
/// one; code that must draw from a generator of its own makes one of these.
class RandomSource {
public:
    /// Seeded from the clock.
    RandomSource();
    explicit RandomSource(uint32_t seed) : bits_(seed) {}

    void Seed(uint32_t seed) { bits_.seed(seed); }
    uint32_t NextBits() { return static_cast<uint32_t>(bits_()); }
    /// In [0, 1).
    float Value() { return static_cast<float>(NextBits() >> 8) / (1 << 24); }
    /// `max` is excluded; equal bounds give `min`.
    int Range(int min, int max);

private:
    std::mt19937 bits_;
};

}  // namespace Engine
