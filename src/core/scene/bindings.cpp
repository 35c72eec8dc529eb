/*
 * Registers the scene helpers that scripts call: two components, and static classes for scene
 * objects, transforms and layers. SceneHelpers is the way in and hands the registry to each
 * Declare function in turn. Scene object calls forward to SceneObjectUtil, while most transform
 * calls go through small templates that turn separate numbers into the vectors that the members
 * take, and back.
 */
#include "core/scene/bindings.h"

#include "core/scene/attach.h"
#include "core/scene/auto_destroy_duration.h"
#include "core/scene/dont_destroy_on_load.h"
#include "core/scene/scene_object_util.h"
#include "platform/binding/registry.h"
#include "platform/scene/layers.h"
#include "platform/ui/rects/rect_transform.h"

namespace Bindings {

using namespace Engine;
using Framework::SceneObjectUtil;

namespace {

void DeclareSceneObjectUtil(Registry& registry) {
    using Root = SceneObjectUtil::Root;
    // Only ClearAllTween has a default here: called with the root alone, it passes false for
    // complete.
    registry.StaticClass("Framework.SceneObjectUtil")
        .Static("Clone", &SceneObjectUtil::Clone)
        .Static("AddChildToParent", &SceneObjectUtil::AddChildToParent)
        .Static("AddNewChildToParent", &SceneObjectUtil::AddNewChildToParent)
        .Static("AddTemplateChildToParent", &SceneObjectUtil::AddTemplateChildToParent)
        .Static("ClearChildren", &SceneObjectUtil::ClearChildren)
        .Static("Destroy", &SceneObjectUtil::Destroy)
        .Static("Reset", &SceneObjectUtil::Reset)
        .Static(
            "AddComponentOnce",
            [](const Root& object, const ClassInfo& type) { return SceneObjectUtil::AddComponentOnce(object, type); })
        .Static("FindChild", &SceneObjectUtil::FindChild)
        .Static("FindOffspring", &SceneObjectUtil::FindOffspring)
        .Static("FindOffspringComponent",
                [](const Root& root, const ClassInfo& type, std::string_view path) {
                    return SceneObjectUtil::FindOffspringComponent(root, type, path);
                })
        .Static("GetChildren", &SceneObjectUtil::GetChildren)
        .Static("SetLayerRecursively", &SceneObjectUtil::SetLayerRecursively)
        .Static("SetTagRecursively", &SceneObjectUtil::SetTagRecursively)
        .Static("SetVisible", &SceneObjectUtil::SetVisible)
        .Static("SetRendererMaterialColor", &SceneObjectUtil::SetRendererMaterialColor)
        .Static("ClearAllTween", &SceneObjectUtil::ClearAllTween, Defaults(false));
}

// The member is a template argument, so each setter yields a plain function of its own, such as
// SetFromNumbers<&Transform::SetPosition>, with no state to carry.
template <void (Transform::*kSetter)(Vector3)>
void SetFromNumbers(Transform& transform, float x, float y, float z) {
    (transform.*kSetter)({x, y, z});
}

template <Vector3 (Transform::*kGetter)() const>
std::tuple<float, float, float> GetAsNumbers(Transform& transform) {
    // Read once, so that the three numbers come from the same vector.
    const Vector3 vector = (transform.*kGetter)();
    return {vector.x, vector.y, vector.z};
}

// Both numbers go in as one Vector2, so a script call makes a single setter call and never sets
// one coordinate alone.
template <void (RectTransform::*kSetter)(Vector2)>
void SetRectFromNumbers(RectTransform& rect, float x, float y) {
    (rect.*kSetter)({x, y});
}

// Separate from GetAsNumbers because that template is tied to Transform getters that return a
// Vector3.
std::pair<float, float> GetAnchoredPos(RectTransform& rect) {
    return {rect.AnchoredPosition().x, rect.AnchoredPosition().y};
}

// Separate numbers in and out, so that a script which moves things every frame makes no garbage. Moving a transform
// tells no one, so these call no scripts; a rectangle's anchors do tell its listeners.
void DeclareTransformUtil(Registry& registry) {
    /// A transform's position, rotation and scale read and set as plain numbers, which makes no garbage.
    registry.StaticClass("Framework.TransformUtil")
        .Static("SetPos", &SetFromNumbers<&Transform::SetPosition>)
        .CallsNoScripts()
        .Static("GetPos", &GetAsNumbers<&Transform::Position>)
        .CallsNoScripts()
        .Static("SetLocalPos", &SetFromNumbers<&Transform::SetLocalPosition>)
        .CallsNoScripts()
        .Static("GetLocalPos", &GetAsNumbers<&Transform::LocalPosition>)
        .CallsNoScripts()
        .Static("SetLocalScale", &SetFromNumbers<&Transform::SetLocalScale>)
        .CallsNoScripts()
        .Static("GetLocalScale", &GetAsNumbers<&Transform::LocalScale>)
        .CallsNoScripts()
        .Static("SetLocalRotation", &SetFromNumbers<&Transform::SetLocalEulerAngles>)
        .CallsNoScripts()
        .Static("GetLocalRotation", &GetAsNumbers<&Transform::LocalEulerAngles>)
        .CallsNoScripts()
        .Static("SetRotation", &SetFromNumbers<&Transform::SetEulerAngles>)
        .CallsNoScripts()
        .Static("SetRotation",
                [](Transform& transform, float x, float y, float z, float w) {
                    // SetRotation is registered twice: three numbers are Euler angles, while these
                    // four are a quaternion in the order x, y, z, w.
                    transform.SetRotation({x, y, z, w});
                })
        .CallsNoScripts()
        .Static("SetForward",
                [](Transform& transform, float x, float y, float z) {
                    // The direction is turned into a complete rotation, so any roll that the
                    // transform had is replaced as well.
                    transform.SetRotation(Quaternion::LookRotation({x, y, z}));
                })
        .CallsNoScripts()
        .Static("GetForward", &GetAsNumbers<&Transform::Forward>)
        .CallsNoScripts()
        .Static("SetAnchorMin", &SetRectFromNumbers<&RectTransform::SetAnchorMin>)
        .Static("SetAnchorMax", &SetRectFromNumbers<&RectTransform::SetAnchorMax>)
        .Static("SetAnchoredPos", &SetRectFromNumbers<&RectTransform::SetAnchoredPosition>)
        .Static("GetAnchoredPos", &GetAnchoredPos)
        .CallsNoScripts();
}

// The bitwise and brings each number, even a negative one, between 0 and kLayerCount - 1 before it
// becomes a bit. Duplicates add nothing, and an empty list gives 0.
int MaskOfLayers(const std::vector<int>& layers) {
    int mask = 0;
    for (const int layer : layers) mask |= LayerMask::Of(layer & (kLayerCount - 1)).bits;
    return mask;
}

// Masks 5 and 6 give 7, since a bit set in either one is kept. An empty list gives 0, which
// selects no layer.
int UnionOfMasks(const std::vector<int>& masks) {
    int all = 0;
    for (const int mask : masks) all |= mask;
    return all;
}

// GetLayerMask is registered for a list of names and for a list of numbers. Only the names are
// looked up in the Layers instance; MaskOfLayers works from the numbers alone.
void DeclareLayerUtil(Registry& registry) {
    /// Layer masks from the names and numbers of layers.
    registry.StaticClass("Framework.LayerUtil")
        .Static("GetLayerMask", [](const std::vector<std::string>& names) { return Layers::Get().MaskOf(names).bits; })
        .Static("GetLayerMask", &MaskOfLayers)
        .Static("GetLayerMaskUnion", &UnionOfMasks)
        .Static("NameToLayer", [](std::string_view name) { return Layers::Get().NameToLayer(name); });
}

}  // namespace

void SceneHelpers(Registry& registry) {
    // Has no members for scripts, because all its work happens in Awake.
    registry.Class<Velk::DontDestroyOnLoad, Component>("Velk.DontDestroyOnLoad");
    using Framework::AutoDestroyDuration;
    // Get adds the component if the object has none. Update compares the time with the field each
    // frame, so a script can still change Duration after attaching it, until the time runs out.
    registry.Class<AutoDestroyDuration, Component>("Framework.AutoDestroyDuration")
        .With(Framework::kGet)
        .Field("Duration", &AutoDestroyDuration::duration, kScriptsAndContent);
    DeclareSceneObjectUtil(registry);
    DeclareTransformUtil(registry);
    DeclareLayerUtil(registry);
}

}  // namespace Bindings
