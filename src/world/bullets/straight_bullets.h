#pragma once

#include "world/bullets/bullet_base.h"

namespace Velk {

/// A flight of one bullet along the line from the start through the target.
class LineFlight : public BulletBase {
protected:
    /// False when no bullet could be had.
    bool SpawnOnLine(const Shot& shot);
    void PlaceAt(float distance) { bullet_->SetPosition(start_ + direction_ * distance); }

    Engine::Handle<Engine::Transform> bullet_;
    Engine::Vector3 start_, direction_;
    float hitLength_ = 0;
};

/// To the target, or "penetrateDist" past it, at "bulletSpeed".
class StraightFlight : public LineFlight {
protected:
    Progress SetUp(Shot& shot) override;
    Progress Advance(float time) override;
    std::string_view KindName() const override { return "common"; }

private:
    float endLength_ = 0, speed_ = 0;
};

/// A bullet that flies straight to its target.
class BulletCommon final : public StraightFlight {};

/// Starts at a random point that lies "radius" from the given start.
class BulletRandomStart final : public StraightFlight {
    Progress SetUp(Shot& shot) override;
};

/// Out at "emitSpeed", and back at "returnSpeed" until it is "returnDist" from the start. One that penetrates hits on
/// both ways.
class BulletLinearReturn final : public LineFlight {
    Progress SetUp(Shot& shot) override;
    Progress Advance(float time) override;
    std::string_view KindName() const override { return "linearReturn"; }

    int hitCount_ = 1;
    float farthestLength_ = 0, returnLength_ = 0;
    float emitSpeed_ = 0, returnSpeed_ = 0;
    bool turnDue_ = false;
};

}  // namespace Velk
