/*
 * Drives the hero of one small scene by touch, by path and by direct calls, and checks where it
 * ends up and which events were raised. The fixture's constructor builds the scene, loads an
 * animation for it and leaves Lua globals behind; the tests run further Lua chunks on those
 * globals. Handlers made by note log events in a shared list, and heard compares that list with
 * the expected names and then empties it, so a check covers just what happened since the one
 * before.
 */
#include <nlohmann/json.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/asset_decoders.h"
#include "platform/runtime/local.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas.h"
#include "support/ui_test.h"
#include "ui/triggers/ui_manager_util.h"
#include "world/bindings.h"

namespace Velk {
namespace {

using namespace Engine;

// The hero stands at the origin and the camera looks at it along +x. Behind it, a wall spans z from -3 to 3.
constexpr const char* kField = R"({"components": [
    {"type": "Engine.NavSystem", "graphs": [
      {"type": "Engine.GridGraph", "width": 32, "depth": 32, "nodeSize": 0.5, "groundMask": ["Ground"], "obstacleMask": ["Default"]},
      {"type": "Engine.GridGraph", "width": 32, "depth": 32, "nodeSize": 0.5}]},
    {"type": "Velk.JoystickController", "target": {"object": "Hero", "component": "Engine.Transform"},
     "joystick": {"object": "Stick", "component": "Velk.Joystick"}}],
  "children": [
    {"name": "Eye", "tag": "MainCamera", "components": [
      {"type": "Engine.Transform", "localPosition": [-6, 6, 0], "localEulerAngles": [45, 90, 0]}, {"type": "Engine.Camera", "cullingMask": 0}]},
    {"name": "Floor", "layer": "Ground", "components": [{"type": "Engine.BoxCollider", "center": [0, -0.5, 0], "size": [16, 1, 16]}]},
    {"name": "Wall", "components": [{"type": "Engine.BoxCollider", "center": [3, 1, 0], "size": [1, 2, 6]}]},
    {"name": "Hero", "tag": "MainRole", "layer": "MainRole", "components": [
      {"type": "Engine.CharacterCapsule", "center": [0, 1, 0], "height": 2, "radius": 0.3}, {"type": "Engine.Animator"},
      {"type": "Velk.PlayerSteer"}, {"type": "Velk.SimpleMove", "enabled": false}]},
    {"name": "Stick", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}, {"type": "Engine.CanvasGroup"},
                                     {"type": "Velk.Joystick", "thumb": {"object": "Stick/Knob", "component": "Engine.RectTransform"}}],
     "children": [{"name": "Knob", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]}]}]})";

struct SteeringTest : Testing::UiTest<Bindings::World> {
    SteeringTest() {
        Local<UIManagerUtil::Statics>().canvas = canvas;
        SetGlobal("field", Instantiate(ReadTemplate(nlohmann::json::parse(kField), {})));
        // Loaded before the controller, whose Leap state refers to this clip by its global's name.
        Load("leap", "leap.anim", R"({"length": 1, "frameRate": 10})");
        // Leap is left at exitTime 1, the end of its one-second clip, and leaving it resets Combo.
        // The curve test relies on both: Combo is still 3 half a second in, and 0 after 1.2
        // seconds.
        Load("moves", "moves.controller",
             R"({"parameters": [{"name": "Move"}, {"name": "Combo", "kind": "Int", "value": 3}],
            "states": [{"name": "Idle"}, {"name": "Leap", "clip": {"asset": "leap"}, "transitions": [{"to": "Idle", "exitTime": 1}],
                "behaviours": [{"type": "Velk.MotionBehaviour"}, {"type": "Velk.ResetAnimatorBehaviour", "stateExitParams": ["Combo"]}]}]})");
        // These names are globals because later chunks use them. The events list is local, reached
        // only through note and heard, which share the variable: when heard puts a new table
        // there, handlers already registered write to that one. The global last holds the
        // arguments of the latest event alone. The image in the corner lies under the touches at
        // (20, 20), which must not reach the scene.
        Lua(R"lua(
            V, find = Engine.Vector3, Engine.SceneObject.Find
            hero, eye, stick = find("Hero"), find("Eye"), find("Stick")
            body, agent, animator = hero.transform, hero:GetComponent(Velk.PlayerSteer), hero:GetComponent(Engine.Animator)
            controller = field:GetComponent(Velk.JoystickController)
            animator.controller = moves
            stick.transform:SetParent(canvas.transform)
            element(Engine.Image, 0, 0, 50, 50)
            wait(3)

            local events = {}
            function note(name) return function(...) events[#events + 1], last = name, {...} end end
            function heard(expected)
                equal(table.concat(events, " "), expected)
                events = {}
            end
            for _, name in ipairs{"onMoveStart", "onMoveSync", "onMoveEnd"} do controller[name]:Add(note(name)) end
            agent.onTargetReached:Add(note("reached"))
        )lua");
    }

    // Decodes JSON text as if it were the asset file at that path and publishes the result as a
    // Lua global. The path selects the decoder, and at least one must match, since the first is
    // taken unchecked.
    void Load(const char* global, const std::string& path, std::string json) {
        // A reference to another asset is evaluated as Lua, so it must name a global that already
        // exists.
        AssetInput file(path, std::move(json),
                        [&](const std::string& other, const TypeInfo&) { return Eval<Object*>(other); });
        SetGlobal(global, AssetDecoders::Get().For(path).front()->Run(file));
    }
};

TEST_F(SteeringTest, TheStickWalksAwayFromTheCameraUpToAWall) {
    // The drag from (20, 20) starts on the image and a move of 8 is too short, so neither starts
    // the stick. The finger then goes 240 up while the knob stops at 120. Up the screen is +x,
    // towards the wall, whose near face is at 3 - 0.5 = 2.5; less the capsule's radius of 0.3, the
    // hero stops at about 2.2, within the tolerance. The agent is off during the drag, and the
    // last walk shows that it steers again afterwards.
    Lua(R"lua(
        local base, knob = stick:GetComponent(Engine.Image), find("Knob").transform
        drag(20, 20, 200, 200)
        press(300, 100) moveTo(300, 108)
        heard("")
        equal(base.enabled, false)
        moveTo(300, 340) wait(10)
        heard("onMoveStart")
        equal({base.enabled, agent.enabled, animator:GetFloat("Move")}, {true, false, 6})
        near(stick.transform.position, V(300, 100, 0))
        near(knob.anchoredPosition, Engine.Vector2(0, 120))

        waitSeconds(1.5)
        near(body.position, V(2, 0, 0), 0.25)
        heard("")
        waitSeconds(2)
        heard("onMoveSync")
        release(300, 340) waitSeconds(1)
        heard("onMoveSync onMoveEnd")
        equal({base.enabled, agent.enabled, animator:GetFloat("Move")}, {false, true, 0})
        near(body.position, V(2, 0, 0), 0.25)

        agent:SetTargetPosition(V(1, 0, 0), 4) waitSeconds(2)
        heard("reached")
    )lua");
}

// Deactivating a dragged stick ends it once. One that hid for want of a camera keeps its press, and its lift ends
// nothing.
TEST_F(SteeringTest, OnlyAShownStickEnds) {
    // The agent shows the difference between the halves: an ended stick gives the hero back to it,
    // while the hidden one leaves it off, even after a direct call of EndJoystick. The waits give
    // the controller frames in which to notice the change.
    Lua(R"lua(
        press(300, 100) moveTo(300, 200)
        wait(2)
        controller.activated = false
        heard("onMoveStart onMoveSync onMoveEnd")
        release(300, 200)
        heard("")
        equal(agent.enabled, true)

        controller.activated = true
        press(300, 100) moveTo(300, 200)
        Engine.Object.Destroy(eye) wait(2)
        equal(stick:GetComponent(Engine.Image).enabled, false)
        release(300, 200)
        controller:EndJoystick()
        heard("onMoveStart")
        equal(agent.enabled, false)
    )lua");
}

TEST_F(SteeringTest, TapsPickTheSceneButNotThroughTheUi) {
    // The camera at (-6, 6, 0) looks down at 45 degrees, so the middle of the screen shows the
    // origin, where the hero stands. The mask 257 is 256 + 1, bits 0 and 8, and the tap gives the
    // floor behind the hero. The longer drag on the wall's near face raises the stick's events as
    // well as the click, so the controller is switched off before the order of the two click
    // handlers is checked.
    Lua(R"lua(
        local picker = field:AddComponent(Velk.ClickTrigger)
        picker.layerMask, picker.layerMask4End, picker.callBack4End = 257, 257, note("click")
        tap(320, 180)
        heard("click")
        equal(last[1].name, "Floor")
        near(last[2].point, V.zero, 0.01)
        tap(20, 20) drag(320, 180, 326, 180, 2)
        heard("")

        local wall = eye:GetComponent(Engine.Camera):WorldToScreenPoint(V(2.5, 1, 0))
        drag(wall.x, wall.y, wall.x + 30, wall.y, 2)
        heard("onMoveStart onMoveSync onMoveEnd click")
        controller.activated = false
        find("Wall"):AddComponent(Velk.ClickSelf).callBack = note("self")
        wait() drag(wall.x, wall.y, wall.x + 30, wall.y, 2)
        heard("self click")
    )lua");
}

TEST_F(SteeringTest, ASwipeGivesOneDirectionForEachTouch) {
    // The controller is off to keep its events out of the log. At a ratio of 0.1 a drag of 70 is
    // too short and one of 100 is enough, yet one of 250 still gives a single swipe. Directions
    // follow the camera, which faces +x: up is +x and right is -z. The second listener has a
    // receiver, which comes first, so its direction is last[2].
    Lua(R"lua(
        controller.activated = false
        local swipes = field:AddComponent(Velk.FingerMove)
        swipes.moveDistScreenRatio = 0.1
        swipes:AddListener(eye.transform, note("swipe"))
        drag(300, 100, 300, 170)
        heard("")
        drag(300, 100, 300, 350)
        heard("swipe")
        near(last[1], V(1, 0, 0))
        swipes:AddListener(eye.transform, note("swipe"), {})
        drag(300, 100, 400, 100)
        near(last[2], V(0, 0, -1))
    )lua");
}

TEST_F(SteeringTest, WalksRoundTheWallButFliesStraightAtIt) {
    // The wall ends at z = 3, so a swing beyond 3 proves a detour. The arrival reports a grid
    // node: with 0.5 nodes from -8, x = 5.2 falls in column 26 and z = 0.2 in row 16, hence 26 +
    // 16 * 32. Without its capsule the hero flies back through the wall. Graph mask 2 selects the
    // second graph, which has no obstacles and keeps the point; mask 1 selects the first, which
    // moves it out of the wall. A hero far below the floor is put back at height 10.
    Lua(R"lua(
        local function widestSwing(goal)
            agent:SetTargetPosition(goal, 7)
            local widest = 0
            for _ = 1, 300 do wait() widest = math.max(widest, math.abs(body.position.z)) end
            near(body.position, goal, 0.3)
            heard("reached")
            return widest
        end
        assert(widestSwing(V(5.2, 0, 0.2)) > 3)
        equal(last, {7, 26 + 16 * 32, false})
        hero:GetComponent(Engine.CharacterCapsule).enabled = false
        Velk.PathAgentUtils.DontUseGravity(hero)
        agent:SetFlyPath()
        assert(widestSwing(V(0, 0, 0.2)) < 1)
        near(Velk.AStarAdapter.GetNearestByGraphMask(V(2.9, 0, 0), 2, -1), V(2.9, 0, 0))
        near(Velk.AStarAdapter.GetNearestByGraphMask(V(2.9, 0, 0), 1, -1), V(2, 0, 0))

        agent.canMove, body.position = false, V(1, -11, 2)
        wait()
        near(body.position, V(1, 10, 2))
        agent.target = nil
        fails("Target is null", agent.SearchPath, agent)
        Engine.Object.Destroy(hero) wait(2)
        equal(find("Hero_SteerTarget"), nil)
    )lua");
}

TEST_F(SteeringTest, AFailingArrivalHandlerIsLoggedAndTheCharacterGoesOn) {
    // The fixture's own listener was added first, so it is heard before this one fails. The lift
    // back to height 10 shows that the agent still updates after the error.
    Lua(R"lua(
        agent.onTargetReached:Add(function() error("broken arrival") end)
        agent:SetTargetPosition(V(1, 0, 0), 4) waitSeconds(2)
        heard("reached")
        agent.canMove, body.position = false, V(1, -11, 2)
        wait()
        near(body.position, V(1, 10, 2))
    )lua");
    EXPECT_TRUE(TakeError("broken arrival"));
}

TEST_F(SteeringTest, TheAdapterSwitchesToTheCutsceneGraphs) {
    // Each round starts from the dungeon graphs, so the second does not pass merely because the
    // first has switched already. Whichever adapter gets the message, the cutscene graphs must
    // become active and the dungeon's go off.
    Lua(R"lua(
        local function graphs(name)
            local adapter = Engine.SceneObject.New(name):AddComponent(Velk.AStarAdapter)
            adapter.astarCode = Engine.SceneObject.New(name .. "Code"):AddComponent(Engine.NavSystem).gameObject
            return adapter
        end
        local cutscene, dungeon = graphs("AStarForCutscene"), graphs("AStarForDungeon")
        for _, adapter in ipairs{cutscene, dungeon} do
            dungeon:EnableAStar(true)
            equal(Engine.NavSystem.active.name, "AStarForDungeonCode")
            adapter.gameObject:SendMessage("ChangeCutsceneAStar")
            equal({Engine.NavSystem.active.name, dungeon.astarCode.activeSelf}, {"AStarForCutsceneCode", false})
        end
    )lua");
}

TEST_F(SteeringTest, TheMoverNeedsATargetAndEnoughSpeed) {
    // The agent is switched off so that the mover alone drives the hero. An input of 0.1 leaves it
    // at rest, while 0.2 gives 1.2, six times the input. The mover lifts a fallen hero to 5, where
    // the agent lifts it to 10.
    Lua(R"lua(
        local mover = hero:GetComponent(Velk.SimpleMove)
        fails("no steer target", mover.Move, mover, 1, V.zero)
        agent.enabled, mover.enabled = false, true
        wait()
        mover:Move(0.1, V(0, 0, 5)) wait(5)
        near(mover.velocity, V.zero)
        mover:Move(0.2, V(0, 0, 5)) waitSeconds(1)
        near(mover.velocity, V(0, 0, 1.2), 0.01)
        mover:Stop()
        body.position = V(1, -11, 2) wait()
        near(body.position, V(1, 5, 2))

        -- A turning speed that is no number leaves the mover facing as it was, where it turned it to face +z.
        mover.rotationSpeed, body.eulerAngles = 0 / 0, V(0, 90, 0)
        mover:Move(1, body.position + V(-3, 0, -3)) waitSeconds(0.5)
        near(body.eulerAngles, V(0, 90, 0), 0.001)
    )lua");
}

TEST_F(SteeringTest, TheMotorSlidesJumpsAndFollowsCurves) {
    // MoveTo ignores the height of 9 in its destination. The curves run over the clip's frames:
    // half a second at 10 frames a second is frame 5, where the first gives 2 along the way to -z
    // and the second a height of 2. Gravity is off until Leap ends. MotionCurves stores copies, so
    // renaming leap later leaves the entry "Leap" alone; assigning one past the end appends, and
    // anything further fails.
    Lua(R"lua(
        agent.enabled = false
        local motor = hero:AddComponent(Velk.CharacterMotor)
        motor:MoveToLinearly(V(0, 0, 2), 0, note("done")) wait(2)
        heard("done")
        near(body.position, V(0, 0, 2), 0.05)
        motor:MoveTo(V(0, 9, 0), 10) waitSeconds(1)
        near(body.position, V(0, 0, 0.09), 0.04)
        motor:Jump(V(0, 9.8, 0)) wait(5)
        near(body.position.y, 0.59, 0.05)
        waitSeconds(0.5)
        near(body.position.y, 0, 0.05)

        body.position = V(0, 0.5, 0)
        motor:SetCurveMotion(V(0, 0.5, -9), Engine.AnimationCurve.Linear(0, 0, 10, 4), Engine.AnimationCurve.Linear(0, 1, 10, 3))
        animator:Play("Leap") waitSeconds(0.5)
        near(body.position, V(0, 2, -2), 0.15)
        equal({motor.GravityMult, animator:GetInteger("Combo")}, {0, 3})
        waitSeconds(0.7)
        equal({motor.GravityMult, motor.UseCurve, animator:GetInteger("Combo")}, {1, false, 0})

        local curves, leap = Velk.MotionCurves.New(), Velk.MotionCurve.New()
        curves.Table = {Velk.MotionCurve.New()}
        leap.clipName = "Leap"
        curves[2] = leap
        leap.clipName = "Run"
        curves[1] = leap
        equal({curves.Count, curves[1].clipName, curves.Table[2].clipName, curves[3]}, {2, "Run", "Leap", nil})
        fails("Velk.MotionCurves[4]: index 4 is outside a list of 2", function() curves[4] = leap end)
        fails("Velk.MotionCurves[1]: ", function() curves[1] = 7 end)
    )lua");
}

TEST_F(SteeringTest, TheMotorOutlivesAGravityThatIsNotFiniteAndRefusesSuchAVelocityOrDestination) {
    // A duration of 0 counts as 0.01 seconds, so 1e37 needs a speed of 1e39, beyond a float's
    // range of about 3.4e38; from -3e38 to 3e38 the distance itself overflows. Passing error as
    // the callback makes a wrongly reported arrival fail loudly. The last part spoils gravity for
    // one frame in mid-jump, and the hero must still land.
    Lua(R"lua(
        agent.enabled = false
        local motor = hero:AddComponent(Velk.CharacterMotor)
        fails("not finite", motor.Jump, motor, V(0, 0 / 0, 0))
        fails("not finite", motor.MoveToLinearly, motor, V(0, 0, 1 / 0), 1, error)
        fails("not finite", motor.MoveTo, motor, V(1 / 0, 0, 0), 1)
        -- A finite place so far off that the speed to it, or the way there, is not finite.
        fails("cannot move to (0, 0, 1e+37), so far off, in 0.01 seconds", motor.MoveToLinearly, motor, V(0, 0, 1e37), 0, error)
        body.position = V(-3e38, 0, 0)
        fails("so far off, in 1 seconds", motor.MoveTo, motor, V(3e38, 0, 0), 1)
        body.position = V(0, 0, 0)
        -- A slip below zero takes the character no nearer, rather than ever farther off, until no step was finite.
        for _, slip in ipairs({-1 / 0, -60}) do
            motor:MoveTo(V(1, 0, 0), 1)
            motor.Slip = slip
            wait(3)
            near(body.position, V.zero)
        end
        motor:Jump(V(0, 9.8, 0)) wait(3)
        motor.GravityMult = 0 / 0
        wait()
        motor.GravityMult = 1
        waitSeconds(1)
        near(body.position.y, 0, 0.05)
    )lua");
}

TEST_F(SteeringTest, ASpringCarriesARunnerThroughATrigger) {
    // The wall becomes a trigger so that the hero can pass through it on the way to x = 6. The
    // expected list has no third entry, which checks that the spring has removed itself on
    // arrival.
    Lua(R"lua(
        agent.enabled = false
        find("Wall"):GetComponent(Engine.BoxCollider).isTrigger = true
        local runner = hero:AddComponent(Velk.Parkour.ParkourPlayerController)
        runner:AddTriggerEnterListener(note("enter"))
        runner:AddTriggerExitListener(note("exit"))
        hero:AddComponent(Velk.Spring).targetPosition = V(6, 0, 0)
        waitSeconds(1)
        heard("enter exit")
        equal({last[1].name, body.position.x, hero:GetComponent(Velk.Spring)}, {"Wall", 6})
    )lua");
}

TEST_F(SteeringTest, ASpringWaitsOutAPointThatIsNotFiniteAndArrivesFromAPlaceThatIsNot) {
    // A target that is not a number leaves the box where it is and the spring alive, ready for a
    // finite target. From a starting place that is not a number, the box is at the target within
    // two frames.
    Lua(R"lua(
        local box = Engine.SceneObject.New("Box")
        local spring = box:AddComponent(Velk.Spring)
        spring.targetPosition = V(0 / 0, 0, 0)
        wait(2)
        equal(box.transform.position, V(0, 0, 0))
        spring.targetPosition = V(3, 0, 0)
        waitSeconds(2)
        equal({box.transform.position, box:GetComponent(Velk.Spring)}, {V(3, 0, 0)})

        box.transform.position = V(0 / 0, 0, 0)
        box:AddComponent(Velk.Spring).targetPosition = V(1, 2, 3)
        wait(2)
        equal({box.transform.position, box:GetComponent(Velk.Spring)}, {V(1, 2, 3)})
    )lua");
}

}  // namespace
}  // namespace Velk
