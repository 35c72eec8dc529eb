/*
 * The tests call the Lua helpers that find, add, destroy, place and tint scene objects, and
 * compare what comes back. They share a small tree that the fixture builds: root, its child A, and
 * A's child B, which is inactive. Its names are Lua globals, so a later chunk of a test sees what
 * an earlier one changed.
 */
#include "core/core_test.h"
#include "core/scene/extension_methods.h"
#include "platform/render/material.h"

namespace Framework {
namespace {

using namespace Engine;

struct SceneHelpers : Testing::CoreTest {
    SceneHelpers() {
        Lua(R"lua(
            Util = Framework.SceneObjectUtil
            root = Engine.SceneObject.New("Root")
            a = Util.AddNewChildToParent(root, "A")
            b = Util.AddNewChildToParent(a, "B")
            b:SetActive(false)
        )lua");
    }
};

TEST_F(SceneHelpers, FindsByNameOrPathAndLogsOnlyAnAbsentRoot) {
    // FindChild matches a direct child by name, so "B" and "A/B" give nil and the list equals {a};
    // FindOffspring takes the path. ClearChildren empties root at once, though A stays readable
    // until the frame ends.
    Lua(R"lua(
        equal({Util.FindChild(root, "A"), Util.FindChild(root, "B"), Util.FindChild(root, "A/B")}, {a})
        equal(Util.FindOffspring(root, "A/B"), b)
        local added = Util.AddComponentOnce(b, Velk.DontDestroyOnLoad)
        equal(Util.AddComponentOnce(b, Velk.DontDestroyOnLoad), added)
        equal(Util.FindOffspringComponent(root, Velk.DontDestroyOnLoad, "A/B"), added)
        fails("not a component", Util.AddComponentOnce, b, Framework.LayerUtil)

        Util.ClearChildren(root)
        equal(Util.GetChildren(root), {})
        equal(a.name, "A")
        wait()
        equal({Util.FindChild(a, "B"), Util.AddComponentOnce(a, Velk.DontDestroyOnLoad), Util.Destroy(a)}, {})
    )lua");
    EXPECT_TRUE(TakeError("SceneObject FindChild root null:B@"));
}

TEST_F(SceneHelpers, BadValuesChangeNothing) {
    // Hanging root under its own descendant b would close a loop; the refusal comes before the
    // renaming, as root keeps its name.
    Lua(R"lua(
        Util.SetLayerRecursively(root, 8)
        fails("", Util.SetLayerRecursively, root, 32)
        fails("", Util.SetTagRecursively, root, "NoSuchTag")
        fails("", Util.AddChildToParent, b, root, "Renamed")
        equal({root.layer, b.layer, root.tag, root.name}, {8, 8, "Untagged", "Root"})
    )lua");
    auto& root = *SceneObject::Find("Root");
    Velk::SceneObjectExtensionMethods::SetLayer(root, 9);
    Lua("equal({root.layer, a.layer, b.layer}, {9, 9, 8})");

    using Velk::TransformExtensionMethods;
    // The search counts the object it starts from, so two objects now match; FindInChildren leaves
    // the start out.
    Lua("b.name = 'Root'");
    const auto named = TransformExtensionMethods::FindChildrenByName(root.GetTransform(), "Root");
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(TransformExtensionMethods::FindChildByName(root.GetTransform(), "Root"), named[0]);
    EXPECT_EQ(TransformExtensionMethods::FindInChildren(root.GetTransform(), "Root"), named[1]);
}

TEST_F(SceneHelpers, PosesAndMasksTravelAsNumbers) {
    // Root's forward along x turns local z into world x: A and its copy are offset by 2 each, so
    // the copy is at 10 + 2 + 2 = 14. In a mask an unknown name is left out, whereas the number -1
    // selects bit 31. The union ors its values: 3 | 6 = 7.
    Lua(R"lua(
        local Pose, Vector3 = Framework.TransformUtil, Engine.Vector3
        Pose.SetLocalPos(a.transform, 0, 0, 2)
        local copy = Util.AddTemplateChildToParent(a, a, "Copy")
        Pose.SetPos(root.transform, 10, 0, 0)
        Pose.SetForward(root.transform, 1, 0, 0)
        near(Vector3(Pose.GetPos(copy.transform)), Vector3(14, 0, 0))
        Pose.SetRotation(a.transform, 0, 0, 0, 1)
        near(Vector3(Pose.GetLocalRotation(a.transform)), Vector3(0, 270, 0))
        Pose.SetRotation(a.transform, 90, 0, 0)
        near(Vector3(Pose.GetForward(a.transform)), Vector3(0, -1, 0))

        local Layers = Framework.LayerUtil
        equal({Layers.GetLayerMask {0, 5, 32}, Layers.GetLayerMask {"UI", "?"}, Layers.GetLayerMask {-1}}, {0x21, 0x20, -2^31})
        equal({Layers.GetLayerMaskUnion {3, 6}, Layers.NameToLayer("?")}, {7, -1})
    )lua");
}

TEST_F(SceneHelpers, UiElementsLeaveAtOnceAndDieLater) {
    // Both objects leave root at once but are still alive after 0.2 seconds, and gone by 0.4.
    Lua(R"lua(
        root:AddComponent(Engine.RectTransform)
        local button = Util.AddNewChildToParent(root)
        local rect = button:AddComponent(Engine.RectTransform)
        Framework.TransformUtil.SetAnchoredPos(rect, 3, 4)
        equal({Framework.TransformUtil.GetAnchoredPos(rect)}, {3, 4})

        Util.Destroy(button)
        Util.ClearChildren(root)
        waitSeconds(0.2)
        equal({Util.GetChildren(root), button.activeSelf, a.activeSelf}, {{}, false, false})
        waitSeconds(0.2)
        for _, gone in ipairs {button, a} do fails("destroyed", Util.Reset, gone) end
    )lua");
}

TEST_F(SceneHelpers, RenderersAreHiddenTintedAndRidOfTweens) {
    Material& shared = Create<Material>("Lit");
    SetGlobal("shared", shared);
    // Tinting spares the shared material, whose green stays 1. Clearing with true takes the
    // ten-second tweens to their end value; the fourth, aimed at the inactive B's renderer, is not
    // reached.
    Lua(R"lua(
        local shown, inactive = a:AddComponent(Engine.MeshRenderer), b:AddComponent(Engine.MeshRenderer)
        shown.sharedMaterial, inactive.sharedMaterial = shared, shared
        root:AddComponent(Engine.MeshRenderer)
        Util.SetRendererMaterialColor(root, Engine.Color(1, 0, 0, 1))
        Util.SetVisible(root, false)
        equal({shown.enabled, inactive.enabled, inactive.material.color.g, shared.color.g}, {false, false, 0, 1})

        local reached = {}
        for i, target in ipairs {shown.material, shown, root.transform, inactive} do
            Engine.Tween.Start(0, 1, 10, function(value) reached[i] = value end):SetTarget(target)
        end
        Util.ClearAllTween(root, true)
        equal(reached, {1, 1, 1})
    )lua");
}

}  // namespace
}  // namespace Framework
