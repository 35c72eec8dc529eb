/*
 * Renders small scenes of coloured primitives and reads pixels back to check a planar mirror and a
 * control that dissolves walls between the camera and a target. Both effects act while frames run,
 * so a test changes the scene, calls RunFrames and then looks at the picture or the materials. Red
 * marks what should come into sight, green what covers it or must stay out, and blue the empty
 * background.
 */
#include "media/bindings.h"
#include "media/effects/reflection.h"
#include "media/effects/transparent_control.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/picture.h"

namespace {

using namespace Engine;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

struct ViewEffectsTest : Testing::ClientTest {
    ViewEffectsTest() : ClientTest(Bindings::Media, Testing::ScreenOf(128, 128)) {
        camera.backgroundColor = kBlue;
        camera.GetTransform().SetPosition({0, 4, -8});
        camera.GetTransform().LookAt({0, 1, 0});
    }

    // The object gets a material of its own before it is coloured, because SetMainColor writes to
    // whatever material the renderer holds, and another primitive could share that one.
    static Renderer& Add(Primitive shape, Vector3 position, Color color, const char* shader = "Unlit") {
        Renderer& renderer = *CreatePrimitive(shape).GetComponent<Renderer>();
        renderer.GetTransform().SetPosition(position);
        renderer.SetOwnMaterial(&Create<Material>(shader));
        renderer.SharedMaterial()->SetMainColor(color);
        return renderer;
    }

    Velk::Reflection& AddMirror(Vector3 position) {
        Renderer& panel = Add(Primitive::Plane, position, Color::white, "Lit/Reflective");
        panel.SharedMaterial()->SetFloat("_Reflectivity", 1);
        auto& mirror = panel.GetSceneObject().AddComponent<Velk::Reflection>();
        mirror.mainCamera = camera;
        mirror.panel = panel.GetTransform();
        mirror.cullingMask = {"Default"};
        return mirror;
    }

    static Renderer& AddWall(Vector3 position) {
        Renderer& wall = Add(Primitive::Cube, position, kGreen);
        wall.GetSceneObject().GetOrAddComponent<BoxCollider>();
        wall.GetSceneObject().SetLayer(Layers::Get().NameToLayer("OcclusionTran"));
        return wall;
    }

    Velk::TransparentControl& KeepInSight(Renderer& target) {
        auto& control = camera.GetSceneObject().AddComponent<Velk::TransparentControl>();
        control.targetObject = target.GetTransform();
        control.height = 0;
        return control;
    }

    // Judges the last frame that was run, since it draws none itself.
    testing::AssertionResult Shows(Vector3 place, Color color) {
        const Vector3 pixel = camera.WorldToScreenPoint(place);
        return Picture().Shows(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y), color);
    }

    // Initialised after the ClientTest base and before the constructor's body, which already
    // places and aims it.
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
};

TEST_F(ViewEffectsTest, AFloorMirrorsWhatIsAboveItAndNothingBelow) {
    Velk::Reflection& mirror = AddMirror({0, 1, 0});
    Add(Primitive::Cube, {-1.5f, 2.5f, 1}, kRed);
    Add(Primitive::Cube, {1.5f, 0.2f, 1}, kGreen);
    // The mirror lies at y = 1, so the red cube at y = 2.5 must appear at 2 * 1 - 2.5 = -0.5. The
    // green cube spans y from -0.3 to 0.7, wholly below the mirror. The second pass moves the
    // camera from (0, 4, -8) to (3, 7, -8), and the reflection must follow.
    for (const float x : {0.0f, 3.0f}) {
        camera.GetTransform().SetPosition({x, 4 + x, -8});
        camera.GetTransform().LookAt({0, 1, 0});
        RunFrames(3);
        EXPECT_TRUE(Shows({-1.5f, -0.5f, 1}, kRed));
        EXPECT_EQ(Picture().Count(kGreen), 0);
    }

    // Destroying the mirror leaves its object and renderer, so this material can still be asked
    // whether the reflection was taken off it.
    const Material& material = *mirror.GetComponent<Renderer>()->SharedMaterial();
    Destroy(&mirror);
    RunFrames(2);
    EXPECT_EQ(material.GetTexture("_RefTexture"), nullptr);
    EXPECT_EQ(SceneObject::Find("refCamera"), nullptr);
}

TEST_F(ViewEffectsTest, AMirrorWhoseCameraOrPictureIsDestroyedMakesThemAgain) {
    // It showed its last picture, or none, for good; and where its camera alone went, it left the camera's object
    // behind for good.
    Velk::Reflection& mirror = AddMirror({0, 1, 0});
    Renderer& cube = Add(Primitive::Cube, {-1.5f, 2.5f, 1}, kRed);
    SetGlobal("mirror", mirror);
    RunFrames(2);
    const char* const destroyers[] = {
        "Engine.Object.Destroy(Engine.SceneObject.Find('refCamera'))",
        "Engine.Object.Destroy(Engine.SceneObject.Find('refCamera'):GetComponent(Engine.Camera))",
        "Engine.Object.Destroy(mirror:GetComponent(Engine.Renderer).sharedMaterial:GetTexture('_RefTexture'))"};
    // The cube starts at x = -1.5 and changes sides in each round: 1.5, -1.5, 1.5. A picture left
    // from the round before would show red on the wrong side.
    for (float x = 1.5f; const char* destroy : destroyers) {
        Lua(destroy);
        RunFrames();
        cube.GetTransform().SetPosition({x, 2.5f, 1});
        RunFrames(3);
        EXPECT_TRUE(Shows({x, -0.5f, 1}, kRed)) << destroy;
        x = -x;
    }
    Lua("Engine.Object.Destroy(mirror) wait() equal(Engine.SceneObject.Find('refCamera'), nil)");
}

// A mirror whose panel has no material shows nothing, and makes no new picture at each draw to give none.
TEST_F(ViewEffectsTest, AMirrorWithoutAMaterialKeepsItsPicture) {
    Velk::Reflection& mirror = AddMirror({0, 1, 0});
    mirror.panel = SceneObject::New("point").GetTransform();
    RunFrames();
    const Camera& refCamera = *SceneObject::Find("refCamera")->GetComponent<Camera>();
    const Handle<RenderTexture> picture = refCamera.targetTexture;
    RunFrames(2);
    // A handle turns false once its object is destroyed, so the texture must be alive as well as
    // the same.
    EXPECT_TRUE(picture && refCamera.targetTexture == picture);
}

// The upper mirror is turned over to face the lower one, so each is in the other's view and the
// frames must still finish. The cube at y = 1.5 is reflected at y = 0, hence -1.5.
TEST_F(ViewEffectsTest, MirrorsMayFaceEachOther) {
    AddMirror({0, 0, 0});
    AddMirror({0, 5, 0}).GetTransform().SetEulerAngles({180, 0, 0});
    Add(Primitive::Cube, {0, 1.5f, 0}, kRed);
    RunFrames(2);
    EXPECT_TRUE(Shows({0, -1.5f, 0}, kRed));
}

TEST_F(ViewEffectsTest, AWallDissolvesWhileItHidesTheTarget) {
    // The wall stands halfway along the line from the camera at (0, 4, -8) to the target at (0, 1,
    // 0).
    const Vector3 target{0, 1, 0}, between{0, 2.5f, -4};
    auto& control = KeepInSight(Add(Primitive::Cube, target, kRed));
    Renderer& wall = AddWall(between);
    const Material* own = wall.SharedMaterial();

    RunFrames(2);
    EXPECT_TRUE(Shows(target, kRed));
    // While dissolved, the wall wears a copy of its material. The handle shows later that the copy
    // is destroyed once the wall has its own back.
    const Handle<Material> copy = wall.SharedMaterial();

    control.height = 5;
    RunFrames();
    EXPECT_TRUE(Shows(target, kGreen));
    EXPECT_EQ(wall.OwnMaterial(), own);
    EXPECT_FALSE(copy);

    control.height = 0;
    control.dissolveThreshold = 0.4f;
    RunFrames(2);
    // Counted before the wall goes, then compared with the cube in full view: some red must show
    // through the holes, but not all of it.
    const int throughHoles = Picture().Count(kRed);
    Destroy(&wall.GetSceneObject());
    RunFrames(2);
    EXPECT_GT(throughHoles, 0);
    EXPECT_LT(throughHoles, Picture().Count(kRed));
}

TEST_F(ViewEffectsTest, AWallThatHidesTwoTargetsReturnsWhenItHidesNeither) {
    const Vector3 target{0, 1, 0};
    auto& first = KeepInSight(Add(Primitive::Cube, target, kRed));
    auto& second = KeepInSight(Add(Primitive::Cube, target, kRed));
    const Renderer& wall = AddWall({0, 2.5f, -4});
    const Material* own = wall.SharedMaterial();
    RunFrames(2);

    // The first control lets go of the wall here, but the second still needs it dissolved, so it
    // must not return yet.
    first.height = 5;
    RunFrames(2);
    EXPECT_TRUE(Shows(target, kRed));

    Destroy(&second);
    RunFrames(2);
    EXPECT_TRUE(Shows(target, kGreen));
    EXPECT_EQ(wall.SharedMaterial(), own);
}

}  // namespace
