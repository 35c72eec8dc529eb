#pragma once

#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/object/object.h"

namespace Velk {

/// The curves that a character motor's `SetCurveMotion` takes for one clip.
struct MotionCurve {
    std::string clipName;
    Engine::AnimationCurve curveXZ, curveY;
};

/// An asset: the motion curves of a character's clips. Scripts index it by position as they index `Table`.
class MotionCurves final : public Engine::Object {
public:
    int Count() const { return static_cast<int>(Table.size()); }

    std::vector<MotionCurve> Table;
};

}  // namespace Velk
