#pragma once

#include "world/bullets/bullet_base.h"

namespace Velk {

/// A parabola that peaks "maxHeight" above the start, with "bulletSpeed" measured over the ground. Where no such arc
/// reaches the target, a straight line.
class BulletProjectile final : public BulletBase {
    struct Length2Point {
        float length;  ///< How far along the way the point lies.
        Engine::Vector3 point;
    };

    Progress SetUp(Shot& shot) override;
    Progress Advance(float time) override;
    std::string_view KindName() const override { return "projectile"; }

    // Both append to `movePoints_` and set `hitLength_`.
    void PlanArc(Engine::Vector3 start, float peakHeight, Engine::Vector3 target, float overshoot);
    void PlanLine(Engine::Vector3 start, Engine::Vector3 target, float overshoot);
    /// Nothing once the way is exhausted.
    std::optional<Engine::Vector3> GetPositionByLength(float length) const;

    Engine::Handle<Engine::Transform> bullet_;
    std::vector<Length2Point> movePoints_;
    float hitLength_ = 0, speed_ = 0;
};

}  // namespace Velk
