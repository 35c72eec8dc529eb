/*
 * Does the maths for angles and view sizes, and converts points between the world, the screen and
 * the UI. Conversions from the screen to a UI plane go through ScreenSpace, whose result may be
 * empty; the methods here turn that into a false flag with zeros, or into a zero vector.
 * WorldTo2DCameraPoint chains both directions, from the world camera to the screen and from there
 * to the plane through the UI camera.
 */
#include "core/geometry/geometry_util.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rects/screen_space.h"

namespace Framework {

using namespace Engine;

namespace {

template <class V>
V WithComponent(V v, int axis, int axes, float value) {
    // The caller gives the number of components, so index 2 works for a Vector3 and raises for a
    // Vector2.
    if (axis < 0 || axis >= axes) throw Error("the index {} is outside a vector of {}", axis, axes);
    v[axis] = value;
    return v;
}

}  // namespace

float GeometryUtil::CalculateAngleOfXAxis(Vector3 from, Vector3 to) {
    // The absolute value folds all directions into 0 to 90 degrees: from (0,0) to (-1,1) the
    // normalized x is about -0.707, which gives 45. The clamp keeps a rounding error above 1 from
    // making acos return NaN.
    return std::acos(Math::Clamp01(std::abs(Normalized(XY(to - from)).x))) * Math::kRad2Deg;
}

Vector2 GeometryUtil::ChangeVector2(Vector2 v, int direction, float newValue) {
    return WithComponent(v, direction, 2, newValue);
}

Vector3 GeometryUtil::ChangeVector3(Vector3 v, int direction, float newValue) {
    return WithComponent(v, direction, 3, newValue);
}

float GeometryUtil::GetViewHeight(float z, const Camera& camera) {
    // The tangent of half the angle gives half the height, hence the doubling: 60 degrees at
    // distance 10 gives 2 * 10 * tan(30), about 11.55.
    return 2 * std::abs(z) * std::tan(camera.fieldOfView / 2 * Math::kDeg2Rad);
}

float GeometryUtil::GetViewWith(float z, const Camera& camera) {
    return GetViewHeight(z, camera) * camera.Aspect();
}

Vector3 GeometryUtil::ScreenTo3DWorldPoint(float sx, float sy, const Camera& worldCamera, float refx, float refy,
                                           float refz) {
    const Transform& eye = worldCamera.GetTransform();
    // Depth is measured along the camera's forward axis, not in a straight line: a reference 4
    // ahead and 3 to the side has depth 4, not 5.
    return worldCamera.ScreenToWorldPoint({sx, sy, Dot(Vector3{refx, refy, refz} - eye.Position(), eye.Forward())});
}

auto GeometryUtil::WorldTo2DCameraPoint(float wx, float wy, float wz, const Camera& worldCamera,
                                        const RectTransform& planeOfUI, const Camera* uiCamera, float offsetx,
                                        float offsety, float) -> Meeting {
    const Vector3 screen = worldCamera.WorldToScreenPoint({wx, wy, wz});
    // The offset is added after the projection, so it stays the same number of pixels at any
    // distance.
    return ScreenPointToWorldPointInRectangle(planeOfUI, screen.x + offsetx, screen.y + offsety, uiCamera);
}

auto GeometryUtil::ScreenPointToWorldPointInRectangle(const RectTransform& planeOfUI, float sx, float sy,
                                                      const Camera* camera) -> Meeting {
    const auto point = ScreenSpace::ToWorldPoint(planeOfUI, {sx, sy}, camera);
    return point ? Meeting{true, point->x, point->y, point->z} : Meeting{};
}

std::tuple<bool, float, float> GeometryUtil::ScreenPointToLocalPointInRectangle(const RectTransform& planeOfUI,
                                                                                float sx, float sy,
                                                                                const Camera* camera) {
    const auto point = ScreenSpace::ToLocalPoint(planeOfUI, {sx, sy}, camera);
    return {point.has_value(), point ? point->x : 0, point ? point->y : 0};
}

Vector2 GeometryUtil::ScreenToLocalPos(float x, float y, const RectTransform& rect, const Camera* uiCamera) {
    // Zero can mean a miss or a real hit at the origin; ScreenPointToLocalPointInRectangle tells
    // them apart.
    return ScreenSpace::ToLocalPoint(rect, {x, y}, uiCamera).value_or(Vector2{});
}

Vector2 GeometryUtil::LocalToScreenPos(const RectTransform& rect, const Canvas& canvas) {
    return ScreenSpace::FromWorldPoint(rect.Position(), canvas.EventCamera());
}

Vector2 GeometryUtil::LocalToCanvasPos(const RectTransform& rect, const Canvas& canvas) {
    const Vector2 screen = LocalToScreenPos(rect, canvas);
    return ScreenToLocalPos(screen.x, screen.y, canvas.GetRectTransform(), canvas.WorldCamera());
}

bool GeometryUtil::RectContainsScreenPoint(Vector3 point, const Canvas& canvas, const RectTransform& rect,
                                           const Camera* camera) {
    if (canvas.GetRenderMode() != RenderMode::Overlay) return ScreenSpace::Contains(rect, XY(point), camera);
    // The overlay case needs no camera, as positions are compared with the point directly. With
    // the pivot at (100,50), a local minimum of (-20,-10) and scale 2, one corner lies at (60,30).
    const Vector2 pivot = XY(rect.Position()), scale = XY(rect.LossyScale());
    return Rect::FromCorners(pivot + Scale(rect.LocalRect().Min(), scale), pivot + Scale(rect.LocalRect().Max(), scale))
        .Contains(XY(point));
}

}  // namespace Framework
