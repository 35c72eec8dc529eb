#pragma once

#include <vector>

#include "platform/math/color.h"

namespace Engine {

/// A colour at a place from 0 to 1 along a gradient.
struct ColorKey {
    float time = 0;
    Color color = Color::white;
};

/// Colours along a line from 0 to 1; white without keys.
struct Gradient {
    Color Evaluate(float time) const {
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].time)
                return Lerp(keys[i - 1].color, keys[i].color, Math::InverseLerp(keys[i - 1].time, keys[i].time, time));
        }
        return keys.empty() ? Color::white : keys.back().color;
    }

    std::vector<ColorKey> keys;  ///< In order of time.
};

}  // namespace Engine
