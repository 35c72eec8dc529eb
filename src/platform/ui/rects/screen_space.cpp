/*
 * Converts between screen points and points on a UI rectangle. ToWorldPoint meets the rectangle's
 * plane with the view ray, ToLocalPoint takes that hit into local coordinates, and Contains tests
 * it against the local rectangle. A miss is passed along as an empty optional and becomes false in
 * Contains.
 */
#include "platform/ui/rects/screen_space.h"

#include "platform/render/camera.h"

namespace Engine::ScreenSpace {

namespace {

constexpr float kOverlayEyeZ = -100;
constexpr float kParallelSlope = 1e-6f;

}  // namespace

std::optional<Vector3> ToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{WithZ(screenPoint, kOverlayEyeZ)};
    const Vector3 normal = rect.Forward();
    const float slope = Dot(ray.direction, normal);
    // Written as a negation so that a slope that is not a number also counts as a miss.
    if (!(std::abs(slope) > kParallelSlope)) return std::nullopt;
    // For an overlay rectangle at z = 0 that faces along +z, the slope is 1 and the distance is (0
    // + 100) / 1 = 100.
    const float distance = Dot(rect.Position() - ray.origin, normal) / slope;
    if (!(distance >= 0)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> ToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector3> world = ToWorldPoint(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    const Vector2 local = XY(rect.InverseTransformPoint(*world));
    return IsFinite(local) ? std::optional(local) : std::nullopt;
}

bool Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    // Every point maps to the pivot of a rectangle that is scaled to nothing.
    const Vector3 scale = rect.LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vector2> local = ToLocalPoint(rect, screenPoint, camera);
    return local && rect.LocalRect().Contains(*local);
}

Vector2 FromWorldPoint(Vector3 worldPoint, const Camera* camera) {
    return XY(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

}  // namespace Engine::ScreenSpace
