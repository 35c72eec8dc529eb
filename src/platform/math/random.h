#pragma once

#include <cstdint>

#include "platform/math/vector.h"

/// The client's one source of randomness, seeded from the clock until `Seed` is called. Main thread only.
/// A seed gives the same numbers on every processor.
namespace Engine::Random {

void Seed(uint32_t seed);

/// In [0, 1).
float Value();
float Range(float min, float max);
/// `max` is excluded; equal bounds give `min`.
int Range(int min, int max);
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace Engine::Random
