/*
 * Drives two families of camera components, `Velk` and `Framework`, from Lua and checks where they
 * leave the main camera and what it draws. The fixture builds an eye, a hero and a box maker as
 * Lua globals; a test then adds components to the eye, runs frames, and compares the pose of
 * `view`, the fields of the components, or pixels of a `Picture`. C++ hands values to the scripts
 * through globals, and a Lua `local` ends with its own script, so whatever a later script needs
 * must be global or fetched again. Easing and callbacks need frames to pass, so the waits between
 * steps matter as much as the steps.
 */
#include <nlohmann/json.hpp>

#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/object_reader.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "world/bindings.h"

namespace {

using namespace Engine;
using Testing::Picture;

// Pure channels let a blended pixel be read as shares: {0.5, 0, 1} over the blue background is
// blue with half of red added.
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// `eye` is the main camera, which sees blue, and `view` is its transform.
struct CamerasTest : Testing::UiTest<Bindings::World> {
    // On a screen of 64 by 64, pixel (32, 32) lies at the middle, where the camera looks. `glass`
    // must be a global before a script calls `greenBox`, which recolours that one shared material
    // and gives it to each box it makes.
    CamerasTest() : UiTest(Testing::ScreenOf(64, 64)) {
        SetGlobal("glass", Create<Material>("Unlit/Transparent"));
        Lua(R"lua(
            V, Color, New, Destroy = Engine.Vector3, Engine.Color, Engine.SceneObject.New, Engine.Object.Destroy
            eye = New("Eye")
            eye.tag = "MainCamera"
            camera, view = eye:AddComponent(Engine.Camera), eye.transform
            camera.backgroundColor = Color(0, 0, 1)
            heroObject = New("Hero")
            hero = heroObject.transform

            function greenBox(position)
                local box = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
                box.transform.position = position
                box:AddComponent(Engine.BoxCollider)
                glass.color = Color(0, 1, 0)
                box:GetComponent(Engine.Renderer).sharedMaterial = glass
                return box
            end
        )lua");
    }

    /// Long enough for any easing to end.
    void Settle() { RunFrames(40, 0.2f); }

    /// A camera at rest, whether its pass runs or not, leaves `view` where it is: a frame that reads its pose, as
    /// drawing does, sees no move after the one before. Nothing else moves either, though the screen's canvas too
    /// places itself every frame, so whatever waits for a move, as physics does, has nothing to do.
    void ExpectRestingFrames() {
        // Both counters are read before the first frame, so a move in the very first one counts
        // too.
        const Transform& eyeTransform = *Eval<Transform*>("view");
        const uint32_t pose = eyeTransform.PoseVersion();
        const uint64_t moves = Transform::MoveCount();
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            // The pose is compared after each frame, so that a failure names the frame; the total
            // of moves in the scene needs comparing just once, after the loop.
            EXPECT_EQ(eyeTransform.PoseVersion(), pose) << "frame " << frame;
        }
        EXPECT_EQ(Transform::MoveCount(), moves);
    }

    /// `orbit` looks at the hero, tagged "Player", from behind `wall`, which fades.
    void AddOrbitBehindAWall() {
        // The camera comes to rest at z 7 and looks towards z 0, so a wall at z 4 stands in its
        // way. Tests move the wall to z -2 to put it beyond the hero. `wall` and `orbit` are
        // globals because later scripts change them.
        Lua(R"lua(
            wall = greenBox(V(0, 0, 4))
            heroObject.tag, hero.position = "Player", V(0, -9, 0)
            eye:AddComponent(Velk.SimpleRpgCameraModifier)
            orbit = eye:AddComponent(Velk.SimpleRpgCamera)
            orbit.targetTag, orbit.originRotation, orbit.collisionAlphaLayers = "Player", Engine.Vector2(0, 180), 1
        )lua");
    }

    /// Instantiates a template as the global `rig`. Every asset in it is a red texture.
    void AddRig(const char* json) {
        // One pixel is enough: the texture has the same colour wherever it is sampled, so tests
        // can check whichever pixel they like.
        auto& red = Create<Texture2D>(1, 1);
        red.SetPixel(0, 0, kRed);
        red.Apply();
        // The callback ignores what it is asked for, so an asset's name in the JSON is a mere
        // label, and a template may name assets just where a texture fits. Objects in the JSON
        // refer to one another by name within the template.
        SetGlobal("rig", Instantiate(ReadTemplate(nlohmann::json::parse(json), [&](auto&&...) { return &red; })));
    }
};

// Once a shake has ended, the framework's camera goes on placing itself every frame, and the game's rests; neither
// moves a camera that is where it should be.
TEST_F(CamerasTest, TheFamiliesEaseToOppositeSidesAndOnlyTheGamesRestsAfterAShake) {
    // `side` is the sign of the camera's horizontal offset from its focus, which is opposite in
    // the two families. `keepsPlacing` tells whether the component still writes the pose after a
    // shake.
    const struct {
        const char* family;
        float side;
        bool keepsPlacing;
    } cases[] = {{"Velk", 1, false}, {"Framework", -1, true}};
    // Both cases use the same eye, one after the other. The script at the end of the loop destroys
    // `follow`, as two followers on one camera would both place it.
    for (const auto& [family, side, keepsPlacing] : cases) {
        SCOPED_TRACE(family);
        SetGlobal("family", std::string(family));
        SetGlobal("side", side);
        SetGlobal("keepsPlacing", keepsPlacing);
        // After ten short frames the distance must be strictly between 1 and 9 on its way to 10,
        // which shows that the camera eases and does not jump. `follow` stays global for the
        // scripts below.
        Lua(R"lua(
            follow = eye:AddComponent(_G[family].CameraMmoFollow)
            local to = _G[family].CameraFollowArg.New()
            to.yawAngle, to.pitchAngle, to.dist, to.fov = 30, 60, 10, 40
            to:SetFocusPos(1, 2, 3)
            follow.toArg:Copy(to)
            wait(10)
            assert(follow.curArg.dist > 1 and follow.curArg.dist < 9)
        )lua");
        // Forty frames of 0.2 make 8 seconds, after which the remaining error must be within the
        // tolerance of 0.03.
        Settle();
        // Pitch counts from the vertical: at 60 degrees and distance 10 the height is 2 + 10 * cos
        // 60 = 7 and the horizontal reach 10 * sin 60 = 8.660. Yaw 30 splits that into 4.330 along
        // x and 7.5 along z. ApplyDirectly removes the rest of the easing before the shake, so
        // that offsets can be measured to 0.001. The first swing has length 1 along the camera's
        // right, either way; the next is -0.5 times it, so each swing turns round and is halved.
        Lua(R"lua(
            pose = V(1 + side * 4.330, 7, 3 + side * 7.5)
            near(view.position, pose, 0.03)
            near(view.position + view.forward * 10, V(1, 2, 3), 0.03)
            near(camera.fieldOfView, 40, 0.01)

            follow:ApplyDirectly()
            follow.shaker:Shake(0.1, 1, Framework.ShakeMode.Horizonal, 0.5)
            wait()
            local first = view.position - pose
            near(math.abs(V.Dot(first, view.right)), 1, 0.001)
            wait()
            near(view.position - pose, first * -0.5, 0.001)
            wait(6)
            near(view.position, pose, 0.001)
            equal(follow.shaker:isShaking(), keepsPlacing)
        )lua");
        // This must run while `follow` is alive and its shake is over, since it is the resting
        // component that must not move the view.
        ExpectRestingFrames();
        // Moving the view away shows which family still writes the pose: one brings it back in a
        // frame, the other leaves it at the origin. Clear does not change what isShaking answers
        // here, so the framework's shaker still says true after it.
        Lua(R"lua(
            view.position = V(0, 0, 0)
            wait()
            near(view.position, keepsPlacing and pose or V(0, 0, 0), 0.001)
            follow.shaker:Clear()
            equal(follow.shaker:isShaking(), keepsPlacing)
            Destroy(follow)
        )lua");
    }
}

// In Lua 0 / 0 gives a NaN, and arithmetic on a NaN gives a NaN again. An easing that once took
// one in as its current value could therefore never leave it by blending towards a good target.
TEST_F(CamerasTest, ANumberThatIsNotFiniteNeverSticksInAFollowCamera) {
    for (const auto& [family, side] : {std::pair{"Velk", 1}, {"Framework", -1}}) {
        SCOPED_TRACE(family);
        SetGlobal("family", std::string(family));
        SetGlobal("side", side);
        // Bad targets are passed over, even by ApplyDirectly, so the current values stay 30, 10
        // and 1. A NaN written straight into `cur` must heal by itself: after 8 seconds pitch is
        // 60 again, and with yaw 0 the whole reach of 8.660 goes along z. The last wait lets the
        // destroyed component go before the next family is added.
        Lua(R"lua(
            local follow = eye:AddComponent(_G[family].CameraMmoFollow)
            local to, cur = follow.toArg, follow.curArg
            to.yawAngle, to.pitchAngle, to.dist, to.fov = 30, 60, 10, 40
            to:SetFocusPos(1, 2, 3)
            follow:ApplyDirectly()
            to.yawAngle, to.dist, to.focusPos = 0 / 0, math.huge, V(0 / 0, 0, 0)
            wait(3)
            follow:ApplyDirectly()
            equal({cur.yawAngle, cur.dist, cur.focusPos.x}, {30, 10, 1})

            cur.pitchAngle = 0 / 0
            to.yawAngle, to.dist = 0, 10
            to:SetFocusPos(1, 2, 3)
            waitSeconds(8)
            near(view.position, V(1, 7, 3 + side * 8.660), 0.03)

            -- A shake of a magnitude or rate that is not finite is refused, and one that grows stops growing short of
            -- infinity, where either put the camera at no number for the rest of its time.
            local shaker = follow.shaker
            fails("must be finite", shaker.Shake, shaker, math.huge, 0 / 0, Framework.ShakeMode.Sphere, 0)
            fails("must be finite", shaker.Shake, shaker, math.huge, 1, Framework.ShakeMode.Sphere, -math.huge)
            equal(shaker:isShaking(), false)
            shaker:Shake(1e9, 1, Framework.ShakeMode.Sphere, -1)
            wait(200)
            local at = view.position
            for _, x in ipairs {at.x, at.y, at.z} do assert(math.abs(x) < math.huge, tostring(at)) end
            shaker:Clear()
            Destroy(follow)
            wait()
        )lua");
    }
}

TEST_F(CamerasTest, ANumberThatIsNotFiniteNeverSticksInTheOrbitCamera) {
    // Each setting is a NaN for two frames and then gets its old value back, so a wrong pose
    // afterwards can come just from state the component kept. `needSmoothChangeTarget` is on so
    // that the smoothing of the target has such state too. The hero's own position gets the same
    // treatment last.
    Lua(R"lua(
        orbit = eye:AddComponent(Velk.SimpleRpgCamera)
        orbit.target, orbit.needSmoothChangeTarget = hero, true
        wait(2)
        for _, setting in ipairs({"distance", "zoomSmoothing", "targetSmoothing"}) do
            local kept = orbit[setting]
            orbit[setting] = 0 / 0
            wait(2)
            orbit[setting] = kept
        end
        hero.position = V(0 / 0, 0, 0)
        wait(2)
        hero.position = V(0, 0, 0)
    )lua");
    Settle();
    // With the hero back at the origin the camera must be back at its distance of 7.
    Lua("near(view.position, V(0, 0, -7), 0.01)");
}

TEST_F(CamerasTest, ADragSpeedOrLimitThatIsNotFiniteNeverSticksInTheTurnedAngles) {
    // Four settings on two turners make eight drags with a NaN in place. The angles are read after
    // those, and one plain drag must then turn by the usual amount: -30 pixels across and 40 up,
    // at a tenth of a degree each, give yaw -3 and pitch +4. Yaw is compared modulo 360 because it
    // wraps below zero.
    Lua(R"lua(
        local follow, orbit = eye:AddComponent(Velk.CameraMmoFollow), New():AddComponent(Velk.SimpleRpgCamera)
        follow:SetDefaultCameraTransition(V(0, 0, 0), 1, 79, 10, 40)
        follow:SetAdjusterEnable(true)
        orbit:EnableRotationChange()
        wait(2)
        for _, setting in ipairs({"YawSpeed", "PitchSpeed", "MinPitchAngle", "MaxPitchAngle"}) do
            for _, turner in ipairs({orbit, follow.CameraAdjuster}) do
                local kept = turner[setting]
                turner[setting] = 0 / 0
                press(50, 20) moveTo(20, 60) release(20, 60) wait()
                turner[setting] = kept
            end
        end
        local yaw, pitch, followYaw = orbit.originRotation.x, orbit.originRotation.y, follow.toArg.yawAngle
        press(50, 20) moveTo(20, 60) release(20, 60) wait()
        near(orbit.originRotation, Engine.Vector2((yaw - 3) % 360, pitch + 4), 0.001)
        near(follow.toArg.yawAngle, (followYaw - 3) % 360, 0.001)
    )lua");
}

TEST_F(CamerasTest, TheFrameworkFamilyFollowsATransformAndSharesAnyFieldOfView) {
    // The camera sits opposite the pivot: (-3, -4) has length 5, so distance 5 puts it 3 up and 4
    // along z from the hero, and distance 10 doubles that to 6 and 8. `SmoothLag` 0 lets two
    // frames suffice. The target's field of view was left at 0 and reaches the child's camera as
    // well, though the child is inactive. Once the hero is destroyed, its last place (7, 0, 0)
    // remains the focus.
    Lua(R"lua(
        local child = New("Child")
        child.transform:SetParent(view)
        child:SetActive(false)
        local childCamera = child:AddComponent(Engine.Camera)
        local follow = Framework.CameraCurveFollow.Get(eye)
        follow.SmoothLag, follow.toArg.dist = 0, 5
        follow:SetPivot(-3, -4)
        follow:SetAutoFocusTransfrom(hero)
        hero.position = V(7, 0, 0)
        wait(2)
        near(view.position, V(7, 3, 4), 0.01)
        equal({camera.fieldOfView, childCamera.fieldOfView}, {0, 0})

        Destroy(heroObject) Destroy(child) wait()
        follow.toArg.dist = 10
        wait(2)
        near(view.position, V(7, 6, 8), 0.01)
    )lua");
}

TEST_F(CamerasTest, TheGameFamilyIgnoresAZeroFieldOfViewAndHoldsATargetForTheEarlierTime) {
    // A field of view of 0 leaves the view at the origin. Of the two calls with a target, the
    // later gives the distance, 4, but the hold ends at the earlier time, 0.5 and not 9. So the
    // move to x 2 is followed, and the one to x 50, made after 0.6 seconds, is not. Pitch 90 lays
    // the whole distance along z.
    Lua(R"lua(
        local follow = eye:AddComponent(Velk.CameraMmoFollow)
        follow:SetDefaultCameraTransition(V(5, 5, 5), 0, 60, 10, 0)
        near(view.position, V(0, 0, 0))

        follow:SetCameraTransitionWithTarget(hero, 0, 90, 10, 40, 0.5)
        follow:SetCameraTransitionWithTarget(hero, 0, 90, 4, 40, 9)
        hero.position = V(2, 0, 0)
        waitSeconds(0.6)
        hero.position = V(50, 0, 0)
        wait(5)
        near(view.position, V(2, 0, 4), 0.03)
    )lua");
}

TEST_F(CamerasTest, DriversAimTheirCamerasFromTheScene) {
    // The drivers read their aim from other objects of the template: one takes its angle from
    // `Role` and its focus from `Pivot`, the others take their focus from `Role`.
    AddRig(R"({"children": [
      {"name": "Role", "components": [{"type": "Engine.Transform", "localPosition": [1, 0, 0], "localEulerAngles": [0, 40, 0]}]},
      {"name": "Pivot", "components": [{"type": "Engine.Transform", "localPosition": [9, 0, -5]}]},
      {"name": "Game", "components": [{"type": "Engine.Camera", "fieldOfView": 33}, {"type": "Velk.CameraMmoFollow"},
        {"type": "Velk.CameraMmoFollowForEditor", "yawAngle": 5, "role": {"object": "Role"}, "mount": {"object": "Pivot"}}]},
      {"name": "Mmo", "components": [{"type": "Engine.Camera"}, {"type": "Framework.CameraMmoFollow"},
        {"type": "Framework.CameraMmoFollowForEditor", "focusTransform": {"object": "Role"}, "focusYOffset": 2}]},
      {"name": "Curve", "components": [{"type": "Engine.Camera"}, {"type": "Framework.CameraCurveFollow"},
        {"type": "Framework.CameraCurveFollowForEditor", "focusTransform": {"object": "Role"}, "focusYOffset": 2,
         "pivotTransform": {"object": "Pivot"}}]}]})");
    // The first wait gives the drivers a frame to fill `toArg`. The yaw of 45 is the role's 40
    // plus the driver's own 5, and 33 is the field of view of the camera beside it. The offset of
    // 2 raises the focus along y in one driver and shifts it along z in the other.
    Lua(R"lua(
        wait()
        local function aim(name, family) return Engine.SceneObject.Find(name):GetComponent(family.CameraFollowBase).toArg end
        near(aim("Game", Velk).yawAngle, 45, 0.001)
        equal({aim("Game", Velk).fov, aim("Mmo", Framework).pitchAngle}, {33, 60})
        near(aim("Game", Velk).focusPos, V(9, 0, -5))
        near(aim("Mmo", Framework).focusPos, V(1, 2, 0))
        near(aim("Curve", Framework).focusPos, V(1, 0, 2))
    )lua");
}

TEST_F(CamerasTest, AFingerTurnsBothCamerasUnlessItStartedOnTheUi) {
    // The first drag starts on the 10 by 10 image, and the second moves just 2 pixels; neither
    // turns a camera. The third moves -30 and 40 pixels: yaw goes from 1 to -2, which wraps to
    // 358, and pitch from 79 would reach 83 but stops at 80. At the end the listener joins after
    // the finger went from 50 to 40, so at 20 its offset must be less than the 30 pixels since the
    // press.
    Lua(R"lua(
        local follow, orbit = eye:AddComponent(Velk.CameraMmoFollow), New():AddComponent(Velk.SimpleRpgCamera)
        local adjustments = 0
        follow:SetDefaultCameraTransition(V(0, 0, 0), 1, 79, 10, 40)
        follow:SetAdjustHandler(function() adjustments = adjustments + 1 end)
        follow:SetAdjusterEnable(true)
        orbit:EnableRotationChange()
        element(Engine.Image, 0, 0, 10, 10)
        wait(2)

        drag(5, 5, 60, 60)
        press(50, 20) moveTo(48, 20) release(48, 20) wait()
        equal({adjustments, orbit.originRotation.x}, {0, 0})

        press(50, 20) moveTo(20, 60) release(20, 60) wait()
        equal({adjustments, follow.curArg.pitchAngle, follow.adjustArg.pitchAngle}, {1, 80, 80})
        near(follow.curArg.yawAngle, 358, 0.001)
        near(orbit.originRotation, Engine.Vector2(357, 149), 0.001)

        -- Destroyed cameras leave the hub, which polls only while somebody listens.
        Velk.CameraAdjuster.New(follow):SetEnable(true)
        Destroy(eye) Destroy(orbit) wait()
        press(50, 20) moveTo(40, 20)
        local travelled
        Velk.TouchDispatcher.Instance:AddTouchMovedListener(function(touch) travelled = touch.SqrAmassOffset end)
        moveTo(30, 20) moveTo(20, 20)
        assert(travelled < 30 ^ 2, "the hub saw the whole drag")
    )lua");
}

TEST_F(CamerasTest, TheOrbitCameraSeesThroughAWallUntilItIsPassed) {
    AddOrbitBehindAWall();
    // The fade takes time, so the pixel is read once it has ended.
    Settle();
    // The line of sight passes the front and the back face of the box, and each lets 0.85 of what
    // is behind it through: 0.7225 of the blue remains, and green makes up the other 0.2775.
    constexpr float kThroughBothFaces = 0.85f * 0.85f;
    EXPECT_TRUE(Picture().Shows(32, 32, {0, 1 - kThroughBothFaces, kThroughBothFaces}));
    // The shared material keeps its alpha of 1 while the wall is faded, so other users of `glass`
    // would not fade with it.
    Lua(R"lua(
        near(view.position, V(0, 0, 7), 0.001)
        equal(glass.color.a, 1)
        wall.transform.position = V(0, 0, -2)
    )lua");
    // The wall now lies beyond the hero and has to return to full green, not merely stop fading.
    Settle();
    EXPECT_TRUE(Picture().Shows(32, 32, kGreen));
    // Two frames start a new fade, and then both the wall and the material being faded are
    // destroyed under the orbit camera, which must run on for three frames. Destroying the orbit
    // also has to remove the helper object it put in the scene.
    Lua(R"lua(
        wall.transform.position = V(0, 0, 4)
        wait(2)
        Destroy(wall:GetComponent(Engine.Renderer).material) Destroy(wall)
        wait(3)
        Destroy(orbit) wait(2)
        equal(Engine.SceneObject.Find("_CameraFocalPoint"), nil)
    )lua");
}

TEST_F(CamerasTest, AFadeThatIsNotFiniteNeverSticksInAnOccluder) {
    AddOrbitBehindAWall();
    // The wait starts the fade first, so that each NaN meets an occluder already at work. With the
    // wall then out of the way, its colour can return just if its alpha stayed a number.
    Lua(R"lua(
        wait(3)
        for _, setting in ipairs({"collisionFadeSpeed", "collisionAlpha"}) do
            local kept = orbit[setting]
            orbit[setting] = 0 / 0
            wait(2)
            orbit[setting] = kept
        end
        wall.transform.position = V(0, 0, -2)
    )lua");
    Settle();
    Lua("near(wall:GetComponent(Engine.Renderer).material.color, Color(0, 1, 0), 0.001)");
}

TEST_F(CamerasTest, ObstaclesChangeLayerWhileTheyHideTheTarget) {
    // The update fails until the component has had its first frame. `trim` has no collider and
    // changes layer because its parent does. One obstacle is destroyed while it is changed, and
    // the next update has to cope with that. Height 8 lifts the ray off the wall, and both wall
    // and trim then go to 8, the layer named by `obstacleLayer`.
    Lua(R"lua(
        local wall, doomed, trim = greenBox(V(0, 0, 4)), greenBox(V(0, 0, -4)), New()
        trim.transform:SetParent(wall.transform)
        local switch = eye:AddComponent(Velk.ObstacleChangeLayer)
        switch.targetPos, switch.rayCastLayer = V(0, 0, 8), -1
        switch.targetLayer, switch.obstacleLayer = "OcclusionTran", "Ground"
        fails("Transform", switch.UpdateRayCastHit, switch)
        wait()
        equal({wall.layer, trim.layer, doomed.layer}, {10, 10, 10})
        Destroy(doomed) wait()
        switch.height = 8
        switch:UpdateRayCastHit()
        equal({wall.layer, trim.layer}, {8, 8})
    )lua");
}

TEST_F(CamerasTest, TheMouseCameraFollowsAlongXOrOrbitsButNotInACutscene) {
    AddRig(R"({"components": [{"type": "Velk.LookAt", "lockY": true}]})");
    // `max` stops the camera at x 8 though the hero is at 20. The rig at the origin then faces (8,
    // 0, -6), which has length 10, with y left out. SetAngle keeps the roll of 30. While the
    // cutscene flag is set the camera stays put; the flag belongs to the class, so it must be
    // cleared again. Leaving the parameter model brings back (0, 5, -6), the place from before the
    // follower moved anything.
    Lua(R"lua(
        view.position, hero.position = V(0, 5, -6), V(20, 0, 0)
        local follow = eye:AddComponent(Velk.CameraFollow)
        follow.target, follow.max = hero, 8
        wait(2)
        near(view.position, V(8, 5, -6))
        near(rig.transform.forward, V(0.8, 0, -0.6), 0.001)
        view.eulerAngles = V(10, 0, 30)
        follow:SetAngle(0, 90)
        wait()
        near(view.forward, V(1, 0, 0), 0.001)
        near(view.eulerAngles.z, 30, 0.001)

        follow:SetParamModel(true) follow:SetEditorMode(false) follow:SetAngle(0, 90)
        Velk.Cutscene.CameraAnimationManager.IsPlayingAnimaion = true
        wait()
        near(view.position, V(8, 5, -6))
        Velk.Cutscene.CameraAnimationManager.IsPlayingAnimaion = false
        wait()
        near(view.position, V(0, 2, 0), 0.001)
        follow:SetParamModel(false)
        near(view.position, V(0, 5, -6), 0.001)
        follow:SetParamModel(true) follow:SetEditorMode(true)
    )lua");
    // The button goes down and the pointer gets a known place in a frame of its own, so the next
    // move is a clear step of (100, -500).
    Input::Get().PushMouseButton(1, true);
    Input::Get().PushMouseMove({0, 0});
    RunFrames();
    Input::Get().PushMouseMove({100, -500});
    Input::Get().PushScroll(2);
    Settle();
    // `follow` was local to the script above and is looked up again. The hero was 20 away along x,
    // and a scroll of 2 brings the distance to 18.
    Lua(R"lua(
        local follow = eye:GetComponent(Velk.CameraFollow)
        near(V(follow.angleX, follow.angleY, follow.dist), V(85, 70, 18), 0.01)
    )lua");
}

TEST_F(CamerasTest, FadesCoverTheScreenInStartOrderAndEachReportsOnce) {
    // A table of four times is refused, while one or three are taken. The colour may also come as
    // four numbers, here green with an alpha of 0.5. The first fade's callback raises an error,
    // which must not keep the second from reporting.
    Lua(R"lua(
        effects, ends = eye:AddComponent(Velk.CameraEffectMgr), 0
        fails("three times", effects.CutCamera, effects, Color(1, 1, 1), {1, 1, 1, 1}, 0)
        effects:CutCamera(Color(1, 0, 0), {1}, 0, function() error("broken") end)
        effects:CutCamera(0, 1, 0, 0.5, {1.2, 0.8, 0}, 0, function() ends = ends + 1 end)
    )lua");
    RunFrames(5, 0.25f);
    // Half of green over full red gives (0.5, 0.5, 0). Drawn the other way round, the red would
    // hide the green. A corner pixel is read to show that the cover reaches the edge.
    EXPECT_TRUE(Picture().Shows(0, 63, {0.5f, 0.5f, 0}));
    // The second fade lasts 1.2 + 0.8 = 2 seconds, or eight frames of a quarter. After seven it
    // must not have reported; after eight the picture is clear, and one frame later the count is
    // exactly 1.
    RunFrames(2, 0.25f);
    EXPECT_EQ(Eval<int>("ends"), 0);
    RunFrames(1, 0.25f);
    EXPECT_TRUE(TakeError("broken"));
    EXPECT_TRUE(Picture().Shows(0, 63, kBlue));
    RunFrames();
    EXPECT_EQ(Eval<int>("ends"), 1);
}

TEST_F(CamerasTest, ARadialBlurStreaksThePictureUntilTheFirstTimerEnds) {
    // The two calls differ in their last number, 1 against 9. The later call sets the look, but
    // the earlier timer ends it.
    Lua(R"lua(
        greenBox(V(0, 0, 3))
        local effects = eye:AddComponent(Velk.CameraEffectMgr)
        effects:SetRadialBlur(V(0, 0, 0), 0, false, 0, 0, 1)
        effects:SetRadialBlur(V(0.5, 0.5, 0), 0.6, true, 0.9, 1, 9)
        wait()
    )lua");
    // One picture serves the three checks, so they all describe the same frame: the centre keeps
    // the box, the pixel beside it mixes box and background, and the corner is black.
    const Picture blurred;
    EXPECT_TRUE(blurred.Shows(32, 32, kGreen));
    EXPECT_TRUE(blurred.Shows(48, 32, {0, 0.5f, 0.5f}, 0.25f));
    EXPECT_TRUE(blurred.Shows(0, 0, Color::black));
    // With these 1.5 seconds the timer of 1 has run out and the one of 9 has not, so the plain
    // background must be back beside the box.
    RunFrames(3, 0.5f);
    EXPECT_TRUE(Picture().Shows(48, 32, kBlue));
}

TEST_F(CamerasTest, ABlendPresetFollowsItsCurveOnTheChildCamera) {
    AddRig(R"({"children": [{"name": "Child", "components": [{"type": "Engine.Camera"}]}], "components": [
      {"type": "Velk.BlendSettings",
       "noCameraEffectMode": {"childCameraMode": {"camera": {"object": "Child"}, "cameraEnable": false}},
       "withCameraEffectMode": {"childCameraMode": {"camera": {"object": "Child"}, "cameraEnable": true,
                                                    "clearFlags": "Depth", "layers": ["Effects"], "depth": 1}},
       "settings": [{"name": "glow", "mode": "Add", "texture": {"asset": "red"}, "amountCurve": {"keys": [[0, 0], [1, 1]]}},
                    {"name": "hurt", "texture": {"asset": "red"}, "amountCurve": {"keys": [[0, 1]]}}]}]})");
    // Plays a preset by name, runs one frame of the given length, and takes a picture, so
    // `seconds` is the point on the curve that is seen.
    const auto play = [this](const std::string& name, float seconds) {
        Lua("rig:GetComponent(Velk.BlendSettings):PlayCameraEffect('" + name + "')");
        RunFrames(1, seconds);
        return Picture();
    };
    // The rig gets a frame before its first effect is played.
    RunFrames();
    // Past its last key the curve holds 1, so red is added in full to blue. Playing `glow` again
    // starts its curve afresh: at 0.5 it adds half. `hurt` names no mode and covers the blue
    // instead. Names are matched by case, so `Hurt` finds nothing and the plain background shows.
    EXPECT_TRUE(play("glow", 2).Shows(5, 5, {1, 0, 1}));
    EXPECT_TRUE(play("glow", 0.5f).Shows(5, 5, {0.5f, 0, 1}));
    EXPECT_TRUE(play("hurt", 1).Shows(5, 5, kRed));
    EXPECT_TRUE(play("Hurt", 1).Shows(5, 5, kBlue));
    Lua(R"lua(
        local blend = rig:GetComponent(Velk.BlendSettings)
        blend.noCameraEffectMode = blend.withCameraEffectMode
        equal({blend.settings[2].name, blend.noCameraEffectMode.childCameraMode.depth}, {"hurt", 1})
    )lua");
}

}  // namespace
