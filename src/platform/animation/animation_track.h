#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace Engine {

enum class Interpolation { Linear, Smooth, Step };

/// The course of one property over a clip.
class AnimationTrack {
public:
    /// Each key is a time in seconds and then one to four numbers. Raises unless the times rise and all keys are alike.
    void SetKeys(const std::vector<std::vector<float>>& keys);
    std::vector<std::vector<float>> Keys() const;

    /// How many numbers a key holds; 0 without keys.
    int Width() const { return width_; }
    float EndTime() const { return KeyList().empty() ? 0 : KeyList().back().time; }
    /// Beyond its ends it keeps the end's value.
    Vector4 Sample(float time) const;

    std::string path;       ///< From the animated object; empty for that object itself.
    std::string component;  ///< A declared class; empty for the transform and for the property "active".
    std::string property;
    Interpolation interpolation = Interpolation::Linear;

private:
    struct Key {
        float time;
        Vector4 value;
    };

    const std::vector<Key>& KeyList() const;

    // Shared by copies, which clips that take another's tracks make: the keys never change once they are set. Null
    // for none.
    std::shared_ptr<const std::vector<Key>> keys_;
    int width_ = 0;
};

}  // namespace Engine
