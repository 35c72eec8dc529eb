/*
 * Tests clips, controllers, tweens and simpler animation components with small JSON assets and
 * players driven from Lua. Load stores an asset as a script global, and references inside other
 * assets are looked up among those globals, so a clip is loaded before the controller that names
 * it. Objects from the script function make carry an Actor, whose trace collects what events and
 * Tracer behaviours write, so one string comparison checks content and order. The values expected
 * after a wait rest on frames of 0.02 s.
 */
#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/playhead.h"
#include "platform/assets/asset_decoders.h"
#include "platform/binding/registry.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "support/client_test.h"
#include "support/heap.h"
#include "support/thread_time.h"

namespace Engine {
namespace {

struct Actor : Component {
    void Hear(const AnimationEvent& event) {
        trace += event.stringParameter + " ";
        // This destroys the component along with its object, so no member may be touched after it.
        if (event.stringParameter == "die") DestroyImmediate(&GetSceneObject());
    }

    std::string trace;
    float glow = 0;
};

// Writes into the trace of the Actor on the same object, which has to exist, as the pointer is not
// tested. A plus marks a state entered, with a running count, a minus one left, and braces enclose
// a state machine.
struct Tracer : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
        Write(animator, fmt::format("+{}{}", info.name, ++entries));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int) override {
        Write(animator, "-" + info.name);
    }
    void OnStateMachineEnter(Animator& animator) override { Write(animator, "{"); }
    void OnStateMachineExit(Animator& animator) override { Write(animator, "}"); }
    // True claims the root motion: the animator still reports the movement but leaves the
    // transform where it is.
    bool OnStateMove(Animator&, const AnimatorStateInfo&, int) override { return takesMotion; }
    static void Write(Animator& animator, const std::string& text) {
        animator.GetComponent<Actor>()->trace += text + " ";
    }

    // Counts for one instance, so two animators with the same controller both start at 1 unless
    // they share behaviours.
    int entries = 0;
    bool takesMotion = false;
};

// Assets and scripts use the names given here: a track animates glow and an event calls Hear. A
// track that names trace, a string, is refused.
void Declare(Registry& registry) {
    registry.Include(Bindings::Platform);
    registry.Class<Actor, Component>("Test.Actor")
        .Field("trace", &Actor::trace, kScriptsAndContent)
        .Field("glow", &Actor::glow, kScriptsAndContent)
        .Message("Hear", &Actor::Hear);
    registry.Class<Tracer, StateBehaviour>("Test.Tracer").Field("takesMotion", &Tracer::takesMotion, kContent);
}

struct AnimationTest : Testing::ClientTest {
    // A clip without a length lasts until its last key, so a lap of run takes 0.5 s, in which the
    // root moves forward by 1.
    AnimationTest() : ClientTest(Declare) {
        Load<AnimationClip>("idle", R"({"loop": true, "length": 1})");
        Load<AnimationClip>("run", R"({"loop": true,
            "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, 4, 0, 0]]}],
            "rootMotion": {"keys": [[0, 0, 0, 0], [0.5, 0, 0, 1]]}})");
        Lua(R"lua(
            V = Engine.Vector3
            function make(class)
                local object = Engine.SceneObject.New("Hero")
                Engine.SceneObject.New("Arm").transform:SetParent(object.transform)
                return object:AddComponent(class), object:AddComponent(Test.Actor), object.transform:Find("Arm")
            end
        )lua");
    }

    /// Also makes it a global of the scripts.
    template <class T>
    void Load(const std::string& name, std::string_view json) {
        const std::string path = name + (std::is_same_v<T, AnimationClip> ? ".anim" : ".controller");
        AssetInput file(path, std::string(json),
                        [&](const std::string& other, const TypeInfo&) { return Eval<Object*>(other); });
        Object& asset = AssetDecoders::Get().For(path).front()->Run(file);
        SetGlobal(name, asset);
    }

    // Passes when loading throws an Error whose text contains the complaint; an asset that loads
    // is a failure.
    template <class T>
    void ExpectRefused(std::string_view json, std::string_view complaint) {
        try {
            Load<T>("bad", json);
            ADD_FAILURE() << json;
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(complaint), std::string_view::npos) << error.what();
        }
    }
};

TEST_F(AnimationTest, AClipDrivesTransformsAndDeclaredPropertiesAndHoldsItsEnd) {
    Load<AnimationClip>("wave", R"({"tracks": [
        {"path": "Arm", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]},
        {"path": "Arm", "property": "active", "interpolation": "Step", "keys": [[0, 1], [0.9, 0]]},
        {"path": "Tail", "property": "localScale", "keys": [[0, 2, 2, 2]]},
        {"component": "Test.Actor", "property": "glow", "keys": [[0, 0], [1, 8]]}]})");
    // At 0.75 s the arm stands at 270 degrees because the angles are interpolated as numbers; as
    // rotations 0 and 360 are the same and would not turn it. The object has no Tail, and that
    // track does no harm.
    Lua(R"lua(
        local player, actor, arm = make(Engine.SimpleAnimation)
        assert(not player:Play())
        player.clips = {wave}
        assert(player:Play("wave"))
        player:Advance(0.75)
        near(arm.localEulerAngles.y, 270, 0.01)
        near(actor.glow, 6)
        assert(arm.gameObject.activeSelf)
        waitSeconds(0.5)
        equal({player.isPlaying, arm.gameObject.activeSelf, actor.glow}, {false, false, 8})
    )lua");
}

TEST_F(AnimationTest, EventsFireOnceEachLapInOrderAndMayDestroyTheirObject) {
    Load<AnimationClip>("beat", R"({"loop": true, "length": 1, "events": [
        {"time": 1, "functionName": "Hear", "stringParameter": "c"},
        {"time": 0, "functionName": "Hear", "stringParameter": "a"},
        {"time": 0.5, "functionName": "Hear", "stringParameter": "b"}, {"time": 0.5, "functionName": "Unheard"}]})");
    Load<AnimationClip>("fatal", R"({"events": [
        {"functionName": "Hear", "stringParameter": "die"}, {"functionName": "Hear"}]})");
    // The first 0 fires a, the second nothing, and 0.5 fires b. The invalid and the negative step
    // change nothing; the next 0.5 fires c and the new lap's a, and 1.25 passes b, c and a. A step
    // of 1e30 has to return too. In the last clip the first event destroys the object before the
    // second is due.
    Lua(R"lua(
        local player, actor = make(Engine.SimpleAnimation)
        player.clip, player.clips = beat, {fatal}
        player:Play()
        for _, seconds in ipairs {0, 0, 0.5, 0 / 0, -1, 0.5, 1.25} do player:Advance(seconds) end
        equal(actor.trace, "a b c a b c a ")
        player:Advance(1e30)
        player:Play("fatal")
        wait(2)
        equal(Engine.SceneObject.Find("Hero"), nil)
    )lua");
}

// Each step of a player looks for the events that it passes among the clip's by halves: a clip of 200,000 events took
// 5 s for 2,000 steps, each looking at every event.
TEST_F(AnimationTest, AStepThroughAClipOfVeryManyEventsLooksOnlyAtThoseThatItPasses) {
    auto& clip = Create<AnimationClip>();
    clip.loop = true;
    clip.length = 1;
    constexpr int kEvents = 200'000, kSteps = 2'000;
    clip.events.resize(kEvents);
    // The times fall from 199999/200000 to 0, so Finish has to put the events in order before a
    // playhead can search them by halves.
    for (int i = 0; i < kEvents; ++i) clip.events[i].time = static_cast<float>(kEvents - 1 - i) / kEvents;
    clip.Finish();
    Playhead playhead(&clip, 0);
    std::vector<AnimationEvent> passed;
    const double start = Testing::ThreadSeconds();
    // A step is as long as the gap between two events and so passes about one. The list is added
    // to, not replaced, and rounding may shift the total slightly.
    for (int step = 0; step < kSteps; ++step) playhead.Advance(1.0f / kEvents, passed);
    const double seconds = Testing::ThreadSeconds() - start;
    EXPECT_NEAR(static_cast<double>(passed.size()), kSteps + 1, 2);  // One a step, and the one at the start.
    EXPECT_TRUE(std::ranges::is_sorted(passed, {}, &AnimationEvent::time));
    EXPECT_LT(seconds, 0.2) << "seconds of processor time";
    DestroyImmediate(&clip);
}

TEST_F(AnimationTest, AParameterCrossFadesToAStateAndBackToTheRestPose) {
    Load<AnimatorController>("walker", R"({"parameters": [{"name": "Move"}], "states": [
        {"name": "Idle", "clip": {"asset": "idle"}, "transitions": [{"to": "Run", "when": ["Move > 0.1"], "duration": 1}]},
        {"name": "Run", "clip": {"asset": "run"}, "transitions": [{"to": "Idle", "when": ["!Move"]}]}]})");
    // The condition is strict, so 0.1 starts nothing. A quarter into the fade the arm is at 2 +
    // 0.25 * (4 - 2) = 2.5, since idle has no track for it and its rest position counts instead.
    // After 1.25 s run is 2.5 laps in, and normalizedTime keeps the whole laps.
    Lua(R"lua(
        local animator, _, arm = make(Engine.Animator)
        animator.controller, arm.localPosition = walker, V(2, 0, 0)
        animator:SetFloat("Move", 0.1)
        wait(2)
        assert(not animator.isInTransition)
        animator:SetFloat(Engine.Animator.IdOf("Move"), 1)
        wait(1)
        animator:Advance(0.25)
        equal({animator.currentClip, animator.enteringClip}, {idle, run})
        near(arm.localPosition.x, 2.5)
        animator:Advance(1)
        equal({animator.currentState.name, animator.currentState.normalizedTime, arm.localPosition.x}, {"Run", 2.5, 4})
        animator:SetFloat("Move", 0)
        wait(1)
        near(arm.localPosition.x, 2)
        animator:SetFloat("Speed", 1)
        assert(not animator:Play("Fly"))
    )lua");
    EXPECT_TRUE(Logged("no parameter 'Speed'"));
}

TEST_F(AnimationTest, BehavioursHearStatesAndMachinesAndBelongToOneAnimator) {
    Load<AnimatorController>("fighter", R"({
        "parameters": [{"name": "Attack", "kind": "Trigger"}, {"name": "Health", "kind": "Int", "value": 1}],
        "transitions": [{"to": "Combo", "when": ["Attack"]}, {"to": "Dead", "when": ["Health <= 0"]}],
        "states": [{"name": "Idle"}, {"name": "Dead", "behaviours": [{"type": "Test.Tracer"}]},
            {"name": "Combo", "behaviours": [{"type": "Test.Tracer"}], "states": [
                {"name": "Jab", "clip": {"asset": "run"}, "transitions": [{"to": "Hook", "exitTime": 1, "duration": 0.1}]},
                {"name": "Hook", "transitions": [{"to": "Idle", "exitTime": 0.5}]}]}]})");
    // Hook is entered before Jab is left because their fade overlaps. The transition uses up the
    // trigger, or Combo would start again from Idle, and Dead is entered once although its
    // condition goes on holding.
    Lua(R"lua(
        for _ = 1, 2 do
            local animator, actor = make(Engine.Animator)
            animator.controller = fighter
            animator:SetTrigger("Attack")
            waitSeconds(1.5)
            animator:SetInteger("Health", 0)
            wait(5)
            equal(actor.trace, "{ +Jab1 +Hook2 -Jab -Hook } +Dead1 ")
        end
    )lua");
}

TEST_F(AnimationTest, RootMotionRunsAcrossLapsUnlessABehaviourTakesIt) {
    Load<AnimatorController>("runner", R"({"states": [{"name": "Free", "clip": {"asset": "run"}},
        {"name": "Led", "clip": {"asset": "run"}, "behaviours": [{"type": "Test.Tracer", "takesMotion": true}]}]})");
    // Turned by 90 degrees, forward is x: four steps of 0.4 s at 2 units a second make 3.2. The
    // last three cross the end of a lap, where the motion must add up and not jump back. Led
    // reports 0.25 * 2 = 0.5 without moving the transform.
    Lua(R"lua(
        local animator = make(Engine.Animator)
        animator.controller, animator.applyRootMotion, animator.transform.eulerAngles = runner, true, V(0, 90, 0)
        for _ = 1, 4 do animator:Advance(0.4) end
        near(animator.transform.position, V(3.2, 0, 0), 1e-4)
        animator:Play("Led")
        animator:Advance(0.25)
        near(animator.deltaPosition, V(0.5, 0, 0), 1e-4)
        near(animator.transform.position, V(3.2, 0, 0), 1e-4)
        Engine.Object.Destroy(run)
        wait(2)
        Engine.Object.Destroy(runner)
        wait(2)
    )lua");
}

TEST_F(AnimationTest, ClipsThatTakeAnothersTracksShareItsKeys) {
    // A clip of a few bytes for each copy must not cost the keys again: 100 copies of 20,000 keys would take 40 MB.
    std::string keys;
    for (int i = 0; i < 20'000; ++i) keys += fmt::format("{}[{}, {}]", i ? "," : "", i, i % 7);
    Load<AnimationClip>("long", R"({"tracks": [{"property": "active", "keys": [)" + keys + "]}]}");
    // Counted with the original loaded, so the limit applies to the copies alone.
    const std::size_t before = Testing::HeapBytes();
    for (int i = 0; i < 100; ++i) Load<AnimationClip>(fmt::format("copy{}", i), R"({"tracksOf": {"asset": "long"}})");
    EXPECT_LT(Testing::HeapBytes() - before, std::size_t{4} << 20);
    Lua("equal(copy99.length, 19999)");
}

TEST_F(AnimationTest, FaultyContentIsRefusedWithTheReason) {
    // A key is a time followed by its values, so a scale needs three numbers after the time; this
    // one has a single one.
    ExpectRefused<AnimationClip>(R"({"tracks": [{"property": "localScale", "keys": [[0, 1]]}]})", "3 numbers");
    ExpectRefused<AnimationClip>(R"({"tracks": [{"property": "active", "keys": [[1, 1], [0, 1]]}]})", "out of order");
    ExpectRefused<AnimationClip>(R"({"tracks": [{"component": "Test.Actor", "property": "trace"}]})",
                                 "cannot be animated");
    ExpectRefused<AnimationClip>(R"({"length": 1, "events": [{"time": 2}]})", "outside the clip");
    ExpectRefused<AnimatorController>("{}", "at least one");
    ExpectRefused<AnimatorController>(R"({"states": [{"name": "A"}, {"name": "A"}]})", "unlike 'A'");
    ExpectRefused<AnimatorController>(R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})", "no state 'B'");
    ExpectRefused<AnimatorController>(R"({"states": [{"name": "A", "transitions": [{"to": "A", "when": ["X > 1"]}]}]})",
                                      "no parameter 'X'");
}

TEST_F(AnimationTest, ACurveAnimationRestartsFromItsFirstPose) {
    // Fifty frames are 1 s, so after the delay the rise has had 0.5 s and stands at 1 of its 2
    // units. Restart has to put the object back at once, without waiting for a frame.
    Lua(R"lua(
        local rise = make(Engine.CurveAnimation)
        rise.transform.position, rise.offset, rise.delay = V(1, 0, 0), V(0, 2, 0), 0.5
        wait(50)
        near(rise.transform.position, V(1, 1, 0), 1e-3)
        rise:Restart()
        near(rise.transform.position, V(1, 0, 0))
    )lua");
}

TEST_F(AnimationTest, AUvAnimationLoopsInItsRenderersOwnMaterial) {
    SceneObject& quad = CreatePrimitive(Primitive::Quad);
    SetGlobal("quad", quad);
    Lua("quad:AddComponent(Engine.UvAnimation).loop = true");
    RunFrames(75);
    // The renderer needs a material of its own, since an offset moved in the default one would
    // shift the texture of other objects that use it.
    EXPECT_NEAR(quad.GetComponent<Renderer>()->SharedMaterial()->GetTextureOffset("_MainTex").x, 0.5f, 0.001f);
    EXPECT_EQ(DefaultMaterial().GetTextureOffset("_MainTex").x, 0);
}

TEST_F(AnimationTest, ATweenEndsExactlyAndCompletesOnce) {
    // Frames end at 0.02, 0.04, 0.06 and 0.08 s, so the setter runs four times. The first is 2/7
    // of the way and, eased out by squares, gives about 14.9; the fourth is held to exactly 20.
    // Kill(true) inside the completion must not complete the tween again.
    Lua(R"lua(
        local seen = {}
        local tween = Engine.Tween.Start(10, 20, 0.07, function(value) seen[#seen + 1] = value end)
        tween:OnComplete(function() seen[#seen + 1] = "done" tween:Kill(true) end)
        wait(6)
        near(seen[1], 20 - 10 * (5 / 7) ^ 2, 1e-3)
        equal({#seen, seen[4], seen[5], tween.isRunning}, {5, 20, "done", false})
    )lua");
}

TEST_F(AnimationTest, TweensAreKilledByTargetByItsDestructionAndByAnError) {
    // A plain kill sets no value, one with true sets the end value, and a destroyed target ends
    // its tween without a call. No frame has run before these, so values holds just [2] = 5. A
    // setter that raises stops its own tween.
    Lua(R"lua(
        local values, targets = {}, {}
        for i = 1, 3 do
            targets[i] = Engine.SceneObject.New("Target")
            Engine.Tween.Start(0, 5, 1, function(value) values[i] = value end):SetTarget(targets[i])
        end
        local failing = Engine.Tween.Start(0, 1, 1, function() error("bad setter") end)
        equal(Engine.Tween.KillAllOf(targets[1]), 1)
        Engine.Tween.KillAllOf(targets[2], true)
        Engine.Object.DestroyImmediate(targets[3])
        wait(3)
        equal(values, {[2] = 5})
        assert(not failing.isRunning)
    )lua");
    EXPECT_TRUE(TakeError("bad setter"));
}

}  // namespace
}  // namespace Engine
