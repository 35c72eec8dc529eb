/*
 * Drives scene objects through whole frames and compares what their components write down with the
 * exact text expected. A Tracer appends its name and the notice to one shared string, then may run
 * a reaction that makes, moves or destroys objects in the middle of that notice. TakeTrace reads
 * the string and empties it, so a check covers just what happened since the one before, and the
 * order of frames and checks matters. Routines append to the same string. Errors thrown in
 * reactions and routines are picked up afterwards with TakeError.
 */
#include "platform/scene/scene.h"

#include "platform/object/object_store.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "support/client_test.h"

namespace Engine {
namespace {

std::string& Trace() {
    struct Holder {
        std::string text;
    };
    return Local<Holder>().text;
}

std::string TakeTrace() {
    return std::exchange(Trace(), {});
}

struct Tracer : Component {
    void Note(std::string_view notice) {
        Trace() += fmt::format("{}.{} ", Name(), notice);
        // The notice is written before the reaction runs, so it is in the trace even if the
        // reaction destroys this object or throws.
        if (notice == trigger) reaction();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    // Read from the field when asked, so a test can still set the rank after the component has
    // been added and woken.
    QuitRank GetQuitRank() const override { return rank; }

    std::string trigger;
    std::function<void()> reaction;
    QuitRank rank = QuitRank::Normal;
};

Tracer& Traced(std::string name, Transform* parent = nullptr) {
    return SceneObject::New(std::move(name), parent).AddComponent<Tracer>();
}

using SceneTest = Testing::ClientTest;

TEST_F(SceneTest, NoticesFollowTheLifeOfATree) {
    Tracer& a = Traced("a");
    a.GetSceneObject().SetActive(false);
    // Made under an inactive parent, b gets no notice yet. Its awake comes only once a is active
    // again, right after a.enable.
    Traced("b", &a.GetTransform());
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.awake a.enable a.disable ");

    a.GetSceneObject().SetActive(true);
    // c is woken and enabled inside a's start, before b starts, but its own start waits for the
    // next frame.
    a.trigger = "start", a.reaction = [] { Traced("c"); };
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.enable b.awake b.enable a.start c.awake c.enable b.start a.update b.update ");

    // Destroying a in its own update disables the whole tree before destroying it, and b loses the
    // update it was due. The error thrown afterwards is logged and does not keep c from its
    // update.
    a.trigger = "update", a.reaction = [&] { DestroyImmediate(&a.GetSceneObject()), throw Error("after the end"); };
    RunFrames();
    EXPECT_EQ(TakeTrace(), "c.start a.update a.disable b.disable a.destroy b.destroy c.update ");
    EXPECT_TRUE(TakeError("after the end"));

    // The rank orders only the quit notices: d quits before c, yet c, made earlier, is still torn
    // down first.
    Traced("d").rank = QuitRank::First;
    runtime->Quit();
    EXPECT_EQ(TakeTrace(), "d.awake d.enable d.quit c.quit c.disable c.destroy d.disable d.destroy ");
}

TEST_F(SceneTest, ADestroyNoticeMayTearDownItsSurroundings) {
    Tracer& parent = Traced("parent");
    Tracer& child = Traced("child", &parent.GetTransform());
    Tracer& rescued = Traced("rescued", &child.GetTransform());
    child.trigger = "destroy", child.reaction = [&] {
        // rescued has to leave before the parent is destroyed, or it would go down with the tree.
        // The AddComponent comes last because it throws on an object being destroyed, which would
        // skip anything after it.
        rescued.GetTransform().SetParent(nullptr);
        DestroyImmediate(&parent.GetSceneObject());
        child.GetSceneObject().AddComponent<Tracer>();
    };
    const Handle<Tracer> parentHandle = parent;
    Destroy(&child.GetSceneObject(), 0.05f);
    // Two frames fall short of the 0.05 seconds, and the third reaches them.
    RunFrames(2);
    EXPECT_TRUE(parentHandle);
    RunFrames();
    EXPECT_THROW(parentHandle->Name(), Error);
    EXPECT_TRUE(TakeError("is being destroyed"));
    EXPECT_EQ(Scene::Get().FindAll<Tracer>(), std::vector{&rescued});
}

TEST_F(SceneTest, HierarchyKeepsOrDropsTheWorldPose) {
    // The child is 2 along x from a parent turned 90 degrees about y and scaled by 2, so its local
    // place is 2 / 2 = 1 along z and its turn 0 - 90 = 270. Detaching with false keeps those local
    // numbers, and (0, 0, 1) becomes the world position.
    Lua(R"lua(
        local V, New = Engine.Vector3, Engine.SceneObject.New
        local parent, child = New("P").transform, New("C").transform
        parent.position, parent.eulerAngles, parent.localScale = V(1, 0, 0), V(0, 90, 0), V(2, 2, 2)
        child.position = V(3, 0, 0)
        child:SetParent(parent)
        near(child.localPosition, V(0, 0, 1)); near(child.localEulerAngles, V(0, 270, 0)); near(child.lossyScale, V.one)
        parent.position = V.zero
        near(child.position, V(2, 0, 0))
        assert(Engine.SceneObject.Find("/P/C") and not Engine.SceneObject.Find("/C"))
        fails("under itself or a descendant", parent.SetParent, parent, child)
        fails("cannot be destroyed on its own", Engine.Object.Destroy, child)
        fails("is not defined", function() child.gameObject.tag = "Nope" end)
        child:SetParent(nil, false)
        near(child.position, V(0, 0, 1))
        fails("deeper than", function() for _ = 1, 300 do child = New("Deep", child).transform end end)
    )lua");
}

// Each case starts where the one before it left off.
TEST_F(SceneTest, OnlyAWriteThatChangesThePoseMovesATransformAndWhatIsBelowIt) {
    Transform& parent = SceneObject::New("P").GetTransform();
    Transform& child = SceneObject::New("C", &parent).GetTransform();
    const Quaternion turn = Quaternion::Euler(10, 90, 0);
    parent.SetLocalPosition({0, 2, 3});
    parent.SetLocalRotation(turn);
    parent.SetLocalScale(Vector3::one * 2);
    child.SetLocalPosition({0, 0, 1});
    // The position is captured by value because the returned function runs long after this call's
    // parameters are gone.
    const auto place = [](Transform& transform, Vector3 position) {
        return [&transform, position] { transform.SetLocalPosition(position); };
    };
    // -0 and 0 compare equal as floats but still count as a change, so the pose cannot be compared
    // with plain ==. The case after it puts 0 back for those that follow.
    const struct {
        const char* write;
        std::function<void()> apply;
        bool parentMoves, childMoves;
    } cases[] = {
        {"the same position", place(parent, {0, 2, 3}), false, false},
        {"the same turn", [&] { parent.SetLocalRotation(turn); }, false, false},
        {"the same scale", [&] { parent.SetLocalScale(Vector3::one * 2); }, false, false},
        {"the child's own place", place(child, {0, 0, 1}), false, false},
        {"-0 over 0", place(parent, {-0.0f, 2, 3}), true, true},
        {"0 over -0", place(parent, {0, 2, 3}), true, true},
        {"another scale", [&] { parent.SetLocalScale(Vector3::one); }, true, true},
        {"a move of the child alone", place(child, {0, 0, 2}), false, true},
        {"the child's own place under a moved parent",
         [&] {
             // The move of the parent carries the child along once. Writing the child's unchanged
             // local place then adds nothing, so the count rises by 2, not 3.
             parent.SetLocalPosition({5, 0, 0});
             child.SetLocalPosition({0, 0, 2});
         },
         true, true},
    };
    for (const auto& [write, apply, parentMoves, childMoves] : cases) {
        SCOPED_TRACE(write);
        const uint32_t parentPose = parent.PoseVersion(), childPose = child.PoseVersion();
        const uint64_t moves = Transform::MoveCount();
        apply();
        EXPECT_EQ(parent.PoseVersion() != parentPose, parentMoves);
        EXPECT_EQ(child.PoseVersion() != childPose, childMoves);
        EXPECT_EQ(Transform::MoveCount() - moves, uint64_t{parentMoves} + childMoves);
        // Checked even where nothing should move, as a child's world position left stale would
        // show here.
        EXPECT_TRUE(Near(child.Position(), parent.TransformPoint(child.LocalPosition())));
    }
}

TEST_F(SceneTest, LoadingAndSweepingSpareWhatIsKept) {
    const auto contents = [](std::string name) -> SceneObject& {
        // The template only carries the content: after a load its child is itself a root of the
        // scene, as the check of Roots shows.
        SceneObject& holder = SceneObject::NewTemplate("");
        Traced(std::move(name), &holder.GetTransform());
        return holder;
    };
    SceneObject::New("kept").KeepAcrossScenes();
    SceneObject::New("old");
    Scene::Get().Load("one", contents("first"), LoadSceneMode::Single);
    Scene::Get().Load("two", contents("second"), LoadSceneMode::Additive);
    EXPECT_TRUE(Scene::Get().Unload("one"));
    EXPECT_EQ(Scene::Get().Roots(),
              (std::vector{&SceneObject::Find("kept")->GetTransform(), &SceneObject::Find("second")->GetTransform()}));

    // A handle to the template's own transform spares it from the sweep, while one to a child does
    // not save the template above it.
    const Handle<Transform> held = SceneObject::NewTemplate("held").GetTransform();
    const Handle<Transform> childOfUnused = contents("unused").GetTransform().GetChild(0);
    DestroyUnusedAssets();
    RunFrames();
    EXPECT_TRUE(held);
    EXPECT_FALSE(childOfUnused);
}

// An object that a destroy notice makes while a load replaces the scenes joins the new scene, and goes with it.
TEST_F(SceneTest, WhatTheOldScenesNoticesMakeJoinsTheSceneThatReplacesThem) {
    const auto contents = [](std::string name) -> SceneObject& {
        SceneObject& holder = SceneObject::NewTemplate("");
        Traced(std::move(name), &holder.GetTransform());
        return holder;
    };
    Scene::Get().Load("one", contents("first"), LoadSceneMode::Single);
    Tracer& first = *SceneObject::Find("first")->GetComponent<Tracer>();
    // The notice comes while the second Load is taking down scene "one", so spark is made halfway
    // through the change.
    first.trigger = "destroy", first.reaction = [] { SceneObject::New("spark"); };
    Scene::Get().Load("two", contents("second"), LoadSceneMode::Single);
    // Must be an ASSERT, since the next line dereferences what Find returns.
    ASSERT_TRUE(SceneObject::Find("spark"));
    EXPECT_EQ(SceneObject::Find("spark")->SceneName(), "two");
    EXPECT_TRUE(Scene::Get().Unload("two"));
    EXPECT_FALSE(SceneObject::Find("spark"));
}

// An object or copy that cannot take its place under the parent given is not left behind, out of the scene.
TEST_F(SceneTest, AnObjectRefusedByItsParentIsNotKept) {
    // Levels 0 to 255 make 256, the deepest chain allowed, so one more object under it is refused.
    // Both variables are globals because the second chunk uses them.
    Lua(R"lua(
        deepest = Engine.SceneObject.New("0").transform
        for depth = 1, 255 do deepest = Engine.SceneObject.New(tostring(depth), deepest).transform end
        prefab = Engine.SceneObject.New("Prefab")
        Engine.SceneObject.New("Part", prefab.transform)
    )lua");
    // Taken after the setup, so that only something left over from the three refused calls could
    // change it.
    const size_t count = Local<ObjectStore>().Count();
    Lua(R"lua(
        local origin, turn = Engine.Vector3(0, 0, 0), Engine.Quaternion.identity
        fails("deeper than", Engine.SceneObject.New, "Leaf", deepest)
        fails("deeper than", Engine.Object.Instantiate, prefab, deepest)
        fails("deeper than", Engine.Object.Instantiate, prefab, origin, turn, deepest)
    )lua");
    EXPECT_EQ(Local<ObjectStore>().Count(), count);
}

// The text is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could outlive its string.
Routine Mark(std::string mark, float seconds) {
    co_await Seconds{seconds};
    Trace() += mark;
    if (mark == "!") throw Error("in a routine");
}

Routine Steps() {
    Trace() += "a";
    co_await EndOfFrame{};
    Trace() += "b";
    co_await NextFrame{};
    co_await Mark("c", 0.03f);
    // Even a wait of 0 seconds ends in a later frame than "c". The error passes through this
    // co_await and ends Steps too, so the last line is not reached.
    co_await Mark("!", 0);
    Trace() += "never";
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirObjectUnlessTheyLast) {
    Transform& host = SceneObject::New().GetTransform();
    host.StartRoutine(Steps());
    for (const char* expected : {"ab", "", "", "c", "!", ""}) {
        RunFrames();
        EXPECT_EQ(TakeTrace(), expected);
    }
    EXPECT_TRUE(TakeError("in a routine"));

    host.StartRoutine(Mark("routine", 0.01f));
    host.CallLater(0.01f, [] { Trace() += "call"; });
    host.StopRoutine(host.CallLater(0.01f, [] { Trace() += "cancelled"; }));
    host.StartLastingRoutine(Mark(" lasting", 0.01f));
    // Deactivating the host ends the plain routine, but neither the delayed call nor the lasting
    // routines, one of which is even started afterwards.
    host.GetSceneObject().SetActive(false);
    host.StartLastingRoutine(Mark(" started inactive", 0.01f));
    // Waits in seconds follow scaled time: at scale 0 none of them runs out, however many frames
    // pass.
    Time::SetTimeScale(0);
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "");
    Time::SetTimeScale(1);
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "call lasting started inactive");

    host.StartLastingRoutine(Mark("destroyed", 0.1f));
    Destroy(&host.GetSceneObject());
    // Long enough for the 0.1 seconds to pass, so an empty trace means that destroying the host
    // ended even a lasting routine.
    RunFrames(10);
    EXPECT_EQ(TakeTrace(), "");
}

}  // namespace
}  // namespace Engine
