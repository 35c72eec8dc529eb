#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "platform/scene/scene_object.h"
#include "platform/script/script_environment.h"
#include "platform/script/script_loader.h"
#include "support/client_test.h"
#include "support/memory_mappings.h"
#include "support/mutations.h"
#include "support/process.h"
#include "support/thread_time.h"

namespace {

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Environment : public Testing::ClientTest {
protected:
    Value Run(std::string_view chunk) { return scripts.State().Run(chunk, "test"); }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const LogLine& line : log) messages.push_back(line.message);
        return messages;
    }

    ScriptEnvironment scripts{SceneObject::New("Scripts").GetTransform()};
};

TEST_F(Environment, SearchFoldersAreTriedInOrderAndAByteOrderMarkIsDropped) {
    folder.Write("first/ui/login.lua", "\xEF\xBB\xBFreturn 'first'");
    folder.Write("second/ui/login.lua", "return 'second'");
    folder.Write("second/blank.lua", "\xEF\xBB\xBF");
    ScriptLoader::Current().AddSearchFolder(folder / "first");
    ScriptLoader::Current().AddSearchFolder(folder / "second");

    EXPECT_EQ(Run("return require 'ui.login'").ToText(), "first");
    EXPECT_TRUE(scripts.RunFile("blank.lua").IsNil());
    EXPECT_THAT([&] { scripts.RunFile("absent"); }, ThrowsMessage<Error>(HasSubstr(folder / "second/absent.lua")));
    EXPECT_THAT([] { ScriptLoader::Current().AddSearchFolder("lua"); },
                ThrowsMessage<Error>(HasSubstr("lua is not a full path")));
}

// A native library that `package.loadlib` opens finds the Lua API in the program.
TEST_F(Environment, ANativeLibraryThatAScriptLoadsRuns) {
    const std::string open =
        fmt::format("return package.loadlib('{}/probe_module.so', 'luaopen_probe_module')", NIMCORAX_NATIVE_MODULES);
    EXPECT_EQ(FromValue<double>(Run(open + "().twice(21)")), 42);
}

TEST_F(Environment, ListenersMayFailOrChangeTheEventWhileItIsRaised) {
    Run(R"(
        local event, receiver = Engine.Event.New(), setmetatable({}, {__tostring = function() return "receiver" end})
        local function overflow() return 1 + overflow() end
        local function removed() print("removed") end
        event:Add(function() event:Remove(removed) event:Add(function() print("added") end) end)
        event:Add(removed)
        event:Add(overflow)
        event:Add(error, setmetatable({}, {__tostring = error}))
        event:Add(print, receiver)
        event:Remove(print)
        event(1, nil))");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("stack overflow"), "an error without a text", "receiver\t1\tnil"));
    EXPECT_TRUE(TakeError("stack overflow") && TakeError("without a text"));
}

// Each raise that the end of the stack failed went on to its other listeners: two that raise their own event again
// doubled the calls at each level and never ended, or crashed. A raise that the stack's end failed ends all the raises
// around it, and the outermost logs it and goes on to its other listeners.
TEST_F(Environment, ListenersThatRaiseTheirOwnEventEndOnceTheRaisesNestTooDeeply) {
    Run(R"(
        local calls = {}
        local function listenerOf(callsBefore)
            local function again(event, depth, limit, callsLeft)
                if callsLeft > 0 then
                    again(event, depth, limit, callsLeft - 1)
                    return
                end
                calls[event] = calls[event] + 1
                if calls[event] < 100000 and depth < limit then event(event, depth + 1, limit, callsBefore) end
            end
            return again
        end
        local function raised(listeners, callsBefore, limit)
            local event = Engine.Event.New()
            calls[event] = 0
            for _ = 1, listeners do event:Add(listenerOf(callsBefore)) end
            event(event, 1, limit, callsBefore)
            return calls[event]
        end
        counts = {raised(2, 0, math.huge), raised(2, 300, math.huge), raised(1, 0, 100)}

        -- Each raising it again from a coroutine of its own.
        local wrapped = Engine.Event.New()
        calls[wrapped] = 0
        local function again()
            calls[wrapped] = calls[wrapped] + 1
            if calls[wrapped] < 100000 then coroutine.wrap(function() wrapped() end)() end
        end
        wrapped:Add(again)
        wrapped:Add(again)
        wrapped()
        counts[4] = calls[wrapped])");
    EXPECT_LT(FromValue<double>(Run("return counts[1]")), 20000);
    EXPECT_LT(FromValue<double>(Run("return counts[2]")), 1000);
    EXPECT_EQ(FromValue<double>(Run("return counts[3]")), 100);
    EXPECT_LT(FromValue<double>(Run("return counts[4]")), 1000);
    EXPECT_THAT(Messages(), Each(HasSubstr("stack overflow")));
    EXPECT_TRUE(TakeError("stack overflow"));
}

// A raise whose listener yields is under way until its coroutine is resumed, and is no longer once that coroutine is
// dropped; one that fails is over. A raise outside them is not inside another, and logs the stack's end that one of
// its listeners meets and goes on to the next, where a count that every raise shared stayed one too high and had it
// raise the end as an error.
TEST_F(Environment, ARaiseLeftWaitingInAListenerDoesNotNestTheRaisesAfterIt) {
    Run(R"(
        local function overflow() return 1 + overflow() end
        local probe, waits = Engine.Event.New(), Engine.Event.New()
        probe:Add(overflow)
        probe:Add(function() heard = heard + 1 end)
        waits:Add(function() coroutine.yield() end)
        local function check(road)
            heard = 0
            probe()
            assert(heard == 1, road)
        end
        local function waiting() local co = coroutine.create(function() waits() end) coroutine.resume(co) return co end

        local dropped = waiting()
        dropped = nil
        collectgarbage()
        check("dropped")
        local later = waiting()
        check("waiting")
        coroutine.resume(later)
        check("resumed")
        local broken = Engine.Event.New()
        broken.listeners = {true}
        assert(not pcall(broken))
        check("failed")
        local inRoutine = Engine.Event.New()
        inRoutine:Add(Engine.Routine.WaitFrames)
        Engine.Routine.Stop(Engine.Routine.Start(function() inRoutine() end))
        check("stopped"))");
    RunFrames(2);
    EXPECT_THAT(Messages(), Each(HasSubstr("stack overflow")));
    EXPECT_EQ(Messages().size(), 5);
    EXPECT_TRUE(TakeError("stack overflow"));
}

// A receiver is the one given, whatever its type says of equality: the FFI asks a type's own even where the other
// side is nil, and it may hold a point of no number unequal to itself.
TEST_F(Environment, AListenerWhoseReceiverHasAnEqualityOfItsOwnIsCalledAndRemoved) {
    Run(R"(
        local ffi = require "ffi"
        ffi.cdef "typedef struct { double x; } point_t;"
        local point = ffi.metatype("point_t", {__eq = function(a, b) return a.x == b.x end})
        local event, kept, removed = Engine.Event.New(), point(1), point(0 / 0)
        event:Add(print, kept)
        event:Add(print, removed)
        event:Remove(print, removed)
        event())");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("cdata")));
}

// A game may subscribe thousands of units to an event: eight times as many listeners take about eight times the
// steps to add, raise and remove, where each change copied the whole list and 20,000 took 19 seconds.
TEST_F(Environment, ManyListenersAreAddedAndRemovedInATimeThatGrowsWithTheirNumber) {
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows
                     << ", and the lists of tens of thousands of listeners make the Lua heap shrink its large blocks";
    Run(R"(
        jit.off()
        local function stepsFor(count)
            local event, steps, calls = Engine.Event.New(), 0, 0
            local function listener() calls = calls + 1 end
            debug.sethook(function() steps = steps + 1 end, "", 100)
            for i = 1, count do event:Add(listener, i) end
            event()
            for i = count, 1, -1 do event:Remove(listener, i) end
            event()
            debug.sethook()
            assert(calls == count, calls)
            return steps
        end
        ratio = stepsFor(16000) / stepsFor(2000)

        -- A raise that removes the rest, twice over the same pair, and adds a thousand, calls none of them.
        local event, heard = Engine.Event.New(), {}
        local function note(name) heard[#heard + 1] = name end
        event:Add(function()
            for _, name in ipairs {"a", "a", "b", "c"} do event:Remove(note, name) end
            for _ = 1, 1000 do event:Add(note, "new") end
        end)
        for _, name in ipairs {"a", "b", "a", "c", "a"} do event:Add(note, name) end
        event()
        assert(#heard == 1 and heard[1] == "a", table.concat(heard, " "))
        event()
        assert(#heard == 1001, #heard))");
    EXPECT_LT(FromValue<double>(Run("return ratio")), 12);
}

// An Add that runs out of memory at any step adds nothing that a later Remove of the same listener would take for it;
// a Remove needs no memory.
TEST_F(Environment, AnAddWithoutMemoryLeavesTheEventAsItWasAndARemoveNeedsNone) {
    // The calls run hot: LuaJIT ends the process where compiled code finds no memory.
    Run(R"(
        jit.off()
        function listener() heard = heard + 1 end
        function attempt() event:Add(listener, "late") end
        function removeThree() for i = 1, 3 do event:Remove(listener, i) end end
        function check()
            heard = 0
            event()
            local added = heard - 4
            event:Add(listener, "late")
            event:Remove(listener, "late")
            heard = 0
            event()
            assert(heard - 4 == added, "a failed Add was removed in place of a whole one")
            return added == 1
        end)");
    const auto attempt = FromValue<ScriptFunction>(Run("return attempt"));
    bool added = false;
    for (size_t budget = 0; !added && budget < 4096; budget += 8) {
        // The list's part for four listeners is full, so that a fifth makes it grow.
        Run("event = Engine.Event.New() for i = 1, 4 do event:Add(listener, i) end");
        scripts.State().LimitMemory(budget);
        try {
            attempt();
        } catch (const ScriptError&) {
        }
        scripts.State().LimitMemory(std::nullopt);
        added = FromValue<bool>(Run("return check()"));
    }
    EXPECT_TRUE(added);

    // What the collector frees would make room.
    const auto removeThree =
        FromValue<ScriptFunction>(Run("collectgarbage() collectgarbage('stop') return removeThree"));
    scripts.State().LimitMemory(0);
    EXPECT_NO_THROW(removeThree());
    scripts.State().LimitMemory(std::nullopt);
    Run("collectgarbage('restart')");
    EXPECT_EQ(FromValue<double>(Run("heard = 0 event() return heard")), 2);
}

TEST_F(Environment, TheLooperRaisesTheFrameEventsInOrder) {
    Run("for _, name in ipairs {'LateUpdate', 'Update', 'FixedUpdate'} do Engine[name .. 'Event']:Add(print, name) "
        "end");
    RunFrames(1, 0.05f);
    EXPECT_THAT(Messages(), ElementsAre("FixedUpdate", "FixedUpdate", "Update", "LateUpdate"));
}

TEST_F(Environment, RoutinesWaitStopAndFailAlone) {
    Run(R"(
        local Routine = Engine.Routine
        local stopped = Routine.Start(function() Routine.WaitFrames(2) print("stopped") end)
        Routine.Start(function() Routine.WaitFrames() Routine.Stop(stopped) error("failed", 0) end)
        Routine.Start(function(name)
            Routine.WaitSeconds(0.05)
            print(name, Engine.Time.frameCount)
            print(Routine.Await(function(done) finish = done end))
        end, "waited")
        assert(not pcall(Routine.WaitFrames)))");
    RunFrames(5);
    Run("finish(nil, 'awaited')");
    RunFrames(1);
    EXPECT_THAT(Messages(), ElementsAre("failed", "waited\t3", "nil\tawaited"));
    EXPECT_TRUE(TakeError("failed"));
}

// A stopped routine goes with what it holds, though the wait that it was in is long; one that waits goes on, held by
// nothing of the script's.
TEST_F(Environment, AStoppedRoutineLetsGoOfWhatItHolds) {
    Run(R"(
        local Routine = Engine.Routine
        heldByTheStopped = setmetatable({}, {__mode = "k"})
        local big = {}
        heldByTheStopped[big] = true
        local stopped = Routine.Start(function(held) Routine.WaitRealSeconds(3600) print(held) end, big)
        Routine.Start(function() Routine.WaitSeconds(0.05) print("waited") end)
        Routine.Stop(stopped)
        stopped, big = nil, nil
        collectgarbage())");
    EXPECT_TRUE(FromValue<bool>(Run("return next(heldByTheStopped) == nil")));
    RunFrames(5);
    EXPECT_THAT(Messages(), ElementsAre("waited"));
}

// LuaJIT raises a finaliser's error wherever the collector runs it: compiled code that allocates, leaving its trace
// for a collection that finalises, ended the process.
TEST_F(Environment, TheFfisFinalisersThatRaiseAreLoggedWhileCompiledCodeRuns) {
    Run(R"lua(
        local ffi = require "ffi"
        ffi.cdef "typedef struct { int x; } finalised_t; typedef struct { int x; } also_finalised_t;"
        local metatable = {__gc = function() error("a type's finaliser failed") end}
        local finalised = ffi.metatype("finalised_t", metatable)
        -- The FFI passes over what follows the metatable.
        local alsoFinalised = ffi.metatype("also_finalised_t", {__gc = function() error("another failed") end}, 0)
        for _ = 1, 10 do
            ffi.gc(ffi.new("int[1]"), function() error("a finaliser failed") end)
            finalised()
            alsoFinalised()
            local garbage
            for i = 1, 100000 do garbage = {i} end
        end
        assert(metatable.__gc ~= nil and ffi.gc(ffi.new("int[1]"), nil))
        -- A finaliser may be FFI data too, whose type's own equality is never asked.
        ffi.cdef "typedef struct { int x; } callable_t; typedef struct { int x; } finalised_by_data_t;"
        local failures = {"data finalising one object failed", "data finalising a type failed"}
        local callable = ffi.metatype("callable_t", {__eq = function(a, b) return a.x == b.x end,
            __call = function(self) error(failures[self.x]) end})
        ffi.gc(ffi.new("int[1]"), callable(1))
        ffi.metatype("finalised_by_data_t", {__gc = callable(2)})()
        -- A null pointer is no finaliser, as it equals nil, and is never called.
        ffi.cdef "typedef struct { int x; } finalised_by_null_t;"
        local null = ffi.cast("void (*)(void *)", nil)
        ffi.gc(ffi.new("int[1]"), null)
        ffi.metatype("finalised_by_null_t", {__gc = null})()
        -- A number of the FFI's that is 0 is no pointer: calling it fails, and that is told.
        ffi.gc(ffi.new("int[1]"), ffi.new("int64_t", 0))
        collectgarbage() collectgarbage())lua");
    EXPECT_TRUE(TakeError("a type's finaliser failed") && TakeError("a finaliser failed") &&
                TakeError("another failed") && TakeError("data finalising one object failed") &&
                TakeError("data finalising a type failed") && TakeError("int64_t"));
}

// A proxy's finaliser, as a script sets it in the metatable that getmetatable gives, is called protected too: one that
// raised while compiled code ran ended the process. The rest of that metatable works as the script set it.
TEST_F(Environment, AProxysFinaliserThatRaisesIsLoggedWhileCompiledCodeRuns) {
    Run(R"lua(
        local finalised, indexed = 0, newproxy(true)
        getmetatable(indexed).__index = function(_, key) return key .. "!" end
        getmetatable(indexed).__len = function() return 7 end
        assert(indexed.hi == "hi!" and #indexed == 7 and getmetatable(newproxy(indexed)).__len ~= nil)
        assert(getmetatable(newproxy()) == nil and getmetatable(newproxy(false)) == nil)
        for round = 1, 10 do
            local proxy = newproxy(true)
            getmetatable(proxy).__gc = function() error("a proxy's finaliser failed") end
            getmetatable(newproxy(true)).__gc = function() finalised = finalised + 1 end
            assert(getmetatable(proxy).__gc ~= nil)
            local garbage
            for i = 1, 100000 do garbage = {i} end
        end
        collectgarbage() collectgarbage()
        assert(finalised == 10, finalised))lua");
    EXPECT_TRUE(TakeError("a proxy's finaliser failed"));
}

// A script's own __metatable in a proxy's metatable is what getmetatable shows, and with none the metatable is shown
// again: it once handed out the proxy's own metatable, whose __gc the script then set unguarded, and whose error in
// compiled code ended the process.
TEST_F(Environment, AProxysMetatableFieldNeverHandsOutItsOwnMetatable) {
    Run(R"lua(
        local proxy = newproxy(true)
        local metatable = getmetatable(proxy)
        metatable.__metatable = false
        assert(getmetatable(proxy) == false and metatable.__metatable == false)
        metatable.__metatable = nil
        assert(getmetatable(proxy) == metatable and metatable.__metatable == nil)
        for _ = 1, 10 do
            local unlocked = newproxy(true)
            getmetatable(unlocked).__metatable = nil
            getmetatable(unlocked).__gc = function() error("an unlocked proxy's finaliser failed") end
            local garbage
            for i = 1, 100000 do garbage = {i} end
        end
        collectgarbage() collectgarbage())lua");
    EXPECT_TRUE(TakeError("an unlocked proxy's finaliser failed"));
}

// The raw functions, next and pairs find in a proxy's metatable what the script set there, as they would in the
// proxy's own, and rawset sets it for the proxy; its finaliser among them, which stays guarded.
TEST_F(Environment, AProxysMetatableReadsWalksAndTakesFieldsRawAsItsOwnWould) {
    Run(R"lua(
        local proxy, called = newproxy(true), 0
        local metatable = getmetatable(proxy)
        local function finaliser() called = called + 1 end
        assert(next(metatable) == nil and rawget(metatable, "__gc") == nil and rawget(metatable, "__metatable") == nil)
        assert(rawset(metatable, "__index", function(_, key) return key .. "!" end) == metatable)
        rawset(metatable, "__gc", finaliser)
        metatable.__len = function() return 7 end
        assert(proxy.hi == "hi!" and #proxy == 7 and rawget(metatable, "__gc") == finaliser)
        local fields = {}
        for key, value in pairs(metatable) do fields[#fields + 1] = key .. "=" .. type(value) end
        for key in next, metatable do fields[#fields + 1] = key end
        table.sort(fields)
        assert(table.concat(fields, " ") == "__gc __gc=function __index __index=function __len __len=function",
            table.concat(fields, " "))
        rawset(metatable, "__gc", nil)
        local count = 0
        for _ in pairs(metatable) do count = count + 1 end
        assert(rawget(metatable, "__gc") == nil and count == 2, count)
        rawset(metatable, "__gc", finaliser)
        proxy = nil
        for _ = 1, 10 do
            rawset(getmetatable(newproxy(true)), "__gc", function() error("a raw finaliser failed") end)
            local garbage
            for i = 1, 100000 do garbage = {i} end
        end
        collectgarbage() collectgarbage()
        assert(called == 1, called)
        -- What is no proxy's metatable goes to the library's own functions, whose errors name the script's call.
        local ok, problem = pcall(function() local _ = rawget(nil, 1) end)
        assert(not ok and problem:find("bad argument #1 to 'rawget'"), problem)
        ok, problem = pcall(function() for _ in pairs(nil) do end end)
        assert(not ok and problem:find("bad argument #1 to 'pairs'"), problem))lua");
    EXPECT_TRUE(TakeError("a raw finaliser failed"));
}

// A script may drop or change any global once the binding's scripts have run: events, routines, their errors and
// printing go on as before.
TEST_F(Environment, TheBindingsScriptsNeedNoGlobalOfTheScripts) {
    Run(R"(
        local Routine, event = Engine.Routine, Engine.Event.New()
        local names = {"collectgarbage", "coroutine", "debug", "error", "ipairs", "next", "pairs", "pcall", "rawequal",
            "select", "setmetatable", "string", "table", "tostring", "type", "unpack", "xpcall"}
        collected = setmetatable({}, {__mode = "k"})
        collected[{}] = true
        kept = {}
        for _, name in ipairs(names) do kept[name] = _G[name] end
        for _, name in ipairs(names) do _G[name] = nil end
        event:Add(function(text) kept.error(text, 0) end)
        event:Add(print, "heard")
        event("failed")
        Routine.Start(function()
            Routine.WaitFrames(1)
            print(Routine.Await(function(done) done("awaited", 2) end))
            kept.error("stopped", 0)
        end)
        print(loadfile("absent") == nil))");
    RunFrames(2);
    scripts.State().CollectGarbage();
    Run("for name, value in next or kept.next, kept do _G[name] = value end assert(next(collected) == nil)");
    EXPECT_THAT(Messages(), ElementsAre("failed", "heard\tfailed", "true", "awaited\t2", "stopped"));
    EXPECT_TRUE(TakeError("failed") && TakeError("stopped"));
}

// A routine that the bound on nesting refused fails the routine whose step started it, also through a coroutine of the
// script's between them: each that started two went on to the second after the first had failed so, which doubled the
// routines at each level and never ended.
TEST_F(Environment, RoutinesThatEachStartTwoOfTheirKindEndOnceTheNestingIsRefused) {
    Run(R"(
        started = 0
        local function body()
            started = started + 1
            if started < 100000 then
                Engine.Routine.Start(body)
                Engine.Routine.Start(body)
            end
        end
        Engine.Routine.Start(body)

        -- Each starting them from a coroutine of its own.
        wrapped = 0
        local function inCoroutines()
            wrapped = wrapped + 1
            if wrapped < 100000 then
                for _ = 1, 2 do coroutine.wrap(function() Engine.Routine.Start(inCoroutines) end)() end
            end
        end
        Engine.Routine.Start(inCoroutines)

        -- Listeners that each start a routine that raises their event again.
        raised = 0
        local event = Engine.Event.New()
        local function again()
            raised = raised + 1
            if raised < 100000 then Engine.Routine.Start(function() event() end) end
        end
        event:Add(again)
        event:Add(again)
        event())");
    EXPECT_LT(FromValue<double>(Run("return started")), 1000);
    EXPECT_LT(FromValue<double>(Run("return wrapped")), 1000);
    EXPECT_LT(FromValue<double>(Run("return raised")), 1000);
    EXPECT_THAT(Messages(),
                ElementsAre(HasSubstr("stack overflow"), HasSubstr("stack overflow"), HasSubstr("stack overflow")));
    EXPECT_TRUE(TakeError("stack overflow"));
}

// Each road nests resumes, or calls that hold much of the C stack, until the bound refuses one, raised or logged; the
// nesting is then undone, and the scripts go on.
TEST_F(Environment, NestedResumesEndInAnErrorPastTheirBound) {
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows
                     << ", and the deep roads below make the Lua heap shrink its large blocks";
    Run(R"(
        function nestedTo(depth)
            local function nest(level)
                if level < depth then assert(coroutine.resume(coroutine.create(nest), level + 1)) end
            end
            return coroutine.resume(coroutine.create(nest), 1)
        end)");
    const char* const roads[] = {
        "local function nest() Engine.Routine.Start(nest) end nest()",
        "assert(nestedTo(1e6))",
        "local function nest() coroutine.wrap(nest)() end nest()",
        "local function nest() table.sort({1, 2}, function() coroutine.wrap(nest)() end) end nest()",
        "local function nest() Engine.Routine.Start(function() coroutine.wrap(nest)() end) end nest()",
        "local function nest() return (('a'):gsub('a', nest)) end nest()",
        "local function nest() table.sort({1, 2, 3}, function(a, b) nest() return a < b end) end nest()",
        "local function nest() string.gsub('a', 'a', function() table.sort({1, 2}, nest) end) end nest()",
        // Calls that the bound does not count, between resumes that it does.
        R"(local function nest()
            local depth, deep = 0
            deep = setmetatable({}, {__tostring = function()
                depth = depth + 1
                if depth < 3000 then return string.format("%s", deep) end
                return coroutine.wrap(nest)()
            end})
            return string.format("%s", deep)
        end
        nest())",
    };
    for (const char* chunk : roads) {
        std::string raised;
        try {
            Run(chunk);
        } catch (const ScriptError& error) {
            raised = error.what();
        }
        EXPECT_TRUE(raised.find("stack overflow") != std::string::npos || TakeError("stack overflow")) << chunk;
        EXPECT_EQ(Run("return tostring(nestedTo(150))").ToText(), "true") << chunk;
    }
}

// The bounded forms keep the standard ones' answers.
TEST_F(Environment, BoundedFunctionsKeepTheirMeaning) {
    Run(R"(
        local co = coroutine.create(function(a, b)
            local c = coroutine.yield(a + b)
            assert(select(2, coroutine.resume(coroutine.running())) == "cannot resume running coroutine")
            error({code = c})
        end)
        local function results(...) return table.concat({tostring(select(1, ...)), tostring(select(2, ...))}, " ") end
        assert(results(coroutine.resume(co, 1, 2)) == "true 3")
        local ok, problem = coroutine.resume(co, 7)
        assert(not ok and problem.code == 7 and coroutine.status(co) == "dead")
        assert(results(coroutine.resume(co)) == "false cannot resume dead coroutine")
        local outer
        outer = coroutine.create(function()
            coroutine.wrap(function() assert(select(2, coroutine.resume(outer)) == "cannot resume running coroutine") end)()
            return "done", nil
        end)
        assert(select("#", coroutine.resume(outer)) == 3)
        local counter = coroutine.wrap(function(n) while true do n = n + coroutine.yield(n) end end)
        assert(counter(1) == 1 and counter(2) == 3)
        local failing = coroutine.wrap(function() error("broke") end)
        local _, problem = pcall(failing)
        assert(problem:find("broke") and not pcall(failing))
        assert(select(2, pcall(coroutine.resume, 1)):find("bad argument #1"))
        assert(not pcall(coroutine.wrap, 1))
        local sorted = {3, 1, 2}
        table.sort(sorted, function(a, b) return a > b end)
        assert(table.concat(sorted) == "321" and ("a-b"):gsub("%w", {a = "x"}) == "x-b")
        assert(select(2, pcall(function() string.gsub() end)):find("bad argument #1 to 'gsub'"))
        assert(select(2, pcall(table.sort, {1, 2}, function() error("compared", 0) end)) == "compared"))");
}

/// protoc is the judge of what the bytes mean.
class Protobuf : public Environment {
protected:
    Protobuf() {
        folder.Write("item.proto", R"(syntax = "proto2"; package game;
            message Item { required int32 id = 1; optional int32 count = 2 [default = 1]; optional string note = 3; })");
        folder.Write("hero.proto", R"(syntax = "proto3"; package game; import "item.proto";
            enum Class { NONE = 0; MAGE = 2; }
            message Hero {
                string name = 1; Class class = 2; int64 low = 3; uint64 high = 4; sint64 exact = 5; repeated float path = 6;
                repeated Item bag = 7; map<int64, string> titles = 8; Hero pet = 9; bytes blob = 10; bool alive = 11;
                oneof goal { uint32 quest = 12; string place = 13; }
            })");
        Protoc({"--include_imports", "-o", folder / "set"});
        scripts.State().Globals().Set("descriptors", folder.Read("set"));
        Run("assert(pb.load(descriptors)) assert(pb.load(descriptors))");
    }

    std::string Protoc(std::vector<std::string> arguments, std::string_view input = {}) {
        arguments.insert(arguments.begin(), {"protoc", "-I", folder.Path(), "hero.proto"});
        const Testing::ProcessResult result = Testing::Process(arguments, input).Finish();
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }
};

TEST_F(Protobuf, AgreesWithProtocBothWays) {
    const std::string bytes = Protoc({"--encode=game.Hero"}, R"(
        name: "李" class: MAGE low: -9223372036854775808 high: 18446744073709551615 exact: -9007199254740992 path: [1.5, -2]
        bag { id: 1 count: 5 } bag { id: 2 count: 1 } titles { key: 7 value: "a" } titles { key: 9007199254740993 value: "b" }
        pet { alive: true } blob: "\000\377" quest: 0)");
    scripts.State().Globals().Set("bytes", bytes);
    Run(R"(
        local hero = pb.decode("game.Hero", bytes)
        assert(hero.name == "李" and hero.class == 2 and hero.path[2] == -2 and hero.bag[1].count == 5 and hero.blob == "\0\255")
        assert(hero.low == "-9223372036854775808" and hero.high == "18446744073709551615" and hero.exact == -2^53)
        assert(hero.titles[7] == "a" and hero.titles["9007199254740993"] == "b" and hero.quest == 0 and hero.place == nil)
        assert(hero.pet.alive and hero.pet.name == "" and #hero.pet.bag == 0 and hero.pet.pet == nil)
        assert(pb.encode("game.Hero", hero) == bytes)
        hero.class = "MAGE"
        assert(pb.encode("game.Hero", hero) == bytes)
        local item = pb.decode("game.Item", "\8\1")
        assert(item.count == 1 and item.note == nil))");
}

// Damaged messages and descriptor sets decode or raise, and what decodes encodes again.
TEST_F(Protobuf, DamagedBytesDecodeOrRaise) {
    const std::string hero = Protoc({"--encode=game.Hero"}, R"(name: "李" class: MAGE low: -1 high: 7 path: [1.5, -2]
        bag { id: 1 count: 5 note: "n" } titles { key: 7 value: "a" } pet { alive: true pet { name: "x" } } blob: "\377"
        place: "far")");
    const auto run = [&](const char* chunk) {
        return [&, chunk](const std::string& bytes) {
            scripts.State().Globals().Set("bytes", bytes);
            Run(chunk);
        };
    };
    Testing::MutateEach({{"message", hero, run("pb.encode('game.Hero', pb.decode('game.Hero', bytes))"), 0.2},
                         {"descriptors", folder.Read("set"), run("pb.load(bytes) pb.decode('game.Hero', '')"), 0.2}},
                        300);
}

// A set that fails at its last file leaves none of its files behind: another version of them loads afterwards.
TEST_F(Protobuf, ASetThatIsRefusedLoadsNoneOfItsFiles) {
    const auto compiled = [&](std::vector<std::string> files) {
        files.insert(files.begin(), {"protoc", "-I", folder / "other", "--include_imports", "-o", folder / "set"});
        const Testing::ProcessResult result = Testing::Process(files).Finish();
        EXPECT_EQ(result.status, 0) << result.output;
        return folder.Read("set");
    };
    // The clash with the loaded game.Item is found only once the file that it imports is built.
    folder.Write("other/fine.proto", R"(syntax = "proto3"; package extra; message Fine {})");
    folder.Write("other/clash.proto", R"(syntax = "proto3"; package game; import "fine.proto"; message Item {})");
    scripts.State().Globals().Set("clashing", compiled({"clash.proto"}));
    EXPECT_THAT([&] { Run("pb.load(clashing)"); }, ThrowsMessage<ScriptError>(HasSubstr("game.Item")));
    EXPECT_THAT([&] { Run("pb.encode('extra.Fine', {})"); }, ThrowsMessage<ScriptError>(HasSubstr("no message type")));

    folder.Write("other/fine.proto", R"(syntax = "proto3"; package extra; message Fine { int32 n = 1; })");
    scripts.State().Globals().Set("fine", compiled({"fine.proto"}));
    Run("assert(pb.load(fine) and pb.encode('extra.Fine', {n = 1}) == '\\8\\1')");
}

// A game may load its files one set at a time: each load builds its own set, not again every file loaded before it,
// which made thousands of loads take a quarter of a minute.
TEST_F(Protobuf, ALoadCostsItsOwnFilesOnly) {
    const auto loads = [&](int first, int count) {
        const double start = Testing::ThreadSeconds();
        for (int index = first; index < first + count; ++index) {
            google::protobuf::FileDescriptorSet set;
            google::protobuf::FileDescriptorProto& file = *set.add_file();
            file.set_name(fmt::format("part{}.proto", index));
            file.set_package("parts");
            file.add_message_type()->set_name(fmt::format("Part{}", index));
            scripts.State().Globals().Set("set", set.SerializeAsString());
            Run("pb.load(set)");
        }
        return Testing::ThreadSeconds() - start;
    };
    const double early = loads(0, 500);
    loads(500, 2000);
    EXPECT_LT(loads(2500, 500), 4 * early);
    Run("assert(pb.encode('parts.Part0', {}) == '' and pb.encode('parts.Part2999', {}) == '')");
}

// Each empty message costs two bytes on the wire and hundreds as a table: a packet of them is refused before it is
// built, at a bound that counts nested messages, map entries, unknown groups and the message itself.
TEST_F(Protobuf, BytesOfTooManyMessagesAreRefused) {
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows
                     << ", and the tables of 200,000 decoded messages make the Lua heap shrink its large blocks";
    Run(R"(
        local item = "\58\2\8\1"
        assert(#pb.decode("game.Hero", item:rep(199999)).bag == 199999)
        for _, bytes in ipairs({item:rep(200000), ("\66\0"):rep(200000), ("\123\124"):rep(200000)}) do
            local ok, problem = pcall(pb.decode, "game.Hero", bytes)
            assert(not ok and problem:find("more than 200000 messages"), problem)
        end)");
}

// Messages that extend a type are built as its own fields are, and count towards the bound alike.
TEST_F(Protobuf, BytesOfTooManyExtendingMessagesAreRefused) {
    folder.Write("box.proto", R"(syntax = "proto2"; package game; import "item.proto";
        message Box { extensions 100 to 200; }
        extend Box { repeated Item items = 100; })");
    const Testing::ProcessResult compiled =
        Testing::Process({"protoc", "-I", folder.Path(), "box.proto", "--include_imports", "-o", folder / "boxes"})
            .Finish();
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    scripts.State().Globals().Set("boxes", folder.Read("boxes"));
    Run(R"(
        assert(pb.load(boxes))
        local item = "\162\6\2\8\1"
        pb.decode("game.Box", item:rep(3))
        local ok, problem = pcall(pb.decode, "game.Box", item:rep(200000))
        assert(not ok and problem:find("more than 200000 messages"), problem))");
}

TEST_F(Protobuf, BadInputIsAnErrorThatNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"pb.load('\\255')", "pb.load: the bytes are not a valid"},
        {"pb.load('\\10\\18\\10\\7a.proto\\26\\7a.proto')", "pb.load: a.proto imports itself"},
        {"pb.load('\\10\\18\\10\\7a.proto\\26\\7b.proto\\10\\18\\10\\7b.proto\\26\\7a.proto')",
         "pb.load: b.proto imports a.proto, which leads back to it"},
        {"pb.encode('game.Nobody', {})", "no message type 'game.Nobody'"},
        {"pb.encode('game.Hero')", "argument 2: expected a table"},
        {"pb.encode('game.Hero', {name = 1})", "game.Hero.name: expected a string, got number"},
        {"pb.encode('game.Hero', {name = '\\255'})", "game.Hero.name: the text is not UTF-8"},
        {"pb.encode('game.Hero', {low = 2^63})", "game.Hero.low"},
        {"pb.encode('game.Hero', {high = 0/0})", "game.Hero.high"},
        {"pb.encode('game.Hero', {high = '-1'})", "game.Hero.high"},
        {"pb.encode('game.Hero', {class = 'BARD'})", "game.Hero.class"},
        {"pb.encode('game.Hero', {quest = 1, place = 'x'})", "game.Hero.goal"},
        {"pb.encode('game.Hero', {bag = {{}}})", "bag[0].id"},
        {"local hero = {} hero.pet = hero pb.encode('game.Hero', hero)", "nested too deeply"},
        {"pb.decode('game.Hero', '\\10\\5a')", "not a valid game.Hero"},
    };
    for (const auto& [chunk, complaint] : cases) {
        EXPECT_THAT([&] { Run(chunk); }, ThrowsMessage<ScriptError>(HasSubstr(complaint))) << chunk;
    }
}

}  // namespace
