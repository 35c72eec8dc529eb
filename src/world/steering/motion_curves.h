#pragma once

#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/object/object.h"

namespace Velk {

/// The curves that CharacterMotor::SetCurveMotion takes for one clip.
struct MotionCurve {
    std::string clipName;
    Engine::AnimationCurve curveXZ, curveY;
};

/// An asset: the motion curves of a character's clips.
class MotionCurves final : public Engine::Object {
public:
    int Count() const { return static_cast<int>(Table.size()); }

    /// Counts from 0; raises when there is no such entry.
    MotionCurve& At(int index) {
        if (index < 0 || index >= Count())
            throw Engine::Error("curve {} is out of range: there are {}", index, Count());
        return Table[index];
    }

    std::vector<MotionCurve> Table;
};

}  // namespace Velk
