#pragma once

#include "world/bullets/bullet_base.h"

namespace Velk {

/// Sorts the targets seen from `start` from left to right.
void SortShootEnds(Engine::Vector3 start, std::vector<Engine::Vector3>& targets);

/// A fan with one bullet for each target, which all arrive together and count as one hit. "bulletSpeed" is that of the
/// middle one. With "isStaticAngle", the others fly "angle" degrees apart instead of at their targets.
class BulletScatter final : public BulletBase {
    struct Pellet {
        Engine::Handle<Engine::Transform> bullet;
        Engine::Vector3 step;  ///< Its way for each unit that the middle one covers.
    };

    /// Sorts the shot's targets from left to right.
    Progress SetUp(Shot& shot) override;
    Progress Advance(float time) override;
    std::string_view KindName() const override { return "scatter"; }
    std::string DescribeTargets(const Shot& shot) const override { return std::to_string(shot.targets.size()); }

    std::vector<Pellet> pellets_;
    Engine::Vector3 start_;
    float hitLength_ = 0, endLength_ = 0, speed_ = 0;
};

}  // namespace Velk
