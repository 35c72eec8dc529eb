#pragma once

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/math/scalar.h"
#include "platform/math/vector.h"

// For this folder only: it includes the mixing library.
namespace Engine {

/// The library's z axis points backwards. It computes with whatever it is given, so wild numbers are tamed here.
inline std::array<float, 3> ToMixerSpace(Vector3 v) {
    constexpr float kFarthest = 1e9f;
    const auto tame = [](float value) { return std::isnan(value) ? 0 : Math::Clamp(value, -kFarthest, kFarthest); };
    return {tame(v.x), tame(v.y), -tame(v.z)};
}

}  // namespace Engine
