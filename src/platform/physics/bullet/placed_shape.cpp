/*
 * Holds one collider shape as a Bullet shape with a pose, and answers rays, sweeps and tests of
 * closeness against it. The constructor chooses the Bullet shape, and MoveTo sets the pose that
 * the other methods work from. Rays are solved in the shape's own space, while sweeps are first
 * trimmed to the stretch near the target and then cast by Bullet. Closeness goes through
 * ProximityProbe, which measures a convex shape against each nearby piece of the other, and
 * Overlaps is the same search with no gap allowed.
 */
#include "platform/physics/bullet/placed_shape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/ray_tests.h"

namespace Engine {
namespace {

using Found = std::function<void(const Proximity&)>;

/// Bullet rounds edges by this much; its default would show on small things.
constexpr float kEdgeRounding = 0.005f;

std::unique_ptr<btCollisionShape> MakeBox(Vector3 extents) {
    auto box = std::make_unique<btBoxShape>(ToBullet(extents));
    box->setMargin(std::min<float>(box->getMargin(), kEdgeRounding));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float halfSpine) {
    // Bullet's capsule height is the distance between the centres of its caps. With radius 0.5 and
    // half spine 0.5 it is given 1, and the whole capsule stands 2 high. Without a spine a sphere
    // does.
    if (halfSpine == 0) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, 2 * halfSpine);
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vector3>& corners) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kEdgeRounding);
    // `false` puts off the recalculation of the bounding box, which is then done once after the
    // last corner instead of at each one.
    for (const Vector3 corner : corners) hull->addPoint(ToBullet(corner), false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btTriangleMesh> MakeTriangles(const std::vector<Vector3>& corners) {
    auto mesh = std::make_unique<btTriangleMesh>();
    // Each three corners make a triangle, and an incomplete last group is left out: 7 corners give
    // two triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        mesh->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    return mesh;
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return Bounds::FromCorners(FromBullet(min), FromBullet(max));
}

/// The part of the ray's line within `padding` of the bounds.
RaySpan SpanNear(const Ray& ray, const Bounds& bounds, float padding) {
    // Moving the origin by the centre lets the test treat the box as centred on zero.
    return SpanInBox({ray.origin - bounds.center, ray.direction}, bounds.Extents() + Vector3::one * padding);
}

std::optional<RayHit> RayAgainstNative(const Ray& ray, btCollisionShape& shape) {
    // Bullet works in fractions of a segment, so the shorter the segment, the more exact the hit.
    const btTransform& origin = btTransform::getIdentity();
    // The padding gives a flat mesh, whose bounds may have no thickness, a stretch that the ray
    // can cross.
    const RaySpan span = SpanNear(ray, BoundsOf(shape, origin), 0.1f);
    // What lies behind the origin is cut off. If nothing is left after that, the ray misses or
    // points away.
    const float entry = std::max(span.entry, 0.0f);
    if (entry >= span.exit) return std::nullopt;

    const btTransform from = ToBullet(ray.GetPoint(entry), {}), to = ToBullet(ray.GetPoint(span.exit), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // Triangles count from their front side alone, so a ray that leaves a mesh from within passes
    // through.
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, &shape, origin, result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the trimmed segment, so it is mapped back to the ray: with entry 4, exit
    // 10 and fraction 0.5 the distance is 7.
    return RayHit{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                  Math::Lerp(entry, span.exit, result.m_closestHitFraction)};
}

/// Measures one convex shape against pieces that are given in another shape's space.
class ProximityProbe : public btTriangleCallback {
public:
    // pose_ is the convex shape as seen from the other, so the other's pieces can be used where
    // they are, and results go through toWorld_ at the end. The first shape must be convex, since
    // the cast does not check. The callback is held by reference and must outlive the probe.
    ProximityProbe(const PlacedShape& convex, const PlacedShape& other, float maxGap, const Found& found)
        : convex_(static_cast<btConvexShape&>(convex.Native())),
          toWorld_(ToBullet(other.Position(), other.Rotation())),
          pose_(toWorld_.inverseTimes(ToBullet(convex.Position(), convex.Rotation()))),
          maxGap_(maxGap),
          found_(found) {}

    void Measure(const btCollisionShape& other) {
        const Bounds reach = Reach();
        // A mesh hands over just the triangles whose boxes meet the reach, each through
        // processTriangle. A shape that is neither concave nor a box is measured whole.
        if (other.isConcave()) {
            const auto& mesh = static_cast<const btConcaveShape&>(other);
            mesh.processAllTriangles(this, ToBullet(reach.Min()), ToBullet(reach.Max()));
        } else if (other.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            MeasureBox(FromBullet(static_cast<const btBoxShape&>(other).getHalfExtentsWithMargin()), reach);
        } else {
            MeasurePiece(static_cast<const btConvexShape&>(other), {});
        }
    }

private:
    Bounds Reach() const {
        const Bounds bounds = BoundsOf(convex_, pose_);
        // The size grows by twice the gap, which is once on each side: 1 with a gap of 0.1 becomes
        // 1.2.
        return {bounds.center, bounds.size + Vector3::one * (2 * maxGap_)};
    }

    /// Only the part of the box near the shape is measured: against a whole landscape, floats give ragged normals.
    void MeasureBox(Vector3 extents, const Bounds& reach) {
        // The cuts are made a full diagonal beyond the reach, so that the nearest point falls on a
        // true face and not on a cut one. If the reach is 2 wide each way, its diagonal is about
        // 3.46, and a box of half extent 500 is cut to about 4.46 on each side of the reach's
        // centre.
        const Vector3 slack = Vector3::one * Length(reach.size);
        Vector3 min = reach.Min() - slack, max = reach.Max() + slack;
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::max(min[axis], -extents[axis]);
            max[axis] = std::min(max[axis], extents[axis]);
            // Nothing of the box is left along this axis, so it is too far away to matter.
            if (min[axis] >= max[axis]) return;
        }
        btBoxShape part(ToBullet((max - min) / 2));
        part.setMargin(std::min<float>(part.getMargin(), kEdgeRounding));
        // The cut part need not be centred on the box, so its own centre goes along as the offset.
        MeasurePiece(part, (min + max) / 2);
    }

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Without a margin, gaps are measured to the triangle itself and not to a rounded skin
        // around it.
        triangle.setMargin(0);
        MeasurePiece(triangle, {});
    }

    void MeasurePiece(const btConvexShape& piece, Vector3 offset) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = pose_;
        input.m_transformB = ToBullet(offset, {});
        btPointCollector nearest;
        btGjkPairDetector(&convex_, &piece, &simplex, &penetration).getClosestPoints(input, nearest, nullptr);
        // A negative distance is a depth of overlap and passes for any gap from 0 up. The negated
        // comparison also turns away NaN.
        if (!nearest.m_hasResult || !(nearest.m_distance <= maxGap_)) return;
        // The point lies on the other shape, and the normal points from there towards the convex
        // one. A normal is a direction, so it is turned but not shifted.
        found_({FromBullet(toWorld_ * nearest.m_pointInWorld),
                FromBullet(toWorld_.getBasis() * nearest.m_normalOnBInWorld), nearest.m_distance});
    }

    const btConvexShape& convex_;
    btTransform toWorld_, pose_;
    float maxGap_;
    const Found& found_;
};

}  // namespace

PlacedShape::PlacedShape(ColliderShape shape, bool convex) : shape_(std::move(shape)) {
    // Bullet keeps its own copy of a mesh.
    const std::vector<Vector3> corners = std::move(shape_.corners);
    if (shape_.kind == ColliderShape::Kind::Box) {
        native_ = MakeBox(shape_.extents);
    } else if (shape_.kind == ColliderShape::Kind::Capsule) {
        native_ = MakeCapsule(shape_.radius, shape_.halfSpine);
    } else if (convex) {
        native_ = MakeHull(corners);
    } else {
        // The Bullet shape refers to this triangle mesh without owning it, so triangles_ has to
        // live as long as native_.
        triangles_ = MakeTriangles(corners);
        native_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), false);
    }
}

PlacedShape::~PlacedShape() = default;

bool PlacedShape::MoveTo(Vector3 position, Quaternion rotation) {
    rotation = Normalized(rotation);
    // An infinite or NaN rotation makes the dot product infinite or NaN as well. On failure the
    // earlier pose stays as it was, and the caller has to heed the result.
    if (!IsWithinReach(position) || !std::isfinite(Dot(rotation, rotation))) return false;
    position_ = position;
    rotation_ = rotation;
    return true;
}

Bounds PlacedShape::WorldBounds() const {
    return BoundsOf(*native_, ToBullet(position_, rotation_));
}

std::optional<RayHit> PlacedShape::Raycast(const Ray& ray, float length) const {
    // Turning and shifting keep lengths, so a distance found in the shape's space holds in the
    // world too.
    const Ray local{Inverse(rotation_) * (ray.origin - position_), Inverse(rotation_) * ray.direction};
    std::optional<RayHit> hit;
    // Bullet's search for a hit on a convex shape stops about a centimetre short, so the simple ones are solved
    // exactly.
    switch (shape_.kind) {
        case ColliderShape::Kind::Box: hit = RayAgainstBox(local, shape_.extents); break;
        case ColliderShape::Kind::Capsule: hit = RayAgainstCapsule(local, shape_.radius, shape_.halfSpine); break;
        case ColliderShape::Kind::Triangles: hit = RayAgainstNative(local, *native_); break;
    }
    // The length is checked here because the tests above are not given it. The negation also drops
    // a NaN distance.
    if (!hit || !(hit->distance <= length)) return std::nullopt;
    return RayHit{ray.GetPoint(hit->distance), rotation_ * hit->normal, hit->distance};
}

std::optional<RayHit> PlacedShape::Sweep(const Ray& ray, float length, const PlacedShape& other) {
    // The sweep moves this shape to the ray's origin and leaves it there, keeping its rotation. A
    // shape that already overlaps at the start gives no hit, just as a miss does. This shape must
    // be convex, as the cast below takes that for granted.
    if (!MoveTo(ray.origin, rotation_) || Overlaps(other)) return std::nullopt;
    // The padding is the diagonal of the moving shape's bounds, because its edge can touch the
    // target well before its centre gets there.
    const RaySpan span = SpanNear(ray, other.WorldBounds(), Length(WorldBounds().size));
    // A span from 3 to 9 with length 5 leaves 3 to 5 to be cast; a target that begins beyond the
    // length leaves nothing.
    const float entry = std::max(span.entry, 0.0f), exit = std::min(span.exit, length);
    if (entry >= exit) return std::nullopt;

    const btTransform from = ToBullet(ray.GetPoint(entry), rotation_), to = ToBullet(ray.GetPoint(exit), rotation_);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject object;
    btCollisionWorld::objectQuerySingle(static_cast<btConvexShape*>(native_.get()), from, to, &object, &other.Native(),
                                        ToBullet(other.position_, other.rotation_), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                  Math::Lerp(entry, exit, result.m_closestHitFraction)};
}

void PlacedShape::FindProximities(const PlacedShape& other, float maxGap, const Found& found) const {
    if (native_->isConvex()) return ProximityProbe(*this, other, maxGap, found).Measure(other.Native());
    // Two bare meshes have no convex side to measure with, so nothing is reported and they do not
    // count as overlapping.
    if (!other.native_->isConvex()) return;
    // The roles are swapped, so each result is turned round: the point moves across the gap to the
    // other shape, and the normal is reversed. A point at height 0 with an upward normal and a gap
    // of 0.1 becomes one at 0.1 with a downward normal.
    other.FindProximities(*this, maxGap, [&](const Proximity& seen) {
        found({seen.point + seen.normal * seen.gap, -seen.normal, seen.gap});
    });
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    bool overlaps = false;
    // With a gap of 0, shapes that exactly touch count as overlapping.
    FindProximities(other, 0, [&](const Proximity&) { overlaps = true; });
    return overlaps;
}

}  // namespace Engine
