#include "platform/physics/character_capsule.h"

#include <algorithm>

#include "platform/physics/bullet/physics_world.h"
#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Engine {
namespace {

constexpr float kGroundGap = 0.01f;
constexpr float kHarmlessOverlap = 0.0001f;
constexpr float kStuckOverlap = 0.01f;
constexpr int kMaxPushes = 6;
/// Bounds the cost of a move. One of more than 1,000 radii takes longer strides, and may pass through a thin wall.
constexpr int kMaxStrides = 2000;

/// One move of a capsule. It goes in strides too short to pass through anything, and after each is pushed out of
/// whatever it has sunk into: up out of the ground, so that it holds on slopes, and sideways out of walls.
class Walk {
public:
    Walk(const CharacterCapsule& capsule, const PhysicsWorld& world, const PlacedShape& start)
        : capsule_(capsule),
          world_(world),
          body_(start.Shape()),
          position_(start.Position()),
          minGroundNormalY_(std::fmax(std::cos(capsule.slopeLimit * Math::kDeg2Rad) - 0.001f, 0.05f)) {}

    /// Returns how far the capsule got.
    Vector3 Go(Vector3 motion) {
        const Vector3 start = position_;
        const int strides = std::clamp(Math::CeilToInt(Length(motion) / (body_.Shape().radius / 2)), 1, kMaxStrides);
        for (int i = 0; i < strides; ++i) {
            const Vector3 before = position_;
            Stride(motion / static_cast<float>(strides));
            if (Distance(position_, before) < kHarmlessOverlap) break;
        }
        return position_ - start;
    }

    bool IsGrounded() const { return grounded_; }

private:
    struct Push {
        Vector3 offset;
        float overlap = 0;
    };

    void Stride(Vector3 motion) {
        const Vector3 before = position_;
        feetBeforeStride_ = Feet();
        position_ += motion;
        const float overlap = PushOut();
        if (overlap <= kStuckOverlap) return;

        // Wedged in. Stay behind, unless it was as bad there: then this is the way out.
        const Vector3 wedged = std::exchange(position_, before);
        if (Probe().overlap > kStuckOverlap) position_ = wedged;
        grounded_ |= motion.y < 0;
    }

    /// Returns the overlap that is left.
    float PushOut() {
        for (int i = 0;; ++i) {
            const Push push = Probe();
            if (push.overlap <= kHarmlessOverlap || i == kMaxPushes) return push.overlap;
            position_ += push.offset;
        }
    }

    /// Looks at what the capsule touches, and finds the way out of the deepest overlap.
    Push Probe() {
        Push deepest;
        grounded_ = false;
        if (!body_.MoveTo(position_, {})) return deepest;
        const Bounds bounds = body_.WorldBounds();
        world_.VisitWithin({bounds.center, bounds.size + Vector3::one * kGroundGap}, [&](const ColliderProxy& proxy) {
            const Collider& other = proxy.Owner();
            if (other.IsTrigger() || other.GetTransform().IsChildOf(capsule_.GetTransform())) return;
            body_.FindProximities(proxy.Placed(), kGroundGap, [&](const Proximity& contact) {
                const std::optional<float> rise = RiseOnto(contact, proxy.Placed());
                grounded_ |= rise.has_value();
                if (-contact.gap <= deepest.overlap) return;
                deepest = {rise ? Vector3::up * *rise : OutOfWall(contact), -contact.gap};
            });
        });
        return deepest;
    }

    /// How far to rise to stand on the contact; nothing when it is neither ground nor a step.
    std::optional<float> RiseOnto(const Proximity& contact, const PlacedShape& other) const {
        if (contact.normal.y >= minGroundNormalY_) return -contact.gap / contact.normal.y;
        if (contact.normal.y < -0.01f) return std::nullopt;

        // Steps are measured from where the capsule stood, not from where the stride has sunk it.
        Vector3 above = contact.point - Normalized(Level(contact.normal)) * (2 * kGroundGap);
        above.y = feetBeforeStride_ + capsule_.stepOffset + kGroundGap;
        const std::optional<RayHit> tread = other.Raycast({above, -Vector3::up}, above.y - Feet() - kGroundGap);
        if (!tread || tread->normal.y < minGroundNormalY_) return std::nullopt;
        const float height = tread->point.y - Feet();
        return contact.normal.y > 0.01f ? std::min(height, -contact.gap / contact.normal.y) : height;
    }

    static Vector3 OutOfWall(const Proximity& contact) {
        // Along the normal, the capsule could be shoved up a slope that is too steep for it.
        const Vector3 way = contact.normal.y > 0 ? Level(contact.normal) : contact.normal;
        return way * (-contact.gap / std::max(SqrLength(way), 0.1f));
    }

    float Feet() const { return position_.y - body_.Shape().halfSpine - body_.Shape().radius; }
    static Vector3 Level(Vector3 v) { return {v.x, 0, v.z}; }

    const CharacterCapsule& capsule_;
    const PhysicsWorld& world_;
    PlacedShape body_;
    Vector3 position_;
    float minGroundNormalY_;
    float feetBeforeStride_ = 0;
    bool grounded_ = false;
};

}  // namespace

void CharacterCapsule::Move(Vector3 motion) {
    if (!IsFinite(motion)) throw Error("'{}' cannot move by a vector that is not finite", Name());
    const PhysicsWorld* world = PhysicsWorld::Current();
    const ColliderProxy* proxy = world ? world->ProxyOf(*this) : nullptr;
    if (!proxy) return;

    Walk walk(*this, *world, proxy->Placed());
    const Vector3 moved = walk.Go(motion);
    grounded_ = walk.IsGrounded() && motion.y <= 0;
    velocity_ = Time::DeltaTime() > 0 ? moved / Time::DeltaTime() : Vector3::zero;
    GetTransform().SetPosition(GetTransform().Position() + moved);
}

}  // namespace Engine
