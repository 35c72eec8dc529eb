/*
 * Registers the geometry helpers and two mesh queries as static script classes. Most entries point
 * straight at GeometryUtil, while small adapters reshape arguments and results where scripts need
 * another form, mainly turning vectors into three separate numbers. Some names are registered
 * twice with different parameters, such as GetSize with an axis for one side and without it for
 * both.
 */
#include "core/geometry/bindings.h"

#include "core/geometry/geometry_util.h"
#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas.h"

using namespace Engine;
using Framework::GeometryUtil;

namespace {

std::tuple<float, float, float> Spread(Vector3 v) {
    return {v.x, v.y, v.z};
}

// The camera's method is a template argument, so each conversion becomes an ordinary function
// whose address can be registered like the others.
template <Vector3 (Camera::*kConvert)(Vector3) const>
auto ConvertNumbers(const Camera& camera, float x, float y, float z) {
    return Spread((camera.*kConvert)({x, y, z}));
}

// Corners after the third are ignored. Their order decides the side the normal points to: (1,0,0),
// (0,1,0), (0,0,0) gives (0,0,1), and swapping the first two gives (0,0,-1).
Vector3 NormalOfCorners(const std::vector<Vector3>& corners) {
    if (corners.size() < 3) throw Error("expected 3 corners, got {}", corners.size());
    return GeometryUtil::GetSurfaceNormalVec(corners[0], corners[1], corners[2]);
}

// The bounds are those of the shared mesh itself, before the object's transform, so a caller that
// wants the object's scale must apply it.
Bounds MeshBoundsOf(const SceneObject& object) {
    const auto* filter = object.GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) throw Error("'{}' has no mesh", object.Name());
    return filter->SharedMesh()->bounds;
}

}  // namespace

void Bindings::Geometry(Registry& registry) {
    // SetWidth and SetHeight fix the axis at 0 and 1, while SetSize leaves it to the script.
    // GetMeshBoundSize applies the local scale only: a mesh 2 wide at local scale 3 reports 6,
    // whatever the scale of its parents. GetMeshBoundCenter stays in the mesh's own space.
    registry.StaticClass("Framework.GeometryUtil")
        .Static("IsFloatEqual", &GeometryUtil::IsFloatEqual)
        .Static("IsPosEqual", &GeometryUtil::IsPosEqual)
        .Static("SubstractAngle", &GeometryUtil::SubstractAngle)
        .Static("AddAngle", &GeometryUtil::AddAngle)
        .Static("GetSurfaceNormalVec", &GeometryUtil::GetSurfaceNormalVec)
        .Static("GetSurfaceNormalVec", &NormalOfCorners)
        .Static("CalculateAngleOfXAxis", &GeometryUtil::CalculateAngleOfXAxis)
        .Static("GetViewHeight", &GeometryUtil::GetViewHeight)
        .Static("GetViewWith", &GeometryUtil::GetViewWith)
        .Static("ChangeVector2", &GeometryUtil::ChangeVector2)
        .Static("ChangeVector3", &GeometryUtil::ChangeVector3)
        .Static("ScreenTo3DWorldPoint", &GeometryUtil::ScreenTo3DWorldPoint)
        .Static("WorldTo2DCameraPoint", &GeometryUtil::WorldTo2DCameraPoint)
        .Static("GetWidth", &GeometryUtil::GetWidth)
        .Static("GetHeight", &GeometryUtil::GetHeight)
        .Static("GetSize", &GeometryUtil::GetSize)
        .Static("GetSize", [](const RectTransform& rect) { return rect.LocalRect().Size(); })
        .Static("SetWidth", [](RectTransform& rect, float width) { rect.SetSize(0, width); })
        .Static("SetHeight", [](RectTransform& rect, float height) { rect.SetSize(1, height); })
        .Static("SetSize", [](RectTransform& rect, int axis, float size) { rect.SetSize(axis, size); })
        .Static("SetAnchorPosX", &GeometryUtil::SetAnchorPosX)
        .Static("SetAnchorPosY", &GeometryUtil::SetAnchorPosY)
        .Static("RectContainsScreenPoint", &GeometryUtil::RectContainsScreenPoint)
        .Static("LocalToCanvasPos", &GeometryUtil::LocalToCanvasPos)
        .Static("LocalToScreenPos", &GeometryUtil::LocalToScreenPos)
        .Static("ScreenToLocalPos", &GeometryUtil::ScreenToLocalPos)
        .Static("WorldToScreenPoint", &ConvertNumbers<&Camera::WorldToScreenPoint>)
        .Static("WorldToViewportPoint", &ConvertNumbers<&Camera::WorldToViewportPoint>)
        .Static("ViewportToWorldPoint", &ConvertNumbers<&Camera::ViewportToWorldPoint>)
        .Static("ScreenToWorldPoint", &ConvertNumbers<&Camera::ScreenToWorldPoint>)
        .Static("ScreenPointToWorldPointInRectangle", &GeometryUtil::ScreenPointToWorldPointInRectangle)
        .Static("ScreenPointToLocalPointInRectangle", &GeometryUtil::ScreenPointToLocalPointInRectangle);

    /// The sizes of an object's meshes.
    registry.StaticClass("Velk.MeshUtil")
        .Static(
            "GetMeshBoundSize",
            [](const SceneObject& go) { return Spread(Scale(MeshBoundsOf(go).size, go.GetTransform().LocalScale())); })
        .Static("GetMeshBoundCenter", [](const SceneObject& go) { return Spread(MeshBoundsOf(go).center); });
}
