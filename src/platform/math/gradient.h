#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/diagnostics/error.h"
#include "platform/math/color.h"

namespace Engine {

/// A colour at a place from 0 to 1 along a gradient.
struct ColorKey {
    float time = 0;
    Color color = Color::white;
};

/// Colours along a line from 0 to 1; white without keys.
struct Gradient {
    Gradient() = default;
    explicit Gradient(std::vector<ColorKey> keys) { SetKeys(std::move(keys)); }

    /// Blends the keys on either side of `time`: before the first, its colour, and after the last, the last one's.
    Color Evaluate(float time) const {
        if (keys.empty()) return Color::white;
        // Found by halves: a gradient is evaluated for each particle and each point of a line at every frame, and may
        // have very many keys.
        const auto next = std::upper_bound(keys.begin() + 1, keys.end(), time,
                                           [](float at, const ColorKey& key) { return at < key.time; });
        if (next == keys.end()) return keys.back().color;
        return Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].time, next->time, time));
    }

    const std::vector<ColorKey>& Keys() const { return keys; }
    /// Puts them in order of time; those of one time keep theirs. A key without a time has no place in that order,
    /// and is refused.
    void SetKeys(std::vector<ColorKey> unordered) {
        if (std::ranges::any_of(unordered, [](const ColorKey& key) { return std::isnan(key.time); }))
            throw Error("a colour key's time must be a number, not NaN");
        std::ranges::stable_sort(unordered, {}, &ColorKey::time);
        keys = std::move(unordered);
    }

    std::vector<ColorKey> keys;  ///< In order of time; those given out of order are put in it.
};

}  // namespace Engine
