#pragma once

#include <tuple>

#include "platform/ui/rects/rect_transform.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Framework {

/// Comparisons, angles, and conversions between the world, the screen and the UI. Coordinates come and go as separate
/// numbers where scripts call often, so that a call makes no vector. A nil UI camera stands for an overlay canvas.
class GeometryUtil {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;
    using Camera = Engine::Camera;
    using Canvas = Engine::Canvas;
    using RectTransform = Engine::RectTransform;
    /// Whether the view ray met the plane, and where; zeros if not.
    using Meeting = std::tuple<bool, float, float, float>;

    static constexpr float epsilon = 0.01f;

    static bool IsFloatEqual(float a, float b) { return std::abs(a - b) < epsilon; }
    static bool IsPosEqual(Vector3 a, Vector3 b) {
        return IsFloatEqual(a.x, b.x) && IsFloatEqual(a.y, b.y) && IsFloatEqual(a.z, b.z);
    }

    /// Both wrap into 0 to 360 degrees.
    static float AddAngle(float a, float b) { return Engine::Math::Repeat(a + b, 360); }
    static float SubstractAngle(float a, float b) { return Engine::Math::Repeat(a - b, 360); }
    /// The acute angle to the x axis in the xy plane; 90 for points that coincide there.
    static float CalculateAngleOfXAxis(Vector3 from, Vector3 to);
    static Vector3 GetSurfaceNormalVec(Vector3 a, Vector3 b, Vector3 c) { return Normalized(Cross(a - c, b - c)); }

    /// A copy with one component replaced; raises for an axis that the vector lacks.
    static Vector2 ChangeVector2(Vector2 v, int direction, float newValue);
    static Vector3 ChangeVector3(Vector3 v, int direction, float newValue);

    /// The size of the camera's view at a distance.
    static float GetViewHeight(float z, const Camera& camera);
    static float GetViewWith(float z, const Camera& camera);

    static float GetWidth(const RectTransform& rect) { return rect.LocalRect().width; }
    static float GetHeight(const RectTransform& rect) { return rect.LocalRect().height; }
    /// 0 for an axis other than 0 and 1.
    static float GetSize(const RectTransform& rect, int axis) {
        return axis == 0 || axis == 1 ? rect.LocalRect().Size()[axis] : 0;
    }
    static void SetAnchorPosX(RectTransform& rect, float x) {
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
    static void SetAnchorPosY(RectTransform& rect, float y) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    }

    /// The world point under a screen point, as deep as the reference point.
    static Vector3 ScreenTo3DWorldPoint(float sx, float sy, const Camera& worldCamera, float refx, float refy,
                                        float refz);
    /// Where a world point, moved by an offset in pixels, shows on a plane of the UI: the place for a name plate.
    static Meeting WorldTo2DCameraPoint(float wx, float wy, float wz, const Camera& worldCamera,
                                        const RectTransform& planeOfUI, const Camera* uiCamera, float offsetx,
                                        float offsety, float offsetz);
    static Meeting ScreenPointToWorldPointInRectangle(const RectTransform& planeOfUI, float sx, float sy,
                                                      const Camera* camera);
    static std::tuple<bool, float, float> ScreenPointToLocalPointInRectangle(const RectTransform& planeOfUI, float sx,
                                                                             float sy, const Camera* camera);
    static Vector2 ScreenToLocalPos(float x, float y, const RectTransform& rect, const Camera* uiCamera);

    /// An element's pivot on the screen, and in the canvas's own rectangle.
    static Vector2 LocalToScreenPos(const RectTransform& rect, const Canvas& canvas);
    static Vector2 LocalToCanvasPos(const RectTransform& rect, const Canvas& canvas);

    /// On an overlay canvas the element's rotation is left out.
    static bool RectContainsScreenPoint(Vector3 point, const Canvas& canvas, const RectTransform& rect,
                                        const Camera* camera);
};

}  // namespace Framework
