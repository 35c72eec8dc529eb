/*
 * Lua tables attached to scene objects note the calls they receive, and the tests compare the
 * joined notes with the expected order. One group hosts a table per component; another puts
 * several tables in one container and changes it from inside its own calls. The rest feeds scripts
 * from application events, log lines, clip events and animator states. Frames are run with wait or
 * RunFrames, and reading the notes with taken also empties them, so a comparison covers the time
 * since the last one.
 */
#include <nlohmann/json.hpp>

#include "core/core_test.h"
#include "core/scripting/lua_event_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"
#include "platform/scene/object_reader.h"
#include "platform/script/script_loader.h"
#include "support/heap.h"

namespace Velk {
namespace {

using namespace Engine;
using nlohmann::json;

struct Scripting : Testing::CoreTest {
    Scripting() {
        // The functions note and taken share the local trace, so the new table that taken puts
        // there serves both. A class with an empty name notes bare words such as Awake, while one
        // named A notes AAwake. New keeps its arguments in madeWith, which lets a test see what
        // the host passed.
        Lua(R"lua(
            Component, Container = Velk.LuaComponent, Framework.LuaComponentContainer
            go = Engine.SceneObject.New("Hero")

            local trace = {}
            function note(text) trace[#trace + 1] = text end
            --- What was noted since the last call.
            function taken()
                local text = table.concat(trace, " ")
                trace = {}
                return text
            end

            --- A class whose instances note each of the given notices.
            function class(name, notices, super)
                local Class = {__cname = name, super = super}
                Class.__index = Class
                function Class.New(...) return setmetatable({class = Class, madeWith = {...}}, Class) end
                for notice in notices:gmatch("%a+") do Class[notice] = function() note(name .. notice) end end
                return Class
            end

            --- What each of `count` frames noted, the first numbered 0, with `turn(frame)` called before each.
            function framesNoted(count, turn)
                local frames = {}
                for frame = 0, count - 1 do
                    turn(frame)
                    wait()
                    frames[#frames + 1] = taken()
                end
                return frames
            end
        )lua");
        // The events differ in functionName, so a listener for one does not hear the other.
        ReadFields(R"({"length": 1, "events": [
            {"time": 0.1, "functionName": "OnAnimationEvent", "stringParameter": "step"},
            {"time": 0.2, "functionName": "OnAnimatorStateEvent", "stringParameter": "state"}]})"_json,
                   ToValue(clip), {});
        SetGlobal("clip", clip);
    }

    void Spawn(const json& components) {
        // This is the way of saved content, which gives the class by name, rather than Add from
        // Lua.
        Instantiate(ReadTemplate({{"name", "Made"}, {"components", components}}, {}));
    }

    void AnimateHero(const json& behaviour) {
        // A second call puts a new controller on the same Animator, so a test can try several
        // behaviours. Slash comes first and is the state the hero starts in.
        auto& controller = Create<AnimatorController>();
        json states = R"([{"name": "Slash", "clip": {"asset": "clip"}}, {"name": "Idle"}])"_json;
        states[0]["behaviours"] = {behaviour};
        // The resolver answers any request with the one clip, whatever the asset is called.
        ReadFields({{"states", states}}, ToValue(controller), [&](const auto&, const auto&) { return &clip; });
        controller.Finish();
        ScriptLoader::Current().AddSearchFolder(folder.Path());
        SceneObject::Find("Hero")->GetOrAddComponent<Animator>().SetController(controller);
    }

    // A member initializer runs before the constructor's body, so the clip exists when the body
    // fills it.
    AnimationClip& clip = Create<AnimationClip>();
};

TEST_F(Scripting, AComponentHearsItsLifeOnceEachWithARealContactAndClipEvent) {
    // The clip's event at 0.1 seconds comes before the falling box lands, and both fit into the
    // 0.6 seconds waited. The event at 0.2 leaves no note, as the table has no method of that
    // name. Adding to the inactive sleeper calls nothing until it is activated. Remove takes
    // effect later in the frame, so Start still comes before OnDisable.
    Lua(R"lua(
        local Hero = class("", "Awake OnEnable Start OnSpawn OnDisable OnDestroy OnApplicationQuit")
        function Hero:OnCollisionEnter(collision) note("hit:" .. collision.collider.name) end
        function Hero:OnAnimationEvent(event) note(event.stringParameter) end
        local hero = Component.Add(go, Hero)
        equal({hero.gameObject, hero.transform, hero.madeWith}, {go, go.transform, {Hero}})
        equal(taken(), "Awake OnEnable")

        go:AddComponent(Engine.SimpleAnimation).clip = clip
        go:GetComponent(Engine.SimpleAnimation):Play()
        go.transform.position = Engine.Vector3(0, 1.5, 0)
        go:AddComponent(Engine.BoxCollider)
        go:AddComponent(Engine.RigidBody)
        Engine.SceneObject.New("Ground"):AddComponent(Engine.BoxCollider)
        waitSeconds(0.6)
        go:SendMessage("OnSpawn")
        equal(taken(), "Start step hit:Ground OnSpawn")

        local sleeper = Engine.SceneObject.New("Sleeper")
        sleeper:SetActive(false)
        Component.Add(sleeper, Hero)
        equal(taken(), "")
        sleeper:SetActive(true)
        Component.Remove(sleeper, Hero)
        wait()
        equal(taken(), "Awake OnEnable Start OnDisable OnDestroy")
    )lua");
    runtime->Quit();
    EXPECT_EQ(Eval<std::string>("taken()"), "OnApplicationQuit OnDisable OnDestroy");
}

// On an active object, Add makes up the engine's first two notices for the table; an "Awake" that disables the
// component, or disables and enables it, leaves the table hearing "OnEnable" and "OnDisable" in turn all the same.
TEST_F(Scripting, AnAddedTableHearsEnableAndDisableInTurn) {
    // In the first case Awake hides the object, so OnEnable waits until it is shown again. In the
    // second the component goes off and on inside Awake and OnEnable is still heard once; showing
    // the object is then no change, which leaves Start and OnDisable.
    Lua(R"lua(
        local hide = function(self) self.gameObject:SetActive(false) end
        local toggle = function(self)
            local component = self.gameObject:GetComponent(Component)
            component.enabled = false
            component.enabled = true
        end
        for _, case in ipairs({{hide, "Awake", "OnEnable Start OnDisable"}, {toggle, "Awake OnEnable", "Start OnDisable"}}) do
            local change, whileAdded, afterwards = unpack(case)
            local Table = class("", "OnEnable Start OnDisable")
            function Table:Awake()
                note("Awake")
                change(self)
            end
            local object = Engine.SceneObject.New("Added")
            Component.Add(object, Table)
            equal(taken(), whileAdded)
            object:SetActive(true)
            wait()
            object:SetActive(false)
            equal(taken(), afterwards)
        end
    )lua");
}

// A destroy notice may destroy other objects in the same frame; one that it makes waits for the next frame, so that
// tables that each leave another in their place go on one a frame rather than hold the frame for good.
TEST_F(Scripting, ATableThatLeavesAnotherInItsPlaceEndsTheFrame) {
    // The first wait ends First and the neighbour, while Next, already marked for destruction,
    // gives its notice in the second. The IsAlive check is needed because the later instances run
    // the same notice after the neighbour has gone.
    Lua(R"lua(
        local neighbour = Engine.SceneObject.New("Neighbour")
        local Respawning = class("", "")
        function Respawning:OnDestroy()
            note("gone")
            if Engine.Object.IsAlive(neighbour) then Engine.Object.Destroy(neighbour) end
            local next = Engine.SceneObject.New("Next")
            Component.Add(next, Respawning)
            Engine.Object.Destroy(next)
        end
        local first = Engine.SceneObject.New("First")
        Component.Add(first, Respawning)
        Engine.Object.Destroy(first)
        wait()
        equal({taken(), Engine.Object.IsAlive(neighbour), Engine.SceneObject.Find("Next") ~= nil}, {"gone", false, true})
        wait()
        equal(taken(), "gone")
    )lua");
}

// An instance that refuses the fields that Add gives it, as a class that forbids undeclared fields does, is not added.
TEST_F(Scripting, AnInstanceThatRefusesItsObjectIsNotAdded) {
    // Reads on the instance reach Strict, so its notices could be called, but the first new field
    // raises. The component made to host it has to go too, and the count is compared after a wait,
    // when removals have taken effect.
    Lua(R"lua(
        local Strict = class("Strict", "Awake OnEnable Start OnDisable OnDestroy")
        function Strict.New()
            return setmetatable({}, {__index = Strict, __newindex = function(_, key) error("no field " .. key) end})
        end
        local count = #go:GetComponents(Engine.Component)
        fails("no field gameObject", Component.Add, go, Strict)
        wait()
        equal({taken(), #go:GetComponents(Engine.Component)}, {"", count})
    )lua");
}

TEST_F(Scripting, ComponentsAreFoundByTheirExactClass) {
    // Derived has Base as super, yet a look-up for Base on its object gives nil. The bare
    // component added before it holds no table, and look-ups have to pass over it. CallLuaFunction
    // goes on into children but leaves out inactive ones, so the first call notes both classes and
    // the second DerivedPing alone. A class without New is logged and gives nil, while a New that
    // returns a number raises.
    Lua(R"lua(
        local Base = class("Base", "Ping")
        local Derived = class("Derived", "Ping", Base)
        local child = Framework.SceneObjectUtil.AddNewChildToParent(go)
        go:AddComponent(Component)
        local derived, base = Component.GetOrAdd(go, Derived), Component.Add(child, Base)
        equal(Component.Get(go, Base), nil)
        assert(Component.GetOrAdd(go, Derived) == derived and Component.GetComponentInChildren(go, Base) == base)
        go:CallLuaFunction("Ping")
        child:SetActive(false)
        go:CallLuaFunction("Ping")
        equal(taken(), "DerivedPing BasePing DerivedPing")
        equal(Component.GetComponentInChildren(go, Base), nil)

        equal(Component.Add(go, {}), nil)
        fails("instead of a table", Component.Add, go, {New = function() return 1 end})
    )lua");
    EXPECT_TRUE(TakeError("对象Hero的LuaComponent没定义New！"));
}

TEST_F(Scripting, ContentNamesAClassAndItsParameter) {
    Lua("Game = {Door = class('', 'Awake OnEnable'), Bare = {}}");
    // The two broken entries stand before the good one, which must still be made. Its luaParam
    // reaches New as the second argument.
    Spawn(R"([{"type": "Velk.LuaComponent", "luaClassName": "Game.Missing"},
              {"type": "Velk.LuaComponent", "luaClassName": "Game.Bare"},
              {"type": "Velk.LuaComponentExtend", "luaClassName": "Game.Door", "luaParam": "red"}])"_json);
    Lua(R"lua(
        equal(Component.Get(Engine.SceneObject.Find("Made(Clone)"), Game.Door).madeWith[2], "red")
        equal(taken(), "Awake OnEnable")
    )lua");
    EXPECT_TRUE(TakeError("找不到Lua Table：Game.Missing"));
    EXPECT_TRUE(TakeError("找不到方法：Game.Bare.New"));

    // With the Lua state closed the class cannot be looked up, so the component logs an error
    // instead.
    state.reset();
    Spawn(R"([{"type": "Velk.LuaComponent", "luaClassName": "Game.Door"}])"_json);
    RunFrames();
    EXPECT_TRUE(TakeError("before the scripts have started"));
}

TEST_F(Scripting, AContainerMatchesAlongTheClassChain) {
    // C descends from A through B, so a look-up for A finds C, Add for A returns the C already
    // there, and Remove for A takes it out; the second Remove adds no note. Get with a class makes
    // no container. AddEntry refuses a name already in use, hence the single name after it. A
    // super that leads back to itself ends in an error, not in an endless walk.
    Lua(R"lua(
        local A = class("A", "")
        local C = class("C", "Awake OnEnable OnDisable OnDestroy", class("B", "", A))
        equal({Container.Get(go, A), go:GetComponent(Container)}, {})
        local c, container = Container.Add(go, C), Container.Get(go)
        assert(c.madeWith[1] == container and Container.Add(go, A) == c)
        equal({container:GetLuaComponentName(A), #container.compNames, container:AddEntry("C", {})}, {"C", 1})
        Container.Remove(go, A)
        Container.Remove(go, A)
        equal(taken(), "CAwake COnEnable COnDisable COnDestroy")

        -- A table whose "__cname" is no text, nor that of the table above it, is of no class, and hides none after it.
        container:AddEntry("Odd", {__cname = 5, super = {__cname = {}}})
        local D = class("D", "")
        local d = Container.Add(go, D)
        equal({Container.Get(go, D) == d, Container.Get(go, A)}, {true})

        local loop = {}
        loop.super = loop
        container:AddEntry("Loop", loop)
        fails("does not end", Container.Get, go, A)
    )lua");
}

TEST_F(Scripting, HostedTablesMayChangeTheContainerWhileItCallsThem) {
    // The first step removes B and adds C while A is being called: B's Update is skipped, C's
    // waits a frame, and the collection tries whether the walk leans on the removed table. The
    // raised error ends that frame's walk before C, and hiding the object in the next frame brings
    // C's OnDisable in place of its Update. At the end A removes itself inside its own OnDestroy,
    // which is still noted once.
    Lua(R"lua(
        local A, B, C = class("A", "OnEnable"), class("B", "OnEnable Update OnDestroy"), class("C", "Update OnDisable")
        local step
        function A:Awake() Container.Add(go, B) end
        function A:Update() step() end
        function A:OnDestroy()
            note("AOnDestroy")
            Container.Remove(go, A)
        end
        go:SetActive(false)
        Container.Add(go, A)
        go:SetActive(true)
        equal(taken(), "AOnEnable BOnEnable")

        function step()
            Container.Remove(go, B)
            Container.Add(go, C)
            collectgarbage()
        end
        wait()
        equal(taken(), "BOnDestroy")
        function step() error("update failed") end
        wait()
        function step() go:SetActive(false) end
        wait()
        equal(taken(), "COnDisable")

        Engine.Object.Destroy(go)
        wait()
        equal(taken(), "AOnDestroy")
    )lua");
    EXPECT_TRUE(TakeError("update failed"));
}

// The new table may take the place that the removed one leaves, in the container and in the host's table of calls. The
// table after the removed one is still called in that frame, in a container of two tables as in one of more.
TEST_F(Scripting, ATableSwappedInByAnUpdateIsFirstCalledInTheNextFrame) {
    // With {A, B} the first frame notes AUpdate alone, although C has joined by then. With {A, B,
    // D} D is called in both frames, and C comes behind it from the second on. The flag swapped
    // keeps the exchange to one frame per round, and the last loop empties the container for the
    // next round.
    Lua(R"lua(
        local A, B, C, D = class("A", "Update"), class("B", "Update"), class("C", "Update"), class("D", "Update")
        local swapped
        function A:Update()
            note("AUpdate")
            if swapped then return end
            swapped = true
            Container.Remove(go, B)
            Container.Add(go, C)
        end
        for _, hosted in ipairs({{{A, B}, "AUpdate", "AUpdate CUpdate"},
            {{A, B, D}, "AUpdate DUpdate", "AUpdate DUpdate CUpdate"}}) do
            local classes, first, second = unpack(hosted)
            swapped = false
            for _, Class in ipairs(classes) do Container.Add(go, Class) end
            wait()
            equal(taken(), first)
            wait()
            equal(taken(), second)
            for _, Class in ipairs({A, B, C, D}) do Container.Remove(go, Class) end
        end
    )lua");
}

// Each look-up walks the tables, and a change after it, under the Update's own walk, needs no copy of them beyond the
// one that the first change made: 2,000 changes each copied the growing list, and held over 60 MB until it ended.
TEST_F(Scripting, ChangesBetweenLookUpsUnderAnUpdateHoldOneCopyOfTheTables) {
    // The heap is measured from inside the Update, while the walk is still running and would hold
    // on to the copies; after the wait they would be gone. Two log messages mark the moments. The
    // listener refers to these locals, so it is removed before they go.
    std::size_t before = 0, filled = 0;
    const Callback<const std::string&, const std::string&, LogKind> noteHeap = [&](const std::string& message,
                                                                                   const std::string&, LogKind) {
        if (message == "filling") before = Testing::HeapBytes();
        if (message == "filled") filled = Testing::HeapBytes();
    };
    Local<LogListeners>().messageLogged.Add(noteHeap);
    Lua(R"lua(
        local First, Filler = class("First", ""), class("Filler", "")
        function Filler:Update()
            if self.done then return end
            self.done = true
            local container = Container.Get(go)
            Engine.Debug.Log("filling")
            for i = 1, 2000 do
                container:GetLuaComponent(First)
                container:AddEntry("filler" .. i, {})
            end
            Engine.Debug.Log("filled")
        end
        Container.Add(go, First)
        Container.Add(go, Filler)
        wait()
    )lua");
    Local<LogListeners>().messageLogged.Remove(noteHeap);
    // A copy per change would come to about 2,000 times 1,000 entries, as the list grows from 2 to
    // 2,002; 4 MiB leaves room for the list and one copy.
    EXPECT_LT(filled - before, 4u << 20);
}

// The Updates of all containers are called in one round of the frame; one that fails is logged and leaves the others
// called, in this frame and the next.
TEST_F(Scripting, EveryContainersUpdateIsCalledInTheFrameThoughOneFails) {
    // The failing container stands between the other two, so a round that stopped at it would
    // leave the third uncalled. Two counted tables over 20 frames make 40 notes, and sub cuts the
    // space after the last, since taken puts spaces between notes only.
    Lua(R"lua(
        local Failing, Counted = class("Failing", ""), class("Counted", "Update")
        function Failing:Update() error("broken update") end
        for i = 1, 3 do Container.Add(Engine.SceneObject.New("Held"), i == 2 and Failing or Counted) end
    )lua");
    RunFrames(20);
    EXPECT_TRUE(TakeError("broken update"));
    EXPECT_EQ(Eval<std::string>("taken()"), Eval<std::string>("('CountedUpdate '):rep(40):sub(1, -2)"));
}

// Each frame's Updates run in the order of the objects and of the tables in each container, whatever an Update does
// to its own container, to another's, or to the objects.
// An Update that raises or yields ends its container's dispatch and no other; one that destroys its own object at once
// leaves the other containers called, in a container of one table as in one of several.
TEST_F(Scripting, UpdatesThatFailOrDestroyTheirObjectLeaveTheOtherContainersCalled) {
    // In turns 1 and 2 A raises and yields, and B misses that frame while C and D are called. In
    // turn 3 A destroys x at once, so B is skipped again, and D destroys z from inside its own
    // call. That leaves C alone for turn 4.
    Lua(R"lua(
        local A, B, C, D = class("A", "Update"), class("B", "Update"), class("C", "Update"), class("D", "Update")
        local x, y, z = Engine.SceneObject.New("X"), Engine.SceneObject.New("Y"), Engine.SceneObject.New("Z")
        local turn = 0
        function A:Update()
            note("AUpdate")
            if turn == 1 then error("A fails") end
            if turn == 2 then coroutine.yield() end
            if turn == 3 then Engine.Object.DestroyImmediate(x) end
        end
        function D:Update()
            note("DUpdate")
            if turn == 3 then Engine.Object.DestroyImmediate(z) end
        end
        for _, hosted in ipairs({{x, A}, {x, B}, {y, C}, {z, D}}) do Container.Add(hosted[1], hosted[2]) end
        local frames = framesNoted(5, function(frame) turn = frame end)
        equal(frames, {"AUpdate BUpdate CUpdate DUpdate", "AUpdate CUpdate DUpdate", "AUpdate CUpdate DUpdate",
            "AUpdate CUpdate DUpdate", "CUpdate"})
    )lua");
    EXPECT_TRUE(TakeError("A fails"));
    // Lua cannot yield through the C call that runs the Update, so the yield arrives as an error
    // and ends the dispatch like one.
    EXPECT_TRUE(TakeError("attempt to yield across C-call boundary"));
}

TEST_F(Scripting, UpdatesKeepTheirOrderWhileTheyChangeContainersAndObjects) {
    // In frame 1 x's new E still waits, so the EUpdate noted there is z's; z, destroyed in that
    // frame, is updated once more and then disabled. In frame 2 removing x's E notes its OnDisable
    // during A's Update, and C disables its container after its own note. In frame 3 the added B
    // is not yet called; in frame 4 it is, though A has just destroyed x.
    Lua(R"lua(
        local A, B, C, D, E = class("A", "Update"), class("B", "Update"), class("C", "Update"),
            class("D", "Update OnDisable"), class("E", "Update OnDisable")
        local x, y, z = Engine.SceneObject.New("X"), Engine.SceneObject.New("Y"), Engine.SceneObject.New("Z")
        local turn = 0
        function A:Update()
            note("AUpdate")
            if turn == 1 then
                Container.Remove(x, B)
                Container.Add(x, E)
            elseif turn == 2 then
                Container.Remove(x, E)
            elseif turn == 3 then
                Container.Add(x, B)
            elseif turn == 4 then
                Engine.Object.Destroy(x)
            end
        end
        function C:Update()
            note("CUpdate")
            if turn == 1 then Engine.Object.Destroy(z) end
            if turn == 2 then y:GetComponent(Container).enabled = false end
        end
        for _, hosted in ipairs({{x, A}, {x, B}, {y, C}, {z, D}, {z, E}}) do Container.Add(hosted[1], hosted[2]) end
        local frames = framesNoted(6, function(frame) turn = frame end)
        -- A table removed is not called, one added is called from the next frame on, and an object destroyed goes on
        -- until the frame ends, and a container disabled is called no more.
        equal(frames, {"AUpdate BUpdate CUpdate DUpdate EUpdate", "AUpdate CUpdate DUpdate EUpdate DOnDisable EOnDisable",
            "AUpdate EOnDisable CUpdate", "AUpdate", "AUpdate BUpdate", ""})
    )lua");
}

// The frame calls a container of one table from what it keeps beside the container's place in its list, and that
// place moves once an object before it is gone: a change of the container after that still reaches the frame.
TEST_F(Scripting, ContainersChangedAfterAnObjectBeforeThemIsGoneAreCalledAsChanged) {
    // These changes are made between frames, so a table added then is called in the very next one:
    // D's first note is in frame 3. Destroyed before frame 1, x is still updated in it, and y and
    // z move up after that. The last two changes must each reach the right container at its new
    // place.
    Lua(R"lua(
        local A, B, C, D = class("A", "Update"), class("B", "Update"), class("C", "Update"), class("D", "Update")
        local x, y, z = Engine.SceneObject.New("X"), Engine.SceneObject.New("Y"), Engine.SceneObject.New("Z")
        for _, hosted in ipairs({{x, A}, {y, B}, {z, C}}) do Container.Add(hosted[1], hosted[2]) end
        local frames = framesNoted(5, function(frame)
            if frame == 1 then Engine.Object.Destroy(x) end
            if frame == 3 then Container.Add(y, D) end
            if frame == 4 then z:GetComponent(Container).enabled = false end
        end)
        equal(frames, {"AUpdate BUpdate CUpdate", "AUpdate BUpdate CUpdate", "BUpdate CUpdate",
            "BUpdate DUpdate CUpdate", "BUpdate DUpdate"})
    )lua");
}

// From its second frame on, the frame makes a container's two Updates itself. Whatever the first of them does, the
// second is made or not as the container's own walk would: the entry as it stood is called, unless a dispatch began.
TEST_F(Scripting, TheSecondOfTwoUpdatesIsMadeAsTheContainersWalkWouldMakeIt) {
    // The wait of two frames brings the object past its first frame. Clearing change before
    // running it makes a case act once, and the second frame shows what lasts. B removed and added
    // again is a new entry: the old one is not called, and the new one waits until the second
    // frame. Disabling starts a dispatch, which ends the walk even when the container is enabled
    // again at once. The pcall is there because two of the cases have already destroyed the
    // object.
    Lua(R"lua(
        local A, B, C = class("A", "Update"), class("B", "Update OnDisable"), class("C", "Update")
        local object, change
        function A:Update()
            note("AUpdate")
            local run = change
            change = nil
            if run then run() end
        end
        local function container() return object:GetComponent(Container) end
        local cases = {
            {"a look-up", function() Container.Get(object, B) end},
            {"the second removed", function() Container.Remove(object, B) end},
            {"the first removed", function() Container.Remove(object, A) end},
            {"a third added", function() Container.Add(object, C) end},
            {"the second added again", function() Container.Remove(object, B) Container.Add(object, B) end},
            {"the object deactivated", function() object:SetActive(false) end},
            {"disabled and enabled", function() container().enabled = false container().enabled = true end},
            {"an error", function() error("A fails") end},
            {"destroyed", function() Engine.Object.Destroy(object) end},
            {"destroyed at once", function() Engine.Object.DestroyImmediate(object) end},
        }
        local noted = {}
        for _, case in ipairs(cases) do
            local name = case[1]
            object = Engine.SceneObject.New(name)
            Container.Add(object, A)
            Container.Add(object, B)
            wait(2)
            taken()
            change = case[2]
            local frames = {}
            for frame = 1, 2 do
                wait()
                frames[frame] = taken()
            end
            noted[name] = table.concat(frames, " / ")
            pcall(Engine.Object.DestroyImmediate, object)
            taken()
        end
        equal(noted, {
            ["a look-up"] = "AUpdate BUpdate / AUpdate BUpdate",
            ["the second removed"] = "AUpdate BOnDisable / AUpdate",
            ["the first removed"] = "AUpdate BUpdate / BUpdate",
            ["a third added"] = "AUpdate BUpdate / AUpdate BUpdate CUpdate",
            ["the second added again"] = "AUpdate BOnDisable / AUpdate BUpdate",
            ["the object deactivated"] = "AUpdate BOnDisable / ",
            ["disabled and enabled"] = "AUpdate BOnDisable / AUpdate BUpdate",
            ["an error"] = "AUpdate / AUpdate BUpdate",
            ["destroyed"] = "AUpdate BUpdate BOnDisable / ",
            ["destroyed at once"] = "AUpdate BOnDisable / ",
        })
    )lua");
    EXPECT_TRUE(TakeError("A fails"));
}

TEST_F(Scripting, AnUpdateMayRemoveItsOwnTableAndLetItBeCollected) {
    // After Remove the container no longer holds the instance, and the collection runs while its
    // Update is still being called. The walk has to finish without it.
    Lua(R"lua(
        local Once = class("Once", "")
        function Once:Update()
            note("update")
            Container.Remove(go, Once)
            collectgarbage()
        end
        Container.Add(go, Once)
        wait(3)
        equal(taken(), "update")
    )lua");
}

// Each table hears "OnEnable" and "OnDisable" in turn, beginning with "OnEnable", whatever its "Awake" or another
// table's notice does to the container in between: those start dispatches inside the one that is running.
TEST_F(Scripting, EachTableHearsItsEnableAndDisableInTurn) {
    // In the first case A, enabled before, hears OnDisable when B's Awake hides the object, while
    // B hears nothing until it is shown. In the second B's Awake enables the container, which
    // reaches B as well, so Add must not send a second OnEnable. In the third A's OnEnable
    // disables the container before B's turn, and A alone hears the pair. The saved method is put
    // back because the cases share both classes.
    Lua(R"lua(
        local A, B = class("A", "OnEnable OnDisable"), class("B", "Awake OnEnable OnDisable")
        local container = Container.Get(go)
        -- The change that a notice makes once, whether the container is enabled when B is added, and what is noted
        -- while B is added, when the container is enabled and the object shown, and when it is enabled and hidden.
        local cases = {
            {B, "Awake", function() go:SetActive(false) end, true,
                {"BAwake AOnDisable", "AOnEnable BOnEnable", "AOnDisable BOnDisable"}},
            {B, "Awake", function() container.enabled = true end, false,
                {"BAwake AOnEnable BOnEnable", "", "AOnDisable BOnDisable"}},
            {A, "OnEnable", function() container.enabled = false end, false,
                {"BAwake", "AOnEnable AOnDisable", "AOnEnable BOnEnable AOnDisable BOnDisable"}},
        }
        for _, case in ipairs(cases) do
            local Class, notice, change, enabled, expected = unpack(case)
            local plain, armed = Class[notice], true
            Class[notice] = function(self)
                plain(self)
                if armed then change() end
                armed = false
            end
            container.enabled = enabled
            Container.Add(go, A)
            taken()
            Container.Add(go, B)
            local noted = {taken()}
            container.enabled = true
            go:SetActive(true)
            noted[2] = taken()
            container.enabled = true
            go:SetActive(false)
            noted[3] = taken()
            equal(noted, expected)
            go:SetActive(true)
            Container.Remove(go, A)
            Container.Remove(go, B)
            Class[notice] = plain
        end
    )lua");
}

// A table that is being removed is out of the container before its "OnDisable" and "OnDestroy": a dispatch that they
// start, or that a failing one leaves for later, does not reach it again.
TEST_F(Scripting, ARemovedTableHearsNothingAfterItsLastNotices) {
    // B's OnDestroy switches the container off and on, which reaches A alone. In the failing round
    // Remove passes the error on and OnDestroy is not called, yet B is out and stays silent when
    // the container is toggled after the wait. A therefore notes two pairs in the first round and
    // one in the second.
    Lua(R"lua(
        local A, B = class("A", "OnEnable OnDisable"), class("B", "OnEnable Update")
        local fail
        function B:OnDisable()
            note("BOnDisable")
            if fail then error("B cannot stop") end
        end
        function B:OnDestroy()
            note("BOnDestroy")
            local container = go:GetComponent(Container)
            container.enabled = false
            container.enabled = true
        end
        Container.Add(go, A)
        for _, failing in ipairs({false, true}) do
            fail = failing
            Container.Add(go, B)
            taken()
            if failing then fails("B cannot stop", Container.Remove, go, B) else Container.Remove(go, B) end
            wait()
            local container = go:GetComponent(Container)
            container.enabled = false
            container.enabled = true
            equal({taken(), Container.Get(go, B), #container.compNames},
                {failing and "BOnDisable AOnDisable AOnEnable" or
                    "BOnDisable BOnDestroy AOnDisable AOnEnable AOnDisable AOnEnable", nil, 1})
        end
    )lua");
}

// A table hosted while the container is destroyed would never hear its "OnDestroy".
TEST_F(Scripting, AContainerThatIsDestroyedHostsNoMoreTables) {
    // Add and AddEntry are both refused, and no Awake of B is noted. While A's notice runs, the
    // container can still be read and lists A.
    Lua(R"lua(
        local A, B = class("A", "OnDisable"), class("B", "Awake OnDestroy")
        function A:OnDestroy()
            note("AOnDestroy")
            local container = go:GetComponent(Container)
            fails("being destroyed and cannot host a table", Container.Add, go, B)
            fails("being destroyed and cannot host a table", container.AddEntry, container, "B", B.New())
            equal({Container.Get(go, B), container.compNames[1]}, {nil, "A"})
        end
        Container.Add(go, A)
        Engine.Object.Destroy(go)
        wait()
        equal(taken(), "AOnDisable AOnDestroy")
    )lua");
}

TEST_F(Scripting, HostedTablesHearOfTriggers) {
    // Both objects start in the same place, so the stone is inside the trigger at first, and its
    // fall takes it out within the second waited.
    Lua(R"lua(
        local Zone = class("", "OnTriggerExit")
        function Zone:OnTriggerEnter(other) note(other.name) end
        Container.Add(go, Zone)
        go:AddComponent(Engine.BoxCollider).isTrigger = true
        local stone = Engine.SceneObject.New("Stone")
        stone:AddComponent(Engine.BoxCollider)
        stone:AddComponent(Engine.RigidBody)
        waitSeconds(1)
        equal(taken(), "Stone OnTriggerExit")
    )lua");
}

TEST_F(Scripting, ApplicationEventsNeedAllThreeTables) {
    // These tables have no metatable, so the manager has to fetch the __call field itself. Focus
    // and pause bring a flag; quit brings none, hence the nil in the last note.
    Lua(R"lua(
        function event(name)
            _G[name] = {__call = function(_, flag) note(name .. "=" .. tostring(flag)) end}
        end
        event "AppFocusEvent"
    )lua");
    // A handle turns false once its object is gone. Lacking a table, the manager logs the name and
    // removes itself; AppFocusEvent exists, so the missing one reported is AppPauseEvent.
    const Handle<LuaEventManager> incomplete = Place<LuaEventManager>();
    RunFrames();
    EXPECT_TRUE(TakeError("Lua table AppPauseEvent not exists"));
    EXPECT_FALSE(incomplete);

    Lua("event 'AppPauseEvent' event 'AppQuitEvent'");
    auto& manager = Place<LuaEventManager>();
    RunFrames();
    Application::Get().NotifyFocus(false);
    Application::Get().NotifyPause(true);
    Application::Get().NotifyQuit();
    // The manager stops listening at once: no AppPauseEvent=false follows the quit.
    manager.Destroy();
    Application::Get().NotifyPause(false);
    EXPECT_EQ(Eval<std::string>("taken()"), "AppFocusEvent=false AppPauseEvent=true AppQuitEvent=nil");
}

TEST_F(Scripting, LowMemoryAndLogLinesReachTheScriptsUntilTheStateCloses) {
    // Instance gives a working handle again after the old one is destroyed. A function added twice
    // is called twice. The line logged inside logCall is not handed back to it, or echo would set
    // off another echo without end. The note careful2 is the message followed by its kind, 2 for a
    // warning.
    Lua(R"lua(
        Engine.Object.DestroyImmediate(Velk.LowMemoryHandle.Instance)
        local function free() note("free") end
        Velk.LowMemoryHandle.Instance:AddLowMemoryCallback(free)
        Velk.LowMemoryHandle.Instance:AddLowMemoryCallback(free)
        Velk.ConsoleBridge.Instance.logCall = function(message, _, kind)
            note(message .. kind)
            Framework.CLogger.Log("echo")
        end
    )lua");
    Application::Get().NotifyLowMemory();
    Debug::LogWarning("careful");
    EXPECT_EQ(Eval<std::string>("taken()"), "free free careful2");

    // Both calls below come after the state has closed and must not reach the functions it held.
    state.reset();
    Application::Get().NotifyLowMemory();
    Debug::Log("unheard");
}

TEST_F(Scripting, RelaysPassClipEventsOn) {
    // The listener on the parent hears the child's clip; it was added with a table, which arrives
    // as its first argument, whereas the others get the event alone. The state listener removes
    // itself during its own call, yet the function it left for the end of the frame still runs.
    // Replacing Engine.Routine at the end lets the function that the CO variant returns be called
    // here outside a routine.
    Lua(R"lua(
        local arm = Framework.SceneObjectUtil.AddNewChildToParent(go)
        local animation = arm:AddComponent(Engine.SimpleAnimation)
        animation.clip = clip
        local all, own = Framework.AnimationEventListenerIncludingChildren.Get(go), Framework.AnimationEventListener.Get(arm)
        local states = Framework.AnimatorStateEventListener.Get(arm)
        all:AddListener(function(self, event) note(self.prefix .. event.stringParameter) end, {prefix = "all:"})
        own:AddListener(function(event) note(event.stringParameter) end)
        states:AddListener(function(event)
            states:WaitForEndOfFrame(function() note("end") end)
            states:RemoveListener()
            note(event.stringParameter)
        end)
        animation:Play()
        waitSeconds(1.1)
        equal(taken(), "all:step step state end")

        Engine.Object.DestroyImmediate(all)
        animation:Play()
        waitSeconds(1.1)
        equal(taken(), "step")

        Engine.Routine = {WaitEndOfFrame = function() note("wait") end}
        states:WaitForEndOfFrameCO(function() note("end") end)()
        equal(taken(), "wait end")
    )lua");
}

TEST_F(Scripting, AStateRunsItsScriptWithTheInjectedValues) {
    // The chunk notes "run" when it is loaded; entering Slash a second time does not load it
    // again.
    folder.Write("slash.lua", R"lua(
        note("run")
        return {
            OnStateEnter = function(self, animator, info) note(animator.name .. info.name .. self.speed .. self.aim.y) end,
            OnStateUpdate = function() note("update") end,
            OnStateExit = function() note("exit") end,
        })lua");
    // For speed, typeIndex 1 picks the float list and index 1 its second value, 2.5. For aim,
    // typeIndex 6 picks the vector list and the absent index counts as 0, so aim.y is 7. With the
    // two names that gives HeroSlash2.57.
    json behaviour = R"({"type": "Velk.LuaStateBehaviour", "script": "slash", "injections": {
        "itemList": [{"name": "speed", "typeIndex": 1, "index": 1}, {"name": "aim", "typeIndex": 6}],
        "floatList": [0, 2.5], "Vector3List": [[0, 7, 0]]}})"_json;
    AnimateHero(behaviour);
    Lua(R"lua(
        wait(2)
        for _, state in ipairs {"Idle", "Slash"} do
            go:GetComponent(Engine.Animator):Play(state)
            wait()
        end
        equal(taken(), "run HeroSlash2.57 update exit HeroSlash2.57")
    )lua");

    // The index of 9 stays in behaviour for the second round, where typeIndex becomes 9 as well,
    // so the same message is expected both times. The first round fails because the float list has
    // two values.
    for (const char* field : {"index", "typeIndex"}) {
        behaviour["injections"]["itemList"][0][field] = 9;
        AnimateHero(behaviour);
        RunFrames();
        EXPECT_TRUE(TakeError("index 9 of \"speed\""));
    }
}

}  // namespace
}  // namespace Velk
