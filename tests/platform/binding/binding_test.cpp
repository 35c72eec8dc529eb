#include <functional>
#include <map>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/binding/registry.h"
#include "platform/math/color.h"
#include "platform/scene/layers.h"
#include "platform/scene/object_reader.h"
#include "support/client_test.h"
#include "support/thread_time.h"

namespace Engine {
namespace {

enum class Mood { Calm = 1, Angry = 4 };

struct Stop {
    Handle<Transform> at;
    float pause = 0;
};

/// A record that needs its destructor, and one of seven doubles, as large as the box of an object on a 64-bit
/// machine: its mark, its value and its class's members.
struct Label {
    std::string text;
};
struct Wide {
    double a, b, c, d, e, f, g;
};
static_assert(sizeof(void*) != 8 || sizeof(Wide) == sizeof(Value) + 2 * sizeof(void*));

/// What a member that takes any value keeps.
Value kept;
/// How often `Tally` has run.
int tallies = 0;
/// How often `Counted` has run through its C function, which a script calls, rather than through the FFI.
int countedByCFunctions = 0;

struct Probe : Component {
    void Hear(const std::string& word) { heard += word; }

    Mood mood = Mood::Calm;
    Color tint;
    LayerMask mask;
    Handle<Probe> partner;
    std::vector<Stop> route;
    std::vector<int> numbers;
    std::vector<Vector3> points;
    CallbackList<Vector3, Label> moved;
    std::map<std::string, int> scores;
    CallbackList<int> changed;
    Callback<int> callback;
    std::string heard;
    int count = 0;
    /// Tells its callback of each new level, so that it calls no scripts while there is none.
    void SetLevel(int value) {
        if (value < 0) throw Error("a level is never below 0");
        level = value;
        callback(value);
    }
    bool Unheard() const { return !callback; }
    int level = 0;
};

struct Sensor : Probe {};

/// Renames its object as content sets it.
struct Renamer : Component {};

struct Ticket : Shared {
    explicit Ticket(int value) : number(value) {}
    int number;
};

/// Runs a script function, then changes itself.
struct Relay : Shared {
    void Run(const ScriptFunction& function) {
        function();
        text += "!";
    }
    std::string text = std::string(64, '.');
};

struct RoundTransform : Transform {
    float radius = 2;
};

void Declare(Registry& registry) {
    registry.Include(Bindings::Platform);
    registry.Enum<Mood>("Test.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.Class<Stop>("Test.Stop").Field("at", &Stop::at, kContent).Field("pause", &Stop::pause, kContent);
    registry.Class<Ticket>("Test.Ticket").Constructor<int>(Defaults(7)).ReadOnly("number", &Ticket::number);
    registry.Class<Relay>("Test.Relay").Constructor<>().Method("Run", &Relay::Run).ReadOnly("text", &Relay::text);
    registry.Class<RoundTransform, Transform>("Test.RoundTransform").Field("radius", &RoundTransform::radius, kScripts);
    registry.Class<Label>("Test.Label").Constructor<std::string>().Field("text", &Label::text, kScripts);
    registry.Class<Wide>("Test.Wide").Field("a", &Wide::a, kScripts).Field("f", &Wide::f, kScripts);
    registry.Class<Probe, Component>("Test.Probe")
        .Field("mood", &Probe::mood, kScriptsAndContent)
        .Field("tint", &Probe::tint, kScriptsAndContent)
        .Field("mask", &Probe::mask, kScriptsAndContent)
        .Field("partner", &Probe::partner, kScriptsAndContent)
        .Field("route", &Probe::route, kContent)
        .Field("callback", &Probe::callback, kScripts)
        .LiveField("numbers", &Probe::numbers, kScriptsAndContent)
        .LiveField("scores", &Probe::scores, kScriptsAndContent)
        .LiveField("points", &Probe::points, kScripts)
        .Event("moved", &Probe::moved)
        .Method("Move", [](Probe& self, Vector3 to, const Label& label) { self.moved(to, label); })
        .Static("Keep", [](const Value& value) { kept = value; })
        .Static("Kept", [] { return kept; })
        .Static("Wide", [] { return Wide{1, 2, 3, 4, 5, 6, 7}; })
        .Event("changed", &Probe::changed, kScriptsAndContent)
        .ReadOnly("heard", &Probe::heard)
        .Message("Hear", &Probe::Hear)
        .Method("Raise", [](Probe& self, int number) { self.changed(number), self.callback(number); })
        .Static("Kind", [](float) { return "number"; })
        .Static("Kind", [](const std::vector<std::string>&) { return "texts"; })
        .Static("Kind", [](const Ticket&) { return "ticket"; })
        .Static("Narrow",
                [](uint8_t byte, int16_t half, int whole, int64_t wide) { return std::tuple(byte, half, whole, wide); })
        .Static("Echo", [](const Value& value) { return value; })
        .Static("Run", [](const ScriptFunction& function) { return function.Call(); })
        .Field("count", &Probe::count, kScripts)
        .Static("Counts", [](unsigned number, uint64_t wide) { return std::pair(number, wide); })
        .Static("Letter", [](char letter) { return letter; })
        .Static("Sum", [](float a, float b) { return std::tuple(a + b, a > b); })
        .CallsNoScripts()
        .Static("Tally", [](float a) { return std::tuple(a, ++tallies); })
        .CallsNoScripts()
        .Static("Counted",
                [](float a) {
                    if (!ScriptState::CallerStack().empty()) ++countedByCFunctions;
                    return a;
                })
        .CallsNoScripts()
        .Static("CountedByCFunctions", [] { return countedByCFunctions; })
        .Method("Mark",
                [](Probe& self, std::string_view word, bool twice) {
                    self.heard.append(word).append(twice ? word : "");
                    return static_cast<int>(self.heard.size());
                })
        .CallsNoScripts()
        .Method("Poke", [](Probe& self, int number) { self.callback(number); })
        .CallsNoScripts()
        .Method("Poke", [](Probe& self, int number, int more) { self.callback(number + more); })
        .CallsNoScripts()
        .Static("Scale", [](float a) { return 2 * a; })
        .CallsNoScripts()
        .Static("Scale", [](float a, float b) { return a * b; })
        .CallsNoScripts()
        .Property(
            "level", [](const Probe& self) { return self.level; }, &Probe::SetLevel, kScripts)
        .SetterCallsNoScriptsWhile<&Probe::Unheard>();
    registry.Class<Sensor, Probe>("Test.Sensor");
    registry.Class<Renamer, Component>("Test.Renamer")
        .Property(
            "name", [](const Renamer& self) { return self.Name(); },
            [](Renamer& self, const std::string& name) { self.SetName(name); }, kContent);
}

struct BindingTest : Testing::ClientTest {
    BindingTest() : ClientTest(Declare) {
        Lua("go = Engine.SceneObject.New('Hero'); probe = go:AddComponent(Test.Probe)");
        // Checks that `outcomes(rounds)` gives with the JIT on, interpreted and compiled, what it gives with the JIT
        // off for the whole state; only the last where the JIT can't be switched on, as in a build without it.
        Lua(R"lua(
            canCompile = jit ~= nil and (pcall(jit.on))

            function sameOnEveryPath(outcomes)
                if jit then jit.off() end
                local alone = outcomes(1)
                if not canCompile then return end
                jit.on()
                jit.off(outcomes)
                equal(outcomes(300), alone)
                jit.on(outcomes)
                equal(outcomes(300), alone)
            end

            -- Runs `run` while it watches the JIT's traces: gives the functions whose traces stopped, the reasons of
            -- the traces that were aborted, and what `run` gave.
            function traced(run)
                local stopped, aborted = {}, {}
                local function seen(what, _, func, _, reason)
                    if what == "stop" then stopped[func] = true end
                    if what == "abort" then aborted[#aborted + 1] = reason end
                end
                jit.attach(seen, "trace")
                local result = run()
                jit.attach(seen)
                return stopped, aborted, result
            end)lua");
    }

    /// What `function` gives for each of `mistakes`, a Lua list of argument lists with their counts, as
    /// `describeMistakes` in the state tells it, where it is the library's own: in a state that no binding has touched.
    static std::string AsTheLibraryTellsIt(std::string_view function, std::string_view mistakes) {
        ScriptState untouched;
        return FromValue<std::string>(untouched.Run(
            fmt::format("{} return describeMistakes({}, {})", kDescribeMistakes, function, mistakes), "library"));
    }

    static constexpr std::string_view kDescribeMistakes = R"lua(
        function describeMistakes(call, mistakes)
            local told = {}
            for _, mistake in ipairs(mistakes) do
                local done, message = pcall(call, unpack(mistake, 1, mistake.n))
                told[#told + 1] = tostring(done) .. ": " .. tostring(message)
            end
            return table.concat(told, "\n")
        end
    )lua";

    /// Whether the state compiles script code; the tests of the compiled calls skip where it does not.
    bool HasJit() { return Eval<bool>("jit ~= nil and jit.status() and (pcall(require, 'ffi'))"); }

    static SceneObject& Read(const char* json) { return ReadTemplate(nlohmann::json::parse(json), {}); }
};

TEST_F(BindingTest, ValuesCrossBothWays) {
    Lua(R"lua(
        local Probe = Test.Probe
        equal({Probe.Kind(1), Probe.Kind{"a"}, Probe.Kind(Test.Ticket())}, {"number", "texts", "ticket"})
        equal({Probe.Narrow(255, -32768, 2^31 - 1, "-9223372036854775807")}, {255, -32768, 2^31 - 1, "-9223372036854775807"})
        equal({Probe.Narrow(0.9, -0.5, -2.9, 2^53)}, {0, 0, -2, 2^53})
        equal(Test.Ticket.New().number, 7)
        for _, value in ipairs{"a\0b", {}, print, go, Test.Ticket(), Probe, io.stdout, coroutine.running()} do
            assert(rawequal(Probe.Echo(value), value), tostring(value))
        end
        assert(rawequal(probe.gameObject, go) and go:GetComponent(Engine.Component) == go.transform)
        equal(tostring(2 * -Engine.Vector3(1, 2.5)), "(-2, -5, -0)")
        Engine.Vector3.up.y = 5
        equal(Engine.Vector3.up.y, 1)
    )lua");
}

// A record is the script's own copy: each read makes one, a member that changes it changes that one, and native code
// that keeps it keeps a copy of its own.
TEST_F(BindingTest, RecordsAreCopiesThatMembersChangeInPlace) {
    Lua(R"lua(
        local V = Engine.Vector3
        local t = go.transform
        t.localPosition = V(1, 2, 3)
        local p = t.localPosition
        assert(not rawequal(p, t.localPosition) and p == t.localPosition)
        p.x = 5
        equal({p.x, t.localPosition.x, tostring(p)}, {5, 1, "(5, 2, 3)"})
        t.localPosition = p
        equal({t.localPosition.x, (p + V(1, 1, 1)).y, (p * 2).z, (2 * p).z, (-p).x, V.Dot(p, V(0, 1, 0))}, {5, 3, 6, 6, -5, 2})
        equal(V.Cross(V(1, 0, 0), V(0, 1, 0)), V(0, 0, 1))
        near(Engine.Quaternion.Euler(V(0, 90, 0)).eulerAngles, V(0, 90, 0), 1e-4)
        local n = V(3, 0, 4)
        near(n.normalized, V(0.6, 0, 0.8))
        equal({n.magnitude, Engine.Color(1, 0, 0) * 0.5 == Engine.Color(0.5, 0, 0, 0.5)}, {5, true})

        -- Kept by native code, alone or in a table, and then changed or collected by the script.
        Test.Probe.Keep(p)
        p.x = 7
        equal(Test.Probe.Kept(), V(5, 2, 3))
        Test.Probe.Keep({V(4, 5, 6), Test.Label("kept")})
        collectgarbage()
        equal({Test.Probe.Kept()[1], Test.Probe.Kept()[2].text}, {V(4, 5, 6), "kept"})

        probe.points = {V(1, 0, 0), p}
        probe.points[1].x = 9
        probe.points[3] = V(0, 0, 3)
        equal({probe.points[1].x, probe.points[2].x, probe.points[3].z, #probe.points}, {1, 7, 3, 3})
        local heard
        probe.moved:Add(function(to, label) heard = {to, label.text} end)
        probe:Move(p, Test.Label("there"))
        equal(heard, {V(7, 2, 3), "there"})
        local label = Test.Label("a")
        label.text = label.text .. "b"
        equal(label.text, "ab")
    )lua");
    EXPECT_EQ(Eval<Vector3>("probe.points[3]").z, 3);
    EXPECT_EQ(Eval<Label>("Test.Label('read')").text, "read");
}

// What a userdata is comes from its metatable and its size; a record's bytes, which scripts write, never make it pass
// for an object, nor an object for a record, nor a userdata of Lua or another class for either.
TEST_F(BindingTest, NoUserdataPassesForAnotherKind) {
    Lua(R"lua(
        local wide, V = Test.Probe.Wide(), Engine.Vector3
        wide.a, wide.f = 0, 1e300
        equal({wide.a, wide.f}, {0, 1e300})
        for _, switch in ipairs(canCompile and {jit.off, jit.on} or {function() end}) do
            switch()
            for other, kind in pairs({[wide] = "Test.Wide", [io.stdout] = "foreign value", [newproxy(true)] = "foreign value"}) do
                fails("self: expected Test.Probe, got a " .. kind, Test.Probe.Raise, other, 1)
            end
        end
        fails("argument 1: expected Engine.Vector3, got a Test.Wide", V.Dot, wide, V())
        fails("argument 1: expected Engine.Vector3, got a Engine.Color", V.Dot, Engine.Color(1, 1, 1), V())
        fails("argument 1: expected Engine.Vector3, got a Test.Probe", V.Dot, probe, V())
        fails("argument 1: expected Engine.Vector3, got a foreign value", V.Dot, io.stdout, V())
        fails("argument 1: expected Engine.Vector3, got a foreign value", V.Dot, newproxy(true), V())
        fails("Test.Wide has no member 'x'", function() return wide.x end)
        -- Under another class's metatable, an object still reads and writes its own members, and a record is refused.
        local object = Engine.SceneObject.New("Other")
        debug.setmetatable(object, debug.getmetatable(probe))
        object.name = "Renamed"
        equal({object.name, object.activeSelf}, {"Renamed", true})
        debug.setmetatable(wide, debug.getmetatable(probe))
        fails("Test.Probe has no member 'a'", function() return wide.a end)
    )lua");
}

/// Makes records where freed boxes lay, their bytes written as an object's value would read, and finds that none of
/// them is taken for an object.
constexpr std::string_view kNoObjectWhereBoxesLay = R"lua(
    local function noObjectWhereBoxesLay()
        local wides = {}
        -- The last byte of the record's value, where a box holds its value's kind, gives that of an object.
        for i = 1, 1000 do
            wides[i] = Test.Probe.Wide()
            wides[i].f = 6 + 4 * 2 ^ -50
        end
        for _, wide in ipairs(wides) do
            fails("self: expected Test.Probe, got a Test.Wide", Test.Probe.Raise, wide, 1)
        end
    end
)lua";

// A box freed without its finaliser would stay among the live boxes, and a record made where it lay would be read as
// one. So no box is given a metatable without the finaliser; another class's is fine.
TEST_F(BindingTest, ABoxKeepsItsFinaliser) {
    Lua(std::string(kNoObjectWhereBoxesLay) + R"lua(
        local ticket, gc = Test.Ticket(1), debug.getmetatable(probe).__gc
        for _, metatable in ipairs({false, {}, {__gc = print}, setmetatable({}, {__index = {__gc = gc}})}) do
            fails("the metatable of a native object must keep its __gc", debug.setmetatable, ticket, metatable or nil)
        end
        local plain = {}
        equal({debug.setmetatable(ticket, debug.getmetatable(probe)), debug.setmetatable(plain, {__gc = print})}, {true, true})
        equal({debug.getmetatable(ticket) == debug.getmetatable(probe), debug.getmetatable(plain).__gc}, {true, print})
        for _ = 1, 2 do
            for i = 1, 500 do pcall(debug.setmetatable, Test.Ticket(i), nil) end
            collectgarbage()
            collectgarbage()
            noObjectWhereBoxesLay()
        end
    )lua");
}

// Taken out of the class's metatable, the finaliser leaves the boxes' addresses behind them, and what they held leaks,
// as the script asked: a record made where one lay is still no object.
TEST_F(BindingTest, ABoxFreedWithoutItsFinaliserLeavesNoObjectBehind) {
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler leaksAsAsked;
#endif
    Lua(std::string(kNoObjectWhereBoxesLay) + R"lua(
        local tickets = debug.getmetatable(Test.Ticket(0))
        local gc = tickets.__gc
        tickets.__gc = nil
        for i = 1, 500 do Test.Ticket(i) end
        collectgarbage()
        collectgarbage()
        tickets.__gc = gc
        noObjectWhereBoxesLay()
    )lua");
}

// The metatables of objects, records and classes hold the state's own functions, which the debug library hands to any
// script, as it did those of the registry: each takes any arguments or none. The constructor's call with none moved
// the stack below its frame, the error handler read a text that was not there, the protected call ran what no call
// had given it, and the call that runs an interrupter called below its frame; each crashed.
TEST_F(BindingTest, TheFunctionsThatScriptsReachTakeAnythingFromAScript) {
    Lua(R"lua(
        -- The walk reaches this chunk too.
        if walking then return end
        walking = true
        local seen, called = {[_G] = true, [package.loaded] = true, [os] = true, [io] = true, [debug] = true}, 0
        -- The FFI's functions take any address that they are handed, and those that it holds are its own.
        seen[require "ffi"] = true
        local function callEach(value, depth)
            if value ~= value or rawequal(value, nil) or seen[value] or depth > 6 then return end
            seen[value] = true
            if type(value) == "function" then
                called = called + 1
                for _, arguments in ipairs({{n = 0}, {n = 1}, {n = 2, {}, "key"}, {n = 3, 1, 2, 3}}) do
                    pcall(value, unpack(arguments, 1, arguments.n))
                end
                for index = 1, math.huge do
                    local name, upvalue = debug.getupvalue(value, index)
                    if not name then break end
                    if type(upvalue) ~= "cdata" then callEach(upvalue, depth + 1) end
                end
                return
            end
            local metatable = debug.getmetatable(value)
            if metatable then callEach(metatable, depth + 1) end
            if type(value) ~= "table" then return end
            local entries = {}
            for _, entry in next, value do entries[#entries + 1] = entry end
            for _, entry in ipairs(entries) do callEach(entry, depth + 1) end
        end
        local roots = {debug.getregistry(), Engine.SceneObject, Test.Ticket, go, probe, Test.Ticket(1), Engine.Vector3(),
                       Test.Probe.Wide()}
        for _, root in ipairs(roots) do callEach(root, 0) end
        assert(called > 50, called)
        local made, object = pcall(debug.getmetatable(Engine.SceneObject).__call)
        equal({made, object.name}, {true, "New Object"})
    )lua");
    // What the functions that report errors were handed.
    TakeError("");
}

// The client's C functions read native addresses from their upvalues: a script that replaced one crashed the client.
// The debug library touches no C function's upvalues, as in Lua 5.1, and those of a script's own functions as before.
TEST_F(BindingTest, TheDebugLibraryLeavesNativeUpvaluesAlone) {
    Lua(R"lua(
        jit.off()
        local natives = {Test.Probe.Sum, debug.getmetatable(probe).__index, debug.getmetatable(probe).__gc,
                         debug.setmetatable, string.gsub, coroutine.wrap(print), Test.Ticket.New, print}
        local set = {}
        for i, native in ipairs(natives) do set[i] = debug.setupvalue(native, 1, false) or "" end
        equal({Test.Probe.Sum(1, 2), probe.count, string.gsub("ab", "a", function() return "c" end)}, {3, 0, "cb", 1})
        if canCompile then jit.on() end
        for i, native in ipairs(natives) do
            equal({set[i], debug.getupvalue(native, 1)}, {""})
        end

        local kept = 1
        local function own(x) return kept + x end
        equal({debug.getupvalue(own, 1)}, {"kept", 1})
        equal({debug.setupvalue(own, 1, 5), own(1), debug.getlocal(own, 1)}, {"kept", 6, "x"})
        local function frame(here)
            equal({debug.getlocal(1, 1)}, {"here", 3})
            equal({debug.setlocal(1, 1, 4), here}, {"here", 4})
            fails("level out of range", debug.getlocal, 100, 1)
        end
        frame(3)
        local co = coroutine.create(function(a) coroutine.yield() end)
        coroutine.resume(co, 7)
        equal({debug.setlocal(co, 1, 1, 8), debug.getlocal(co, 1, 1)}, {"a", "a", 8})
    )lua");
}

// The Lua functions in front of native members hold the block of addresses that their native entry reads, as upvalues
// and, while their chunk runs, as locals: a script that wrote it, or handed one function another's, crashed the client.
// The debug library reaches neither.
TEST_F(BindingTest, TheDebugLibraryLeavesTheFunctionsInFrontOfMembersAlone) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local function spoil(site) site.host, site.form = nil, nil end
        local Sum, Mark = Test.Probe.Sum, probe.Mark
        local function own() return Sum end
        equal(debug.getinfo(Sum, "S").source, "=binding")
        for i = 1, 20 do
            local name, value = debug.getupvalue(Sum, i)
            if name == "site" then spoil(value) end
            -- The entry takes any userdata for the block.
            if debug.getupvalue(Mark, i) == "site" then debug.setupvalue(Mark, i, Test.Probe.Wide()) end
        end
        -- A hook that runs while the chunk of a member first met makes its functions.
        debug.sethook(function()
            for level = 2, 4 do
                local frame = debug.getinfo(level, "S")
                for i = 1, frame and frame.source == "=binding" and 30 or 0 do
                    for _, named in ipairs({level, tostring(level)}) do
                        local name, value = debug.getlocal(named, i)
                        if name == "site" then spoil(value) end
                    end
                end
            end
        end, "l")
        local Poke = probe.Poke
        debug.sethook()
        local total = 0
        for i = 1, 300 do total = total + Sum(i, 0) + Mark(probe, "", false) + (Poke(probe, 1) or 0) end
        equal(total, 300 * 301 / 2)
        fails("Lua function expected", debug.upvaluejoin, Sum, 1, own, 1)
        fails("Lua function expected", debug.upvaluejoin, own, 1, Sum, 1)
    )lua");
}

// The binding's Lua that makes those functions keeps the caches of the classes' members, which their C __index reads
// as it finds them: a script that reached them from `jit.on`, say, and wrote a userdata for a property crashed the
// client.
TEST_F(BindingTest, TheDebugLibraryLeavesTheCachesOfMembersAlone) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        -- With the C __index alone, and more properties than it knows by the key's address, so that it reads some
        -- from the cache.
        jit.off()
        local properties = {"heard", "tint", "mask", "partner", "numbers", "scores", "points", "moved", "changed",
                            "gameObject", "transform", "count"}
        local function readAll() for _, name in ipairs(properties) do local _ = probe[name] end end
        readAll()
        local seen, written = {}, 0
        local function spoil(value)
            if value == nil or value ~= value or seen[value] then return end
            seen[value] = true
            if type(value) == "table" then
                for key, entry in next, value do
                    if type(entry) == "userdata" and type(key) == "string" then
                        value[key] = Test.Probe.Wide()
                        written = written + 1
                    end
                    spoil(entry)
                end
            elseif type(value) == "function" then
                for i = 1, 100 do
                    local name, upvalue = debug.getupvalue(value, i)
                    if not name then break end
                    spoil(upvalue)
                end
            end
        end
        for _, reached in ipairs({jit.on, jit.off, jit.attach, jit.flush, debug.sethook, debug.gethook}) do spoil(reached) end
        readAll()
        jit.on()
        equal({written, probe.count, probe.level}, {0, 0, 0})
    )lua");
}

// The registry holds the client's references, their list of free ones, and the hooks' and host's keys: a script that
// rewrote them crashed the client. It gets a table of its own, with the library's entries.
TEST_F(BindingTest, TheRegistryThatScriptsGetIsTheirOwn) {
    Lua(R"lua(
        local registry = debug.getregistry()
        assert(rawequal(registry, debug.getregistry()) and rawequal(registry._LOADED, package.loaded))
        for key in pairs(registry) do registry[key] = 0 end
        for key = 0, 100 do registry[key] = false end
        registry.kept = "mine"
        local heard
        probe.changed:Add(function(number) heard = number end)
        probe:Raise(4)
        debug.sethook(function() end, "", 100)
        for _ = 1, 1000 do end
        debug.sethook()
        equal({heard, debug.getregistry().kept, tostring(Engine.Vector3(1, 2, 3)), pcall(error, "raised")},
              {4, "mine", "(1, 2, 3)", false, "raised"})
    )lua");
}

// The finalisers that run when the state closes find every member closed: they raise, and nothing breaks.
TEST_F(BindingTest, FinalisersAtTheCloseFindMembersClosed) {
    Lua(R"lua(
        local V, t = Engine.Vector3, go.transform
        keptRecords = {V(1, 2, 3), Test.Label(string.rep("kept until the close ", 4)), t.localPosition}
        closing = newproxy(true)
        getmetatable(closing).__gc = function()
            for _, call in ipairs({function() return keptRecords[1].x end, function() return keptRecords[2].text end,
                                   function() return t.localPosition end, function() t:SetLocalPos(1, 2, 3) end,
                                   function() return probe.count end, function() probe.count = 2 end,
                                   function() return Test.Probe.Sum(1, 2) end, function() return V(1, 1, 1) end,
                                   function() debug.sethook(print, "", 1000) debug.sethook() end,
                                   function() jit.off() jit.on() end}) do
                closedCalls = (closedCalls or 0) + (pcall(call) and 0 or 1)
            end
        end
    )lua");
    state.reset();
}

// The metatable of a class that scripts meet for the first time takes memory at every step of its making. Where the
// state has none left at one of them, nothing of it stays held, however often scripts try again, and the class works
// once there is memory.
TEST_F(BindingTest, AClassMetWithoutMemoryLeavesNothingHeld) {
    Eval<SceneObject*>("go")->AddComponent<Sensor>();
    Lua(R"lua(
        function meet() return go:GetComponent(Test.Sensor), Test.Label("met") end
        function heldKiB() collectgarbage() collectgarbage() return collectgarbage("count") end
    )lua");
    const auto meet = Eval<ScriptFunction>("meet");
    const double before = Eval<double>("heldKiB()");
    int failures = 0;
    for (size_t budget = 0; failures < 5000; budget += 16, ++failures) {
        state->LimitMemory(budget);
        const bool met = [&] {
            try {
                meet();
                return true;
            } catch (const ScriptError&) {
                return false;
            }
        }();
        state->LimitMemory(std::nullopt);
        if (met) break;
    }
    EXPECT_GT(failures, 100);
    // What the two classes hold once they are met, which is far less than a leak of every try's.
    EXPECT_LT(Eval<double>("heldKiB()") - before, 24);
    Lua(R"lua(
        local sensor = go:GetComponent(Test.Sensor)
        sensor.count = 3
        equal({sensor.count, Test.Label("read").text}, {3, "read"})
    )lua");
}

// A script that calls the finaliser of a native call's own object by hand, from inside that call, leaves the object
// to the call until it has returned; afterwards it is gone.
TEST_F(BindingTest, AFinaliserCalledInsideACallOnItsObjectWaitsForTheCall) {
    Lua(R"lua(
        local relay = Test.Relay()
        local gc = debug.getmetatable(relay).__gc
        relay:Run(function()
            gc(relay)
            fails("expected Test.Relay, got nil", relay.Run, relay, print)
        end)
        fails("expected Test.Relay, got nil", function() return relay.text end)
    )lua");
}

// Handing a text over to the script may run a finaliser, which here renames the object and frees the name that the
// getter gave: the text is read whole, the old name or the new, never the freed bytes.
TEST_F(BindingTest, ATextThatAFinaliserChangesWhileItIsHandedOverIsReadWhole) {
    Lua(R"lua(
        local old, new, torn = ("a"):rep(64), ("b"):rep(100), 0
        for _ = 1, 20000 do
            getmetatable(newproxy(true)).__gc = function() go.name = new end
            go.name = old
            local read = go.name
            if read ~= old and read ~= new then torn = torn + 1 end
        end
        equal(torn, 0)
    )lua");
}

// So are the texts that the client hands to a script function, whose pushes may run the finaliser too.
TEST_F(BindingTest, TextsThatAFinaliserChangesWhileTheyAreHandedToAFunctionArriveWhole) {
    Lua(R"lua(
        old, new, torn = ("a"):rep(64), ("b"):rep(100), 0
        function arm()
            getmetatable(newproxy(true)).__gc = function() go.name = new end
            go.name = old
        end
        function check(first, second)
            if first ~= old and first ~= new then torn = torn + 1 end
            if second ~= old and second ~= new then torn = torn + 1 end
        end
    )lua");
    const auto arm = Eval<ScriptFunction>("arm"), check = Eval<ScriptFunction>("check");
    const SceneObject& object = *Eval<SceneObject*>("go");
    for (int i = 0; i < 20000; ++i) {
        arm();
        check(object.Name(), std::string_view(object.Name()));
    }
    EXPECT_EQ(Eval<int>("torn"), 0);
}

// A record that a finaliser brings back after its own has destroyed it is no longer a record, whoever calls its
// finaliser and however often.
TEST_F(BindingTest, ARecordBroughtBackAfterItsFinaliserIsNoRecord) {
    Lua(R"lua(
        local saved
        do
            local label, guard = Test.Label(string.rep("long enough to live on the heap ", 4)), newproxy(true)
            getmetatable(guard).__gc = function() saved = label end
        end
        collectgarbage()
        collectgarbage()
        assert(saved and getmetatable(saved) == nil)
        fails("expected Test.Label, got a foreign value", Test.Probe.Move, probe, Engine.Vector3(), saved)
        local label = Test.Label("called twice")
        debug.getmetatable(label).__gc(label)
        debug.getmetatable(Test.Label("other")).__gc(label)
        assert(getmetatable(label) == nil)
    )lua");
}

// A record's metatable goes to no userdata but that record: the bytes of another library's userdata of the record's
// size, or of a record that its finaliser destroyed, would be read and written as the record's.
TEST_F(BindingTest, ARecordsMetatableGoesToNoOtherUserdata) {
    Lua(R"lua(
        local colors, labels = debug.getmetatable(Engine.Color(1, 1, 1)), debug.getmetatable(Test.Label(""))
        local destroyed = Test.Label(string.rep("long enough to live on the heap ", 4))
        labels.__gc(destroyed)
        local files, plain = debug.getmetatable(io.stdout), {}
        for _, case in ipairs({{io.stdout, colors}, {destroyed, labels}, {Engine.Quaternion.identity, colors}}) do
            fails("the metatable of a record goes to no other userdata", debug.setmetatable, case[1], case[2])
        end
        -- Nor does what the guard holds, which the debug library reaches.
        for i = 1, 2 do
            local _, held = debug.getupvalue(debug.setmetatable, i)
            if type(held) == "function" then pcall(held, io.stdout, colors) end
        end
        equal({debug.getmetatable(io.stdout) == files, getmetatable(destroyed)}, {true, nil})
        fails("bad argument #2 to '?' (nil or table expected)", debug.setmetatable, plain, 1)
        local color = Engine.Color(1, 0, 0)
        equal({debug.setmetatable(color, colors), debug.setmetatable(plain, colors)}, {true, true})
        equal({color.r, io.stdout:write("") ~= nil}, {1, true})
    )lua");
}

TEST_F(BindingTest, MistakesNameTheClassTheMemberAndWhatWasExpected) {
    Lua(R"lua(
        fails("Engine.SceneObject.SetActive: argument 1: expected boolean, got nil", go.SetActive, go)
        fails("self: expected Engine.SceneObject, got a boolean", go.SetActive, true)
        fails("expected at most 1 arguments, got 2", go.SetActive, go, true, 1)
        fails("expected (number) or (list of string) or (Test.Ticket), got (a table)", Test.Probe.Kind, {1})
        fails("Test.Probe has no member 'route'", function() return probe.route end)
        fails("Test.Probe has no member '1'", function() probe[1] = 0 end)
        fails("Test.Probe.heard: it can only be read", function() probe.heard = "" end)
        fails("expected Test.Mood, got the number 2", function() probe.mood = 2 end)
        fails("Engine.SceneObject.layer: a layer must be from 0 to 31", function() go.layer = 32 end)
        local function recurse() Test.Probe.Run(recurse) end
        fails("stack overflow", recurse)

        local numbers = probe.numbers
        Engine.Object.Destroy(go)
        equal(go.name, "Hero")
        wait()
        fails("got a destroyed object", function() return probe.mood end)
        fails("Test.Probe.numbers: the object that this belongs to has been destroyed", function() return #numbers end)
        assert(not go:IsAlive() and not Engine.Object.IsAlive(nil))
    )lua");
}

// A list is a sequence: a table with a hole would lose what lies past it. Keys other than whole numbers from 1 are no
// part of a sequence.
TEST_F(BindingTest, AListIsATableWithoutHoles) {
    Lua(R"lua(
        local expected = "argument 1: expected list of string without holes, got a table"
        fails("Engine.LayerMask.GetMask: " .. expected, Engine.LayerMask.GetMask, {"Default", nil, "UI"})
        fails("Engine.LayerMask.GetMask: " .. expected, Engine.LayerMask.GetMask, {[2] = "UI"})
        fails("expected (number) or (list of string) or (Test.Ticket), got (a table)", Test.Probe.Kind, {"a", [3] = "c"})
        fails("Test.Probe.numbers: argument 1: expected list of integer without holes", function() probe.numbers = {1, nil, 3} end)
        equal({Test.Probe.Kind{"a", n = 1, [1.5] = "b", [-1] = "c"}, Engine.LayerMask.GetMask{}}, {"texts", 0})
        probe.numbers = {4, 5, n = 2}
        equal(Engine.View.Contents(probe.numbers), {4, 5})
    )lua");
}

TEST_F(BindingTest, IntegersMustFitTheirParametersAndDropTheirFractions) {
    Lua(R"lua(
        local Probe = Test.Probe
        local int, wide = "integer from -2147483648 to 2147483647", "integer from -9223372036854775808 to 9223372036854775807"
        for _, case in ipairs{
            {"Test.Probe.Narrow: argument 3: expected " .. int .. ", got the number 2147483648", Probe.Narrow, 0, 0, 2^31, 0},
            {"Test.Probe.Narrow: argument 3: expected " .. int, Probe.Narrow, 0, 0, 0/0, 0},
            {"Test.Probe.Narrow: argument 1: expected integer from 0 to 255", Probe.Narrow, -1/0, 0, 0, 0},
            {"Test.Probe.Narrow: argument 1: expected integer from 0 to 255, got the number 256", Probe.Narrow, 256, 0, 0, 0},
            {"Test.Probe.Narrow: argument 1: expected integer from 0 to 255, got the number -1", Probe.Narrow, -1.5, 0, 0, 0},
            {"Test.Probe.Narrow: argument 1: expected integer, got a string", Probe.Narrow, "1", 0, 0, 0},
            {"Test.Probe.Narrow: argument 2: expected integer from -32768 to 32767, got the number 40000", Probe.Narrow, 0, 40000, 0, 0},
            {"Test.Probe.Narrow: argument 4: expected " .. wide, Probe.Narrow, 0, 0, 0, 2^63},
            {"Test.Probe.Counts: argument 1: expected integer from 0 to 4294967295, got the number -1", Probe.Counts, -1, 0},
            {"Test.Probe.Counts: argument 2: expected integer from 0 to 18446744073709551615", Probe.Counts, 0, 2^64},
            {"Test.Probe.Letter: argument 1: expected character from 0 to 255, got the number 256", Probe.Letter, 256},
            {"Test.Probe.Letter: argument 1: expected character from 0 to 255, got the number -1", Probe.Letter, -1},
            {"Test.Probe.Letter: argument 1: expected character, got a string", Probe.Letter, "ab"},
            {"Test.Probe.Raise: argument 1: expected " .. int, probe.Raise, probe, 1/0},
            {"Test.Probe.count: argument 1: expected " .. int, function() probe.count = 2^40 end},
        } do
            fails(unpack(case))
        end
        equal(probe.count, 0)
        equal({Probe.Narrow(0, 0, -2^31 - 0.5, -2^63)}, {0, 0, -2^31, "-9223372036854775808"})
        equal({Probe.Counts(2^32 - 0.5, 2^64 - 2048)}, {2^32 - 1, "18446744073709549568"})
        equal({Probe.Counts(-0.5, -0.5)}, {0, 0})
        equal({Probe.Letter(65.5), Probe.Letter(255), Probe.Letter("\0")}, {"A", "\255", "\0"})
        probe.count = -7.9
        equal(probe.count, -7)
    )lua");
}

TEST_F(BindingTest, ErrorsNameTheClassThatTheScriptUsed) {
    Lua(R"lua(
        local sensor = Engine.SceneObject.New("Eye"):AddComponent(Test.Sensor)
        fails("Test.Sensor.heard: it can only be read", function() sensor.heard = "" end)
        fails("Test.Sensor.mood: argument 1: expected Test.Mood", function() sensor.mood = 3 end)
        fails("Test.Sensor.numbers: index 2 is outside a list of 0", function() sensor.numbers[2] = 1 end)
        fails("Test.Sensor.Raise: argument 1: expected integer, got a string", sensor.Raise, sensor, "x")
        fails("Test.Sensor.Raise: argument 1", Test.Probe.Raise, sensor, "x")
        fails("Test.Sensor.Raise: self: expected Test.Sensor, got a boolean", Test.Sensor.Raise, true, 1)
        fails("Test.Sensor.Kind: expected (number) or", Test.Sensor.Kind, true)
        fails("Test.Probe.Kind: expected (number) or", Test.Probe.Kind, true)
        fails("Test.Probe.Raise: argument 1", probe.Raise, probe, "x")
    )lua");
}

// Where nothing compiles, each member is its C function alone, made for its form's shape, and the C __index knows the
// keys that it has read: they must check, fail and name what they read exactly as the usual way does.
TEST_F(BindingTest, TheCFunctionsAloneCheckAndFailAsTheUsualWayDoes) {
    Lua(R"lua(
        if jit then jit.off() end
        local Probe = Test.Probe
        local function reads()
            return {probe.count, probe.mood, probe.enabled, probe.heard, #probe.numbers, probe.partner, probe.mask,
                    probe.gameObject.name, probe.transform.name, probe.tint.a, probe.scores.none, go.activeSelf}
        end
        local expected = {0, 1, true, "", 0, nil, 0, "Hero", "Hero", 1, nil, true}
        for round = 1, 3 do
            equal(reads(), expected)
            -- Switching the JIT empties the caches of the members, which the keys known to __index outlive.
            if canCompile then jit.on(); jit.off() end
            collectgarbage()
        end
        probe.count = 5
        go.name = "Villain"
        equal(go.name, "Villain")
        equal({probe.count, probe["count"], Probe.Scale(3), Probe.Scale(3, 2), go:IsAlive()}, {5, 5, 6, 6, true})
        equal({Probe.Sum(2, 1)}, {3, true})
        probe.enabled = false
        go:SetActive(false)
        equal({probe.enabled, go.activeSelf}, {false, false})
        go:SetActive(true)
        local int = "integer from -2147483648 to 2147483647"
        for _, case in ipairs{
            {"Test.Probe.Scale: expected (number) or (number, number), got (a string)", Probe.Scale, "3"},
            {"Test.Probe.Sum: argument 2: expected number, got a string", Probe.Sum, 1, "2"},
            {"Test.Probe.Sum: expected at most 2 arguments, got 3", Probe.Sum, 1, 2, 3},
            {"Test.Probe.Raise: argument 1: expected " .. int .. ", got the number 2147483648", probe.Raise, probe, 2^31},
            {"Test.Probe.Raise: argument 1: expected integer, got a string", probe.Raise, probe, "1"},
            {"Test.Probe.Raise: self: expected Test.Probe, got a boolean", probe.Raise, true, 1},
            {"Engine.SceneObject.IsAlive: expected at most 0 arguments, got 1", go.IsAlive, go, 1},
            {"Test.Probe.count: argument 1: expected integer, got a string", function() probe.count = "5" end},
            {"Test.Probe.count: argument 1: expected " .. int, function() probe.count = 2^40 end},
            {"Test.Probe.heard: it can only be read", function() probe.heard = "" end},
            {"Engine.SceneObject.name: argument 1: expected string, got a boolean", function() go.name = true end},
            {"Engine.SceneObject.SetActive: argument 1: expected boolean, got the number 1", go.SetActive, go, 1},
            {"Test.Probe.enabled: argument 1: expected boolean, got the number 0", function() probe.enabled = 0 end},
        } do
            fails(unpack(case))
        end
        probe.callback = function() end
        fails("Test.Probe.Poke: it reached the scripts", probe.Poke, probe, 1)
        -- A setter that calls no scripts only while nobody listens is guarded on its object alone.
        local heard = {}
        probe.callback = function(level) heard[#heard + 1] = level end
        for level = 1, 3 do probe.level = level end
        equal({probe.level, heard}, {3, {1, 2, 3}})
        Engine.Object.DestroyImmediate(go)
        fails("Test.Probe.Raise: self: expected Test.Probe, got a destroyed object", probe.Raise, probe, 1)
        fails("Test.Probe.count: self: expected Test.Probe, got a destroyed object", function() return probe.count end)
        fails("Test.Probe.count: self: expected Test.Probe, got a destroyed object", function() probe.count = 1 end)
    )lua");
}

// Members that call no scripts are called through the FFI from compiled code, which must check and fail exactly as
// the C function does.
TEST_F(BindingTest, CompiledCallsCheckAndFailAsTheirCFunctionsDo) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local Probe = Test.Probe
        assert(debug.getinfo(Probe.Sum).what == "Lua" and debug.getinfo(probe.Mark).what == "Lua")
        local total = 0
        for i = 1, 300 do
            local sum, more = Probe.Sum(i, 1)
            total = total + sum
            assert(more == (i > 1))
        end
        equal(total, 300 * 301 / 2 + 300)
        for i = 1, 300 do probe:Mark("a", i % 2 == 0) end
        equal({#probe.heard, probe:Mark("b", false)}, {450, 451})

        local function sumWith(last, ...) for i = 1, 300 do Probe.Sum(i, i < 300 and 1 or last, ...) end end
        local function markWith(last) for i = 1, 300 do probe:Mark(i < 300 and "" or last, true) end end
        -- A mistake names the line of the script that called, from compiled code and from the interpreter.
        local ok, message
        for _, switch in ipairs({jit.on, jit.off, jit.on}) do
            switch(sumWith)
            ok, message = pcall(sumWith, "x")
            assert(message:find("^[^:]+_test%.cpp:%d+: Test%.Probe%.Sum: argument 2: expected number, got a string"),
                   message)
        end
        fails("Test.Probe.Sum: expected at most 2 arguments, got 3", sumWith, 1, 3)
        fails("Test.Probe.Mark: argument 1: expected string, got the number 5", markWith, 5)
        fails("Test.Sensor.Mark: self: expected Test.Sensor, got a boolean", Test.Sensor.Mark, true, "", true)
        -- From compiled code only the binder's live boxes pass as objects: any other userdata fails as in the C function.
        local function markOn(last) for i = 1, 300 do Probe.Mark(i < 300 and probe or last, "", true) end end
        for _, other in ipairs({newproxy(true), io.stdout}) do
            fails("Test.Probe.Mark: self: expected Test.Probe, got a foreign value", markOn, other)
        end
        fails("Test.Probe.Mark: self: expected Test.Probe, got a Test.Wide", markOn, Probe.Wide())
        for i = 1, 300 do probe:Poke(i) end
        probe.callback = function() end
        fails("Test.Probe.Poke: it reached the scripts", probe.Poke, probe, 1)
        -- A later form is called through the FFI as well, and its mark is kept in the C function too.
        local scaled = 0
        for i = 1, 300 do scaled = scaled + Probe.Scale(i) + Probe.Scale(i, 2) end
        equal(scaled, 4 * 300 * 301 / 2)
        fails("Test.Probe.Scale: expected (number) or (number, number), got (a string)", Probe.Scale, "x")
        local function pokeTwice() for i = 1, 300 do probe:Poke(i, 1) end end
        fails("Test.Probe.Poke: it reached the scripts", pokeTwice)
        -- Switching the JIT for the whole state, also as jit.off(nil) does, makes the members anew, also those that
        -- were found before, and leaves the C __index alone in front of them while it is off.
        local function index() return debug.getinfo(debug.getmetatable(probe).__index).what end
        equal(index(), "Lua")
        jit.off(nil)
        local pokeInC = Test.Sensor.Poke
        assert(debug.getinfo(Probe.Sum).what == "C" and debug.getinfo(probe.Mark).what == "C")
        equal({index(), Probe.Scale(3, 2)}, {"C", 6})
        fails("Test.Probe.Poke: it reached the scripts", probe.Poke, probe, 1, 2)
        jit.on()
        assert(debug.getinfo(pokeInC).what == "C" and debug.getinfo(probe.Mark).what == "Lua")
        equal(index(), "Lua")
        -- A switch for one function is that function's, as if the binding were not there.
        local started = {}
        local function seen(what, _, func) if what == "start" then started[func] = true end end
        local function keptOut() jit.off(true); for i = 1, 1000 do probe:Mark("", i < 0) end end
        jit.attach(seen, "trace")
        keptOut()
        jit.attach(seen)
        assert(not started[keptOut] and debug.getinfo(probe.Mark).what == "Lua")
        fails("Test.Probe.Poke: it reached the scripts, which a member that calls no scripts must not do", pokeInC, probe, 1)
        local function readCount() for i = 1, 300 do probe.count = probe.count + 1 end end
        readCount()
        equal(probe.count, 300)
        Engine.Object.DestroyImmediate(go)
        fails("Test.Probe.Mark: self: expected Test.Probe, got a destroyed object", markWith, "")
        ok, message = pcall(readCount)
        assert(message:find("^[^:]+_test%.cpp:%d+: Test%.Probe%.count: self: expected Test%.Probe, got a destroyed"),
               message)
    )lua");
}

// A property set from compiled code checks and fails as its C function does, also on a derived class, and a listener
// that comes or goes in the middle of a compiled loop hears every set between.
TEST_F(BindingTest, CompiledSetsCheckFailAndAreHeardAsTheirCFunctionsDo) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local function set(object, key, value) object[key] = value end
        local cases = {{"level", 2.5}, {"level", -0.5}, {"level", "5"}, {"level", nil}, {"level", true}, {"level", 2^31},
                       {"level", 0 / 0}, {"level", -3}, {"heard", "x"}, {"Sum", 1}, {"nothing", 1}, {1, 1}, {"level", 7},
                       {"enabled", 1}, {"enabled", "true"}, {"enabled", nil}, {"enabled", false}, {"enabled", true}}
        local function outcomes(object, rounds)
            local seen = {}
            for _ = 1, rounds do
                for i, case in ipairs(cases) do
                    local ok, message = pcall(set, object, case[1], case[2])
                    seen[i] = {ok, message, object.level, object.enabled}
                end
            end
            return seen
        end
        for _, object in ipairs({probe, go:AddComponent(Test.Sensor)}) do
            jit.off(outcomes)
            local interpreted = outcomes(object, 1)
            jit.on(outcomes)
            equal(outcomes(object, 300), interpreted)
        end

        local heard = {}
        local function listen(level)
            heard[#heard + 1] = level
            if level == 200 then probe.callback = nil end
        end
        local function raise()
            for i = 1, 300 do
                probe.level = i
                if i == 100 then probe.callback = listen end
            end
        end
        raise()
        equal({#heard, heard[1], heard[100], probe.level}, {100, 101, 200, 300})
    )lua");
}

// A property that compiled code may not call, such as one that gives a record, a string or an object, is read and set
// through the Lua __index and __newindex, interpreted and compiled, as the C ones alone read and set it, mistakes and
// destroyed objects too.
TEST_F(BindingTest, PropertiesThatCompiledCodeMayNotCallGiveWhatTheCIndexGives) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local gone = go:AddComponent(Test.Sensor)
        Engine.Object.DestroyImmediate(gone)
        local red, partner = Engine.Color(1, 0, 0, 1), go:AddComponent(Test.Sensor)
        local reads = {{probe, "tint"}, {probe, "heard"}, {probe, "partner"}, {probe.transform, "localPosition"},
                       {gone, "tint"}, {gone, "heard"}, {probe, "nothing"}}
        local writes = {{probe, "tint", red}, {probe, "tint", "red"}, {probe, "tint", nil}, {probe, "partner", partner},
                        {probe, "partner", 1}, {probe, "heard", "x"}, {probe.transform, "localPosition", red},
                        {probe.transform, "localPosition", Engine.Vector3(1, 2, 3)}, {gone, "tint", red}}
        local function read(object, key) return object[key] end
        local function write(object, key, value) object[key] = value end
        local function outcomes(rounds)
            local seen = {}
            for _ = 1, rounds do
                probe.transform.localPosition = Engine.Vector3(0, 0, 0)
                for i, case in ipairs(writes) do
                    local _, message = pcall(write, unpack(case, 1, 3))
                    seen[i] = tostring(message) .. " " .. tostring(select(2, pcall(read, case[1], case[2])))
                end
                for i, case in ipairs(reads) do seen[#writes + i] = tostring(select(2, pcall(read, unpack(case)))) end
            end
            return seen
        end
        sameOnEveryPath(outcomes)
    )lua");
}

// Each method's C function, made for its first form's shape, gives what the usual way gives for any arguments, as do
// the functions in front of it, interpreted and compiled.
TEST_F(BindingTest, ShapedFunctionsGiveWhatTheUsualWayGives) {
    Lua(R"lua(
        local P, nan = Test.Probe, 0 / 0
        local gone = go:AddComponent(Test.Sensor)
        Engine.Object.DestroyImmediate(gone)
        local function c(...) return {n = select("#", ...), ...} end
        local cases = {
            c(P.Narrow, 255, -32768, 2^31 - 1, 2^53), c(P.Narrow, 256, 0, 0, 0), c(P.Narrow, -1, 0, 0, 0),
            c(P.Narrow, 0, 2^15, 0, 0), c(P.Narrow, 0, 0, 2^31, 0), c(P.Narrow, 0, 0, 0, 2^63),
            c(P.Narrow, nan, 0, 0, 0), c(P.Narrow, 1.5, 0, 0, 0), c(P.Narrow, "1", 1, 1, 1), c(P.Narrow, 1, 1, 1),
            c(P.Narrow, 1 / 0, 0, 0, 0), c(P.Counts, -1, 0), c(P.Counts, 2^32, 0), c(P.Counts, 0, 2^64),
            c(P.Counts, 0, -1), c(P.Letter, 65), c(P.Letter, 300), c(P.Scale, nan), c(P.Scale, 2, nil), c(P.Scale),
            c(P.Scale, 1, 2, 3), c(P.Scale, "2"), c(P.Scale, 2, "3"), c(P.Poke, probe, 2^31), c(P.Poke, probe, 1.5),
            c(P.Poke, gone, 1), c(P.Poke, probe, 1, nan), c(P.Poke, "probe", 1), c(P.Poke, nil, 1), c(P.Poke, probe),
            c(P.Scale, 2, 3, nil), c(P.Poke, probe, 1, nil), c(P.Poke, probe, 1, 2, nil), c(P.Mark, probe, "", true, nil),
            c(P.Sum, 1, true), c(P.Sum, 1e39, 1), c(go.SetActive, go, 1), c(go.SetActive, go, nil),
            c(go.SetActive, gone, true)}
        local function outcomes(rounds)
            local seen = {}
            for _ = 1, rounds do
                for i, case in ipairs(cases) do
                    local outcome = {pcall(case[1], unpack(case, 2, case.n))}
                    for j = 1, #outcome do outcome[j] = tostring(outcome[j]) end
                    seen[i] = table.concat(outcome, " ")
                end
            end
            return seen
        end
        go:SetActive(true)
        equal(#outcomes(1), #cases)
        sameOnEveryPath(outcomes)
    )lua");
}

// A mistake that the last round of a loop makes, after the JIT has compiled the loop or the members' own functions, is
// told with the text and the line that the C function alone gives, also in a coroutine, under a hook, and once the JIT
// may make no more traces.
TEST_F(BindingTest, MistakesInTheLastRoundNameTheSameLineOnEveryPath) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local P = Test.Probe
        local gone = go:AddComponent(Test.Sensor)
        Engine.Object.DestroyImmediate(gone)
        local steps = {
            function(i) probe.level = 299 - i end,
            function(i) P.Poke(probe, i < 300 and i or "x") end,
            function(i) P.Poke(i < 300 and probe or gone, i) end,
            function(i) if i < 300 then P.Scale(i, 1) else P.Scale(i, nil, nil) end end,
            function(i) probe:Mark(i < 300 and "" or 5, true) end,
            function(i) P.Sum(i, i < 300 and 1 or "y") end,
            function(i) local _ = (i < 300 and probe or gone).level end,
            function(i) (i < 300 and probe or gone).level = 1 end,
            function(i) probe.count = i < 300 and i or "z" end,
            function(i) probe.enabled = i < 300 or nil end,
            function(i) local _ = (i < 300 and probe or gone).tint end,
            function(i) P.Run(i < 300 and function() end or function() coroutine.yield() end) end}
        local function outcomes(rounds)
            local seen = {}
            for s, step in ipairs(steps) do
                local function loop() for i = 301 - rounds, 300 do step(i) end end
                seen[s] = {select(2, pcall(loop)), select(2, coroutine.resume(coroutine.create(loop)))}
            end
            return seen
        end
        probe.callback = nil
        sameOnEveryPath(outcomes)
        debug.sethook(function() end, "", 7)
        sameOnEveryPath(outcomes)
        debug.sethook()
        jit.flush()
        jit.opt.start("maxtrace=3", "maxside=1")
        sameOnEveryPath(outcomes)
        jit.opt.start("maxtrace=1000", "maxside=100")
    )lua");
}

// A hook and the profiler's callback run between any two steps of a script, and a handler of trace events between two
// steps that the JIT records, where it gives up a trace: also between a call from compiled code and the reading of
// what it gave. Calls that they make, of the same member or of one that fails, change neither the results nor the
// error of the call that they interrupt, and each member runs once for each call.
TEST_F(BindingTest, CodeThatInterruptsACallLeavesItsResultsAndErrors) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    constexpr std::string_view kHookMistakes = R"lua({{"x", n = 1}, {print, "", "z", n = 3}})lua";
    Lua(kDescribeMistakes);
    SetGlobal("hookMistakes", std::string(kHookMistakes));
    SetGlobal("hookMistakesByTheLibrary", AsTheLibraryTellsIt("debug.sethook", kHookMistakes));
    Lua(R"lua(
        local Sum, Tally = Test.Probe.Sum, Test.Probe.Tally
        local calls, firstRun = 1, select(2, Tally(0))
        local function tally(number)
            calls = calls + 1
            local same = Tally(number)
            return same ~= same
        end
        local function interrupt()
            Sum(1, 2) Sum(0 / 0, 1) tally(0 / 0) pcall(probe.Poke, probe, 2) pcall(probe.Poke, probe, 1, 1)
        end
        local function outcomes()
            local nan = tally(0 / 0)
            local sum, more = Sum(1 / 0, -1 / 0)
            return {sum ~= sum, more, select(2, pcall(probe.Poke, probe, 1)), nan}
        end
        local function often() for i = 1, 1000 do Sum(i, 1) tally(i) probe:Poke(i) end end
        -- Interpreted, the calls reach the FFI through the members' own traces once these are compiled.
        jit.off(outcomes)
        jit.off(often)
        probe.callback = nil
        often()
        probe.callback = function() end
        local alone = outcomes()
        assert(alone[1] and alone[2] and alone[3]:find("Test.Probe.Poke: it reached the scripts"), alone[3])
        -- Each round records a new loop, which the JIT gives up after one more step than the last.
        local round = [[
            local Sum, probe, alone = ...
            local differ = 0
            for _ = 1, 5 do
                local sum, more = Sum(1 / 0, -1 / 0)
                local _, message = pcall(probe.Poke, probe, 1)
                if sum == sum or more ~= alone[2] or message ~= alone[3] then differ = differ + 1 end
            end
            return differ
        ]]
        jit.attach(interrupt, "trace")
        local differ = 0
        for steps = 1, 300 do
            jit.opt.start("maxrecord=" .. steps, "hotloop=1")
            differ = differ + loadstring(round)(Sum, probe, alone)
        end
        jit.attach(interrupt)
        jit.opt.start("maxrecord=4000", "hotloop=56")
        equal(differ, 0)

        for _, mask in ipairs({{"", 1}, {"cr"}, {"l"}}) do
            debug.sethook(interrupt, unpack(mask))
            local hooked = outcomes()
            debug.sethook()
            equal(hooked, alone)
        end
        -- A hook that takes itself off at some step of the members' functions, where a trace has left the reading of
        -- a call's outcome to the interpreter, and then calls them, or that raises there, leaves the call that it
        -- interrupts as it was, and nothing for a later call to take as its own. The hook finds them at level 2, as
        -- with the debug library's own.
        local callback = probe.callback
        probe.callback = nil
        often()
        probe.callback = callback
        for step = 1, 120 do
            for _, raises in ipairs({false, true}) do
                local seen = 0
                debug.sethook(function()
                    if debug.getinfo(2, "S").source ~= "=binding" then return end
                    seen = seen + 1
                    if seen ~= step then return end
                    debug.sethook()
                    if raises then error("raised by the hook", 0) end
                    interrupt()
                end, "", 1)
                -- What the hook raised may be caught by a `pcall` of `outcomes`.
                local hooked = {pcall(outcomes)}
                debug.sethook()
                if not raises then equal(hooked, {true, alone}) end
                equal(outcomes(), alone)
            end
        end
        -- The profiler's callback runs at any step, at its own pace.
        local profiler, samples, differ = require("jit.profile"), 0, 0
        profiler.start("i1", function() samples = samples + 1 interrupt() end)
        while samples < 50 do
            local sampled = outcomes()
            if sampled[2] ~= alone[2] or sampled[3] ~= alone[3] then differ = differ + 1 end
        end
        profiler.stop()
        equal(differ, 0)

        -- A mistake in setting a hook is told as the debug library's own function tells it.
        equal(describeMistakes(debug.sethook, loadstring("return " .. hookMistakes)()), hookMistakesByTheLibrary)
        -- The hook that a script set is what it reads back.
        debug.sethook(interrupt, "cl", 3)
        local hook = {debug.gethook()}
        debug.sethook()
        equal({hook, {debug.gethook()}}, {{interrupt, "cl", 3}, {nil, "", 0}})
        debug.sethook(coroutine.create(print), interrupt, "c")
        hook = {debug.gethook()}
        -- Reading it changes nothing: a count hook still comes while a loop reads it at every step.
        local counted = 0
        debug.sethook(function() counted = counted + 1 end, "", 100)
        for i = 1, 10000 do debug.gethook() end
        debug.sethook()
        equal({hook, counted > 0}, {{interrupt, "c", 0}, true})
        equal(select(2, Tally(0)) - firstRun, calls)
    )lua");
}

// The JIT ends the whole process when the profiler's callback raises: the binding logs the error with its stack
// instead, and stops the profiler.
TEST_F(BindingTest, AMistakeInTheProfilersCallbackIsLoggedAndStopsIt) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local samples = 0
        local function sampled() samples = samples + 1 error("a mistake in the callback") end
        -- Time for about 20 more samples, of a profiler that would still run, at whose steps the callback can run.
        local function spin()
            while samples == 0 do end
            local start = os.clock()
            while os.clock() - start < 0.02 do end
        end
        jit.off(spin)
        -- Also the profiler of a script that loads its modules anew, as one does that clears `package.loaded`, and
        -- that has changed the string table's functions.
        local strings, sub = string, string.sub
        for round = 1, 2 do
            samples = 0
            local profiler = require("jit.profile")
            if round == 2 then strings.sub = error end
            profiler.start("i1", sampled)
            spin()
            profiler.stop()
            strings.sub = sub
            equal({round, samples}, {round, 1})
            package.loaded["jit.profile"] = nil
        end
    )lua");
    EXPECT_TRUE(TakeError("a mistake in the callback"));
}

// A script's handler of trace events may flush the JIT's traces, all of them or the one that starts, also when a
// trace starts: the flushes asked for then add up, a flush of all winning, and are done once the trace has stopped or
// is aborted, after the handler has seen that event. A flush when a trace is aborted is done there.
TEST_F(BindingTest, AHandlerOfTraceEventsMayFlushTheTracesWhenOneStarts) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local function all() jit.flush() end
        local function one(trace) jit.flush(trace) end
        local function allThenOne(trace) jit.flush() jit.flush(trace) end
        local function oneThenAll(trace) jit.flush(trace) jit.flush() end
        -- A mistake is told when it is made, as the JIT's own function tells it; the trace is given up then.
        local mistaken = {}
        local function mistake() mistaken = {pcall(jit.flush, false)} end
        -- At which event, which flushes, how many steps a trace may record, whether the next trace takes the first
        -- one's number again, as after a flush of all traces, or after an abort, and what the handler is attached
        -- with beyond the event, which the JIT passes over.
        local cases = {{"start", all, 4000, true}, {"start", one, 4000, false}, {"start", allThenOne, 4000, true},
                       {"start", oneThenAll, 4000, true}, {"abort", all, 2, true}, {"abort", one, 2, true},
                       {"start", all, 4000, true, "surplus"}, {"start", mistake, 2, true}}
        for c, case in ipairs(cases) do
            local event, flushes, steps, renumbered, surplus = unpack(case)
            local started, ended, again
            local function seen(what, trace)
                if what == "start" and ended and again == nil then again = trace == started end
                if what == event and not started then
                    started = trace
                    flushes(trace)
                end
                if (what == "stop" or what == "abort") and trace == started and not ended then ended = what end
            end
            jit.flush()
            jit.opt.start("maxrecord=" .. steps)
            jit.attach(seen, "trace", surplus)
            local total = 0
            for i = 1, 3000 do total = total + Test.Probe.Sum(i, 1) end
            jit.attach(seen)
            jit.opt.start("maxrecord=4000")
            equal({c, total, ended, again}, {c, 3000 * 3001 / 2 + 3000, steps > 2 and "stop" or "abort", renumbered})
        end
        equal(mistaken, {pcall(jit.flush, false)})
        assert(mistaken[2]:find("bad argument #1"), mistaken[2])
    )lua");
}

// A script's handler of trace exits may flush the JIT's traces, all of them or the one that exits: the flush is done
// once the exit is, also when a side trace starts there, and the script's hook stays as it was. `exitCases` gives
// which flushes, how many exits make a side trace start, and the count of a hook that the script sets, if any.
constexpr const char* kFlushingOnExits = R"lua(
        local Sum = Test.Probe.Sum
        -- A loop whose trace exits at every third step.
        local function loop()
            local total = 0
            for i = 1, 3000 do
                if i % 3 == 0 then total = total + Sum(i, 1) else total = total + 1 end
            end
            return total
        end
        local expected, hook = loop(), function() end
        for c, case in ipairs(exitCases) do
            local flushes, hotexit, count = unpack(case)
            jit.flush()
            jit.opt.start("hotexit=" .. hotexit)
            local exits, starts = 0, {}
            local function exited(trace)
                exits = exits + 1
                if exits ~= 1 then return end
                if flushes == "all" then jit.flush() else jit.flush(trace) end
            end
            local function seen(what, trace)
                if what == "start" then starts[#starts + 1] = trace end
            end
            if count then debug.sethook(hook, "", count) end
            jit.attach(exited, "texit")
            jit.attach(seen, "trace")
            local total = loop()
            jit.attach(exited)
            jit.attach(seen)
            local hookAfter = {debug.gethook()}
            debug.sethook()
            -- After a flush of all traces, a trace takes the first one's number again; after a flush of the one that
            -- exits, the loop is recorded anew.
            local flushed = #starts > 1
            if flushes == "all" then
                flushed = false
                for i = 2, #starts do flushed = flushed or starts[i] == 1 end
            end
            equal({c, total, flushed, hookAfter}, {c, expected, true, count and {hook, "", count} or {nil, "", 0}})
        end
        jit.opt.start("hotexit=10")
    )lua";

// After such a flush the JIT can loop for good in a trace's exit, with no hook or event running: about one run in 20,
// more often under the sanitizers and the emulator. Both tests are kept out of the suite until that is mended; run
// them with --gtest_also_run_disabled_tests.
TEST_F(BindingTest, DISABLED_AHandlerOfTraceExitsMayFlushTheTraces) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(exitCases = {{"all", 60000}, {"all", 1}, {"one", 60000}, {"one", 1}})lua");
    Lua(kFlushingOnExits);
}

TEST_F(BindingTest, DISABLED_AHandlerOfTraceExitsMayFlushTheTracesUnderTheScriptsCountHook) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(exitCases = {{"all", 60000, 1000}})lua");
    Lua(kFlushingOnExits);
}

// An error that comes back into a thread from a C function that ran code on another, a member calling its function on
// the main thread from a coroutine or a wrapped coroutine raising, leaves compiled code that exits later in that
// thread, and on its own stack.
TEST_F(BindingTest, CompiledCodeGoesOnInItsOwnThreadAfterAnErrorFromAnother) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local raising = {
            member = function() return pcall(Test.Probe.Run, function() error("no") end) end,
            wrapped = function() return pcall(coroutine.wrap(function() error("no") end)) end,
        }
        local function run(raise)
            local total = 0
            for round = 1, 60 do
                raise()
                for i = 1, 100 do
                    if i % 10 == 0 then total = total + 2 else total = total + 1 end
                end
            end
            return total
        end
        for name, raise in pairs(raising) do
            jit.flush()
            equal({name, coroutine.resume(coroutine.create(run), raise)}, {name, true, 6600})
            jit.flush()
            equal({name, run(raise)}, {name, 6600})
        end
    )lua");
}

// The profiler's callback runs at any step, also while the JIT records a trace, and a handler of the JIT's record or
// exit events between two steps of it: each may flush the traces and start or stop the profiler, which flush them
// too, and what the JIT can't flush then is done once the trace is given up or the exit is done.
TEST_F(BindingTest, CodeThatRunsWhileATraceIsRecordedMayFlushTheTraces) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local profiler, traceinfo, Sum = require("jit.profile"), require("jit.util").traceinfo, Test.Probe.Sum
        local loop = [[
            local Sum = ...
            local total = 0
            for i = 1, 200 do total = total + Sum(i, 1) + math.sin(i) * math.cos(i) + #tostring(i) end
            return total
        ]]
        local expected = loadstring(loop)(Sum)
        -- The trace that is recorded, and another one asked to be flushed, which is gone by the next start.
        local recorded, asked, flushed = nil, nil, 0
        local function gone(trace) return asked and (traceinfo(asked) == nil or trace == asked) end
        jit.attach(function(what, trace)
            if what == "start" and asked then
                flushed = flushed + (gone(trace) and 1 or 0)
                asked = nil
            end
            recorded = what == "start" and trace or nil
        end, "trace")
        local function another()
            for trace = 1, 1000 do
                if trace ~= recorded and traceinfo(trace) then return trace end
            end
        end
        local function restart() profiler.stop() profiler.start("i1", function() end) profiler.stop() end
        -- The callback acts only while a trace is recorded, until it has done so often enough.
        for _, act in ipairs({function() jit.flush() end, restart}) do
            local acted, wrong = 0, 0
            local function sampled()
                if not recorded or acted == 30 or asked then return end
                asked = another()
                if not asked then return end
                acted = acted + 1
                act()
                profiler.start("i1", sampled)
            end
            flushed = 0
            profiler.start("i1", sampled)
            local start = os.clock()
            while (acted < 30 or asked) and os.clock() - start < 5 do
                if loadstring(loop)(Sum) ~= expected then wrong = wrong + 1 end
            end
            profiler.stop()
            equal({acted, flushed, wrong}, {30, 30, 0})
        end
        for _, event in ipairs({"record", "texit"}) do
            local acted = 0
            local function handler() acted = acted + 1 profiler.start("fi1", function() end) profiler.stop() end
            jit.attach(handler, event)
            local wrong = 0
            for _ = 1, 20 do
                if loadstring(loop)(Sum) ~= expected then wrong = wrong + 1 end
            end
            jit.attach(handler)
            equal({event, acted > 0, wrong}, {event, true, 0})
        end
    )lua");
}

// A script's handler of trace exits is called once the exit is done: compiled code that it runs, its own or the
// members', gives what it gives elsewhere, and leaves the interrupted loop's results, also where it switches the JIT
// off and on or stops the profiler.
TEST_F(BindingTest, AHandlerOfTraceExitsMaySwitchTheJitAndFlush) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local profiler, ticket = require("jit.profile"), Test.Ticket(3)
        local function inner() local total = 0 for i = 1, 30 do total = total + i end return total end
        local loop = [[
            local inner, Sum, ticket = ...
            local total = 0
            for i = 1, 300 do
                if i % 3 == 0 then total = total + Sum(i, 1) + ticket.number else total = total + inner() end
            end
            return total
        ]]
        local expected = loadstring(loop)(inner, Test.Probe.Sum, ticket)
        local function switchAndCall()
            jit.off()
            jit.on()
            assert(ticket.number + Test.Probe.Sum(1, 2) + inner() == 471)
        end
        local function call() assert(ticket.number + Test.Probe.Sum(1, 2) == 6) end
        for _, act in ipairs({function() jit.off() jit.on() end, function() profiler.stop() end, switchAndCall, call}) do
            local exits, failures, wrong = 0, {}, 0
            local function exited()
                exits = exits + 1
                if exits % 5 ~= 1 then return end
                local ran, message = pcall(act)
                if not ran then failures[#failures + 1] = message end
            end
            jit.attach(exited, "texit")
            for _ = 1, 40 do
                if loadstring(loop)(inner, Test.Probe.Sum, ticket) ~= expected then wrong = wrong + 1 end
            end
            jit.attach(exited)
            equal({exits > 0, failures[1], wrong}, {true, nil, 0})
        end
    )lua");
}

// The JIT would only write a line to the console for a mistake in a handler of trace exits: it is logged instead.
TEST_F(BindingTest, AMistakeInAHandlerOfTraceExitsIsLogged) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local function exited() error("a mistake in the handler") end
        jit.attach(exited, "texit")
        local total = 0
        for i = 1, 300 do if i % 3 == 0 then total = total + 1 end end
        jit.attach(exited)
        equal(total, 100)
    )lua");
    EXPECT_TRUE(TakeError("a mistake in the handler"));
}

// A script's handler of the JIT's other events, attached once or more, is detached as usual.
TEST_F(BindingTest, AHandlerOfOtherJitEventsIsAttachedOnceAndDetached) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local records = 0
        local function recorded() records = records + 1 end
        local function loop() local total = 0 for i = 1, 300 do total = total + i end return total end
        jit.flush()
        jit.attach(recorded, "record")
        jit.attach(recorded, "record")
        loop()
        local heard = records
        jit.attach(recorded)
        jit.flush()
        loop()
        equal({heard > 0, records}, {true, heard})
    )lua");
}

// A script's handler of the JIT's other events runs between two steps that the JIT records, also between a call from
// compiled code and the reading of what it gave: its calls of the same member leave that call's results, whenever
// the loop's trace starts.
TEST_F(BindingTest, AHandlerOfOtherJitEventsLeavesTheCallsThatItInterrupts) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local Sum = Test.Probe.Sum
        local function interrupt() Sum(1, 2) Sum(2, 1) Sum(0 / 0, 1) end
        -- How many calls in the loop gave what they would alone; a NaN is read from the site after the call.
        local function wrongCalls()
            local wrong = 0
            for i = 1, 300 do
                local nan, more = Sum(1 / 0, -1 / 0)
                local sum, greater = Sum(i, 1)
                if nan == nan or not more or sum ~= i + 1 or greater ~= (i > 1) then wrong = wrong + 1 end
            end
            return wrong
        end
        for _, event in ipairs({"record", "texit", "bc"}) do
            for hotloop = 1, 20 do
                jit.flush()
                jit.opt.start("hotloop=" .. hotloop)
                jit.attach(interrupt, event)
                local wrong = wrongCalls()
                jit.attach(interrupt)
                equal({event, hotloop, wrong}, {event, hotloop, 0})
            end
        end
        jit.opt.start("hotloop=56")
    )lua");
}

// The binding's Lua takes nothing from the globals, nor from the debug and jit tables, once it has run: a script may
// change or drop any of them, and the whole state's JIT still switches, and a class first met after that is served.
TEST_F(BindingTest, CompiledCallsNeedNoGlobalOfTheScripts) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local globals, getinfo, getmetatable, debug, jit = _G, debug.getinfo, debug.getmetatable, debug, jit
        local kept = {pairs = pairs, ipairs = ipairs, math = math, string = string, table = table}
        local debugKept = {getupvalue = debug.getupvalue, setupvalue = debug.setupvalue, upvaluejoin = debug.upvaluejoin}
        for name in pairs(kept) do globals[name] = nil end
        for name in next, debugKept do debug[name] = nil end
        local status = jit.status
        jit.status = nil
        jit.off()
        local ticket = Test.Ticket(3)
        local offIndex = getinfo(getmetatable(ticket).__index).what
        jit.on()
        local onIndex = getinfo(getmetatable(ticket).__index).what
        local total, Sum = 0, Test.Probe.Sum
        for i = 1, 300 do total = total + Sum(i, 0) + ticket.number end
        for name, value in next, kept do globals[name] = value end
        for name, value in next, debugKept do debug[name] = value end
        jit.status = status
        equal({ticket.number, offIndex, onIndex, total}, {3, "C", "Lua", 300 * 301 / 2 + 900})
    )lua");
}

// While the whole state's JIT is off, the Lua functions in front of a class's C ones are let go, and made anew when it
// is switched on again.
TEST_F(BindingTest, TheJitSwitchedOffKeepsNoLuaFrontsOfTheClasses) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local ticket = Test.Ticket(3)
        local fronts = setmetatable({debug.getmetatable(ticket).__index}, {__mode = "v"})
        jit.off()
        collectgarbage()
        collectgarbage()
        local gone = fronts[1] == nil
        jit.on()
        equal({gone, debug.getinfo(debug.getmetatable(ticket).__index).what, ticket.number}, {true, "Lua", 3})
    )lua");
}

// A mark that no call could read is refused where it is written: on a form that an earlier one with as many
// parameters hides, or on one that takes a value which only the usual way reads.
TEST(CallsNoScriptsTest, AMarkOnAFormWithoutAShortCutIsRefused) {
    Registry registry;
    // Whether declaring raises an error that holds `text`.
    const auto refused = [](const std::function<void()>& declare, std::string_view text) {
        try {
            declare();
        } catch (const Error& error) {
            return std::string_view(error.what()).find(text) != std::string_view::npos;
        }
        return false;
    };
    constexpr std::string_view kShortCut =
        "Test.Marked.Form: CallsNoScripts marks a form that is called by its short cut";
    auto marked = registry.Class<Ticket>("Test.Marked");
    EXPECT_TRUE(
        refused([&] { marked.Static("Form", [](float) {}).Static("Form", [](int) {}).CallsNoScripts(); }, kShortCut));
    EXPECT_TRUE(refused([&] { marked.Static("Form", [](const Value&) {}).CallsNoScripts(); }, kShortCut));
    EXPECT_FALSE(refused([&] { marked.Static("Form", [](float, float) {}).CallsNoScripts(); }, kShortCut));
    registry.Include(Bindings::Platform);
    auto probe = registry.Class<Probe, Component>("Test.MarkedProbe");
    EXPECT_TRUE(refused([&] { probe.ReadOnly("count", &Probe::count).SetterCallsNoScriptsWhile<&Probe::Unheard>(); },
                        "must follow a property that can be set"));
    EXPECT_TRUE(
        refused([&] { probe.Field("tint", &Probe::tint, kScripts).SetterCallsNoScriptsWhile<&Probe::Unheard>(); },
                "Test.MarkedProbe.tint: SetterCallsNoScriptsWhile marks a setter that takes"));
    EXPECT_FALSE(
        refused([&] { probe.Field("count", &Probe::count, kScripts).SetterCallsNoScriptsWhile<&Probe::Unheard>(); },
                "SetterCallsNoScriptsWhile"));
}

// Interpreted code, a function under jit.off or a loop that the JIT gave up on, calls the same Lua functions as
// compiled code does, and must not pay for them in garbage.
TEST_F(BindingTest, InterpretedCallsMakeNoGarbage) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local Probe = Test.Probe
        local function calls(count)
            local total = 0
            for i = 1, count do
                local sum, more = Probe.Sum(i, 1)
                probe:Poke(i)
                total = total + sum + probe:Mark("a", more) + probe.count
            end
            return total
        end
        jit.off(calls)
        equal(calls(10), 65 + 100)
        calls(1000)  -- The JIT compiles, once, what the interpreter calls often.
        collectgarbage("stop")
        local before = collectgarbage("count")
        calls(1000)
        local garbage = (collectgarbage("count") - before) * 1024
        collectgarbage("restart")
        equal(garbage, 0)
    )lua");
}

// The interpreter calls the __index of a class as a metamethod, where the JIT cannot finish a trace that starts in
// it. However often that happens, loops compiled later must still take in what they read and call.
TEST_F(BindingTest, InterpretedReadsLeaveLaterLoopsCompiled) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local function interpreted() for i = 1, 200000 do local count = probe.count end end
        jit.off(interpreted)
        interpreted()
        local function compiled()
            local total = 0
            for i = 1, 300 do total = total + probe.count + probe:Mark("", false) end
            return total
        end
        local stopped, aborted = traced(compiled)
        equal(aborted, {})
        assert(stopped[compiled])
    )lua");
}

// Properties that the C __index and __newindex met while the JIT was off are called through the FFI by the loops that
// it compiles once it is on again.
TEST_F(BindingTest, PropertiesMetWhileTheJitWasOffLeaveLaterLoopsCompiled) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        jit.off()
        for i = 1, 3 do probe.level = i + probe.count end
        jit.on()
        local function compiled()
            local total = 0
            for i = 1, 300 do
                probe.level = i
                total = total + probe.count
            end
            return total
        end
        -- The JIT may now and then give up a trace for reasons of its own, as where its counters of hot code meet
        -- another's: a loop that the binding keeps out of traces is given up at every try.
        local stopped, aborted, total
        for try = 1, 3 do
            jit.flush()
            stopped, aborted, total = traced(compiled)
            if #aborted == 0 then break end
        end
        equal({aborted, stopped[compiled], total, probe.level}, {{}, true, 300 * probe.count, 300})
    )lua");
}

// The JIT compiles a class's Lua __index and __newindex from their entry once the interpreter has called them often,
// here at once. Reads and sets that miss, fail, or meet a destroyed object or a value of the wrong kind give what the
// C functions give on every way, and a loop compiled later still takes its reads and sets in whole.
TEST_F(BindingTest, TheClassesFrontsCompiledFromTheirEntryFailAsTheCFunctionsDo) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        jit.opt.start("hotloop=1", "hotexit=1")
        local dead = Engine.SceneObject.New("Dead"):AddComponent(Test.Probe)
        dead.gameObject:Destroy()
        wait()
        local roads = {
            function() return probe.nothing end, function() probe.nothing = 1 end,
            function() return dead.count end, function() dead.level = 1 end,
            function() probe.count = "1" end, function() probe.level = -1 end, function() probe.level = true end,
            function() return probe[{}] end, function() return probe[1] end,
            function() probe.level = 2 return probe.level + probe.count end}
        local function outcomes(rounds)
            local out
            for _ = 1, rounds do
                out = {}
                for i, road in ipairs(roads) do out[i] = {pcall(road)} end
            end
            return out
        end
        sameOnEveryPath(outcomes)
        local function compiled()
            local total = 0
            for i = 1, 300 do
                probe.level = i
                total = total + probe.count + probe:Mark("", false)
            end
            return total
        end
        -- As in the test above, the JIT may give up a trace now and then for reasons of its own.
        local stopped, total
        for try = 1, 3 do
            jit.flush()
            stopped, _, total = traced(compiled)
            if stopped[compiled] then break end
        end
        equal({stopped[compiled], total, probe.level}, {true, 300 * (probe.count + probe:Mark("", false)), 300})
        jit.opt.start("hotloop=56", "hotexit=10")
    )lua");
}

// A member that the interpreter calls through pcall, a coroutine, a library's callback or a script's metamethod, with
// mistakes or errors, is still taken into loops compiled later, which give the same results and errors.
TEST_F(BindingTest, MembersCalledEverywhereLeaveLaterLoopsCompiled) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    Lua(R"lua(
        local Sum = Test.Probe.Sum
        local function everywhere()
            for i = 1, 300 do
                pcall(Sum, {}, 1)
                pcall(Sum, "x", 1)
                pcall(function() probe.level = -1 end)
                pcall(probe.Mark, probe, 1, 2)
                coroutine.wrap(Sum)(i, 1)
                table.sort({3, 1, 2}, function(a, b) return Sum(a, 0) < Sum(b, 0) end)
                string.gsub("ab", "%w", function() return Sum(1, 1) end)
                local proxy = setmetatable({}, {__index = function(_, k) return Sum(k, 1) end, __add = Sum})
                local _ = proxy[i], pcall(function() return proxy + 1 end)
            end
        end
        jit.off(everywhere)
        everywhere()
        local stopped = {}
        local function seen(what, _, func) if what == "stop" then stopped[func] = true end end
        jit.attach(seen, "trace")
        local function compiled()
            local total = 0
            for i = 1, 300 do
                probe.level = i
                total = total + Sum(i, 1) + probe.count + probe:Mark("", false)
            end
            return total
        end
        local total = compiled()
        jit.attach(seen)
        assert(stopped[compiled])
        equal({total, probe.level}, {45450 + 300 * (probe.count + probe:Mark("", false)), 300})
        fails("Test.Probe.level: a level is never below 0", function() for i = 1, 300 do probe.level = 150 - i end end)
    )lua");
}

// The interpreter goes from the Lua functions in front of a member on to its C function, until it has called them
// often enough for the JIT to compile the member's own function, which calls through the FFI; a trace that calls the
// member calls through the FFI too, and never stops at a C function. A script's own handler of trace events sees them
// all, and is detached as before.
TEST_F(BindingTest, InterpretedCodeCallsTheCFunctionsWhereTracesCallTheFfi) {
    if (!HasJit()) GTEST_SKIP() << "this Lua compiles no script code";
    constexpr std::string_view kAttachMistakes =
        R"lua({{n = 0}, {n = 1}, {1, n = 1}, {nil, "trace", n = 2}, {{}, "trace", n = 2}, {print, {}, n = 2}})lua";
    Lua(kDescribeMistakes);
    SetGlobal("attachMistakes", std::string(kAttachMistakes));
    SetGlobal("attachMistakesByTheLibrary", AsTheLibraryTellsIt("jit.attach", kAttachMistakes));
    Lua(R"lua(
        local Sum, Counted, CountedByCFunctions = Test.Probe.Sum, Test.Probe.Counted, Test.Probe.CountedByCFunctions
        local function interpreted(count) for i = 1, count do Counted(i) end end
        jit.off(interpreted)
        -- Counted by the member, as a hook would make every call go to the C function.
        local function count(calls)
            local before = CountedByCFunctions()
            interpreted(calls)
            return CountedByCFunctions() - before
        end
        equal(count(10), 10)
        interpreted(1000)
        equal(count(10), 0)

        local stops, events = {}, 0
        local function seen(what, _, func)
            events = events + 1
            if what == "stop" then stops[#stops + 1] = debug.getinfo(func).what end
        end
        -- A member's first read fills the caches through the C __index, which a trace may record should the JIT find
        -- the Lua __index hot as early as that; so does a property's first set.
        local _ = probe.Mark, probe.count
        jit.attach(seen, "trace")
        local function compiled()
            local total = 0
            for i = 1, 300 do total = total + Sum(i, 1) + probe:Mark("", false) + probe.count end
            return total
        end
        compiled()
        jit.attach(seen)
        assert(#stops > 0)
        for _, what in ipairs(stops) do equal(what, "Lua") end
        local counted = events
        local function later() local total = 0 for i = 1, 300 do total = total + Sum(i, 2) end return total end
        later()
        equal(events, counted)
        -- A mistake in attaching is told as the JIT's own function tells it.
        equal(describeMistakes(jit.attach, loadstring("return " .. attachMistakes)()), attachMistakesByTheLibrary)

        -- A setter that calls no scripts while nothing listens is set from compiled code without leaving the trace;
        -- once something listens, every set of a compiled loop still reaches it.
        probe.level = 0
        stops = {}
        jit.attach(seen, "trace")
        local function raise(count) for i = 1, count do probe.level = i end end
        raise(300)
        jit.attach(seen)
        equal(probe.level, 300)
        for _, what in ipairs(stops) do equal(what, "Lua") end
        local heard = {}
        probe.callback = function(level) heard[#heard + 1] = level end
        raise(300)
        equal({#heard, heard[300], probe.level}, {300, 300, 300})
    )lua");
}

TEST_F(BindingTest, ViewsAndEventsAreLive) {
    Lua(R"lua(
        probe.numbers = {4, 5}
        probe.numbers[3] = 6
        probe.scores.ann = 2
        local seen = {}
        for _, n in ipairs(probe.numbers) do seen[#seen + 1] = n end
        for name, n in pairs(probe.scores) do seen[name] = n end
        equal(seen, {4, 5, 6, ann = 2})
        fails("Test.Probe.numbers: index 5 is outside a list of 3", function() probe.numbers[5] = 1 end)
        fails("Test.Probe.changed: argument 1: expected function, got the number 5", probe.changed.Add, probe.changed, 5)
        fails("Engine.NativeEvent.Add: self: expected Engine.NativeEvent, got a Engine.View", probe.changed.Add,
              probe.numbers, print)

        local trace, receiver = {}, {}
        local function second(self, n) trace[#trace + 1] = self == receiver and -n end
        local function first(n)
            trace[#trace + 1] = n
            probe.changed:Remove(second, receiver)
        end
        probe.changed = probe.changed + first
        probe.changed:Add(second, receiver)
        probe.callback = function() probe.callback = nil; collectgarbage(); trace[#trace + 1] = "once" end
        probe:Raise(1)
        probe:Raise(2)
        equal(trace, {1, -1, "once", 2})
    )lua");
}

// A game may hang thousands of units' functions on a native event: eight times as many take about eight times as long
// to add, raise and remove, in any order, where each removal searched the list and closed its gap, and 40,000 took
// six seconds. The first of equal listeners goes first, and one removed during a raise is still called by it.
TEST_F(BindingTest, ManyListenersOfANativeEventAreAddedAndRemovedInATimeThatGrowsWithTheirNumber) {
    Lua(R"lua(
        function churn(count)
            local listeners, calls = {}, 0
            for i = 1, count do listeners[i] = function() calls = calls + 1 end end
            for i = 1, count do probe.changed:Add(listeners[i]) end
            for i = count, 1, -2 do probe.changed:Remove(listeners[i]) end
            probe:Raise(0)
            for i = 1, count, 2 do probe.changed:Remove(listeners[i]) end
            for i = 1, count do probe.changed:Add(listeners[i]) end
            for i = 1, count do probe.changed:Remove(listeners[i]) end
            probe:Raise(0)
            assert(calls == count / 2, calls)
        end)lua");
    const auto secondsFor = [&](int count) {
        SetGlobal("count", count);
        const double start = Testing::ThreadSeconds();
        Lua("churn(count)");
        return Testing::ThreadSeconds() - start;
    };
    secondsFor(3000);
    EXPECT_LT(secondsFor(24000), 16 * secondsFor(3000) + 0.05);

    Lua(R"lua(
        local trace, a, b = {}, {}, {}
        local function note(self, n) trace[#trace + 1] = (self == a and "a" or "b") .. n end
        local function removeB(n) probe.changed:Remove(note, b) end
        for _, receiver in ipairs {a, b, a, b} do probe.changed:Add(note, receiver) end
        probe.changed:Add(removeB)
        for _ = 1, 40 do probe.changed:Add(removeB) end
        probe.changed:Remove(note, a)
        probe:Raise(1)
        probe:Raise(2)
        probe.changed:Remove(note, a)
        probe:Raise(3)
        equal(trace, {"b1", "a1", "b1", "a2"})
    )lua");
}

TEST_F(BindingTest, ErrorsKeepTheirStackThroughNativeCode) {
    Lua("function inner() error('boom') end; function outer() Test.Probe.Run(function() inner() end) end");
    Guard([&] { Eval<ScriptFunction>("outer")(); });
    EXPECT_TRUE(TakeError("in function 'inner'"));
    EXPECT_THROW(Eval<ScriptTable>("setmetatable({}, {__index = inner})").Get("x"), ScriptError);
}

// An error that a script caught after it came up through native code is done with: a later one of the same text,
// raised elsewhere, is logged with its own stack.
TEST_F(BindingTest, AnErrorCaughtByAScriptLeavesItsStackToNoLaterOne) {
    Lua(R"lua(
        function fail() error("boom") end
        function caught() assert(not pcall(Test.Probe.Run, function() fail() end)) end
        function elsewhere() fail() end
        function later() elsewhere() end)lua");
    Eval<ScriptFunction>("caught")();
    Guard([&] { Eval<ScriptFunction>("later")(); });
    EXPECT_TRUE(TakeError("in function 'elsewhere'"));
}

TEST_F(BindingTest, ReferencesOutliveTheStateEvenWhenItClosesUnderThem) {
    const auto table = Eval<ScriptTable>("{}");
    const auto raise = Eval<ScriptFunction>("function() probe:Raise(1); collectgarbage(); return 5 end");
    std::jthread([dropped = Eval<ScriptTable>("{}")] {}).join();
    Eval<Probe*>("probe")->callback = [this](int) { state.reset(); };
    EXPECT_EQ(raise.Call<int>(), 5);
    EXPECT_FALSE(raise);
    EXPECT_TRUE(raise.Call().IsNil());
    EXPECT_TRUE(table.Get("x").IsNil());
}

TEST_F(BindingTest, AMethodIsCalledOnItsTableAndDroppedOnAnyThread) {
    Lua(R"lua(
        held = setmetatable({}, {__mode = "v"})
        function bump(self) self.calls = (self.calls or 0) + 1 end
        function fail() error("no update") end)lua");
    auto method = std::make_unique<ScriptMethod>(Eval<ScriptFunction>("bump"),
                                                 Eval<ScriptTable>("(function() held[1] = {} return held[1] end)()"));
    const ScriptMethod failing(Eval<ScriptFunction>("fail"), {});
    {
        ScriptMethod::Round round;
        for (int i = 0; i < 2; ++i) round.Call(method->GetTarget());
        round.Call(ScriptMethod().GetTarget());
        EXPECT_THROW(round.Call(failing.GetTarget()), ScriptError);
    }
    EXPECT_EQ(Eval<int>("held[1].calls"), 2);

    std::jthread([dropped = std::move(method)] {}).join();
    Lua("collectgarbage()");
    EXPECT_TRUE(Eval<bool>("held[1] == nil"));
}

TEST_F(BindingTest, ADerivedTransformTakesOverHandlesAndHierarchy) {
    Lua(R"lua(
        local old, child = go.transform, Engine.SceneObject.New("Child", go.transform)
        old.position = Engine.Vector3(1, 2, 3)
        assert(rawequal(go:AddComponent(Test.RoundTransform), old))
        wait()
        equal({old.radius, child.transform.parent, child.transform.position}, {2, old, Engine.Vector3(1, 2, 3)})
    )lua");
}

TEST_F(BindingTest, AReferenceByPathFindsWhatTheTreeFinds) {
    // The first "A" has no "B", so the path leads on to the second; a path that ends in "/" names the first.
    SceneObject& root = Read(R"({"children": [
        {"name": "A", "components": [{"type": "Test.Probe", "partner": {"object": "A/B"}}]},
        {"name": "A", "children": [{"name": "B", "components": [{"type": "Test.Probe", "partner": {"object": "A/"}}]}]}]})");
    const Probe* first = root.GetTransform().GetChild(0).GetSceneObject().GetComponent<Probe>();
    const Probe* inner = root.GetTransform().Find("A/B")->GetSceneObject().GetComponent<Probe>();
    EXPECT_EQ(first->partner.Get(), inner);
    EXPECT_EQ(inner->partner.Get(), first);
    DestroyImmediate(&root);
}

TEST_F(BindingTest, AReferenceByPathFindsWhatTheTreeFindsAmongSiblingsOfFewNames) {
    // A tree of three names, the empty one among them, in which each object refers to the path of a random one, some
    // with a "/" at the end: each reference is the object that a walk of the tree finds first.
    std::mt19937 random(7);
    std::vector<std::string> paths;
    const std::function<nlohmann::json(const std::string&, int)> tree = [&](const std::string& path, int depth) {
        nlohmann::json node = {{"components", {{{"type", "Test.Probe"}}}}, {"children", nlohmann::json::array()}};
        for (int i = 0, count = depth < 3 ? 1 + static_cast<int>(random() % 4) : 0; i < count; ++i) {
            const std::string name(random() % 3 == 0 ? 0 : 1, "AB"[random() % 2]);
            paths.push_back(path + name);
            node["children"].push_back(tree(path + name + "/", depth + 1));
            node["children"].back()["name"] = name;
        }
        return node;
    };
    nlohmann::json document = tree("", 0);
    const std::function<void(nlohmann::json&)> refer = [&](nlohmann::json& node) {
        const std::string& path = paths[random() % paths.size()];
        node["components"][0]["partner"] = {{"object", random() % 4 ? path : path + "/"}};
        for (nlohmann::json& child : node["children"]) refer(child);
    };
    refer(document);
    SceneObject& root = ReadTemplate(document, {});
    const std::function<void(Transform&, const nlohmann::json&)> check = [&](Transform& object,
                                                                             const nlohmann::json& node) {
        const std::string& path = node["components"][0]["partner"]["object"];
        EXPECT_EQ(object.GetSceneObject().GetComponent<Probe>()->partner.Get(),
                  root.GetTransform().Find(path)->GetSceneObject().GetComponent<Probe>())
            << path;
        for (int i = 0; i < object.ChildCount(); ++i) check(object.GetChild(i), node["children"][i]);
    };
    check(root.GetTransform(), document);
    DestroyImmediate(&root);
}

TEST_F(BindingTest, AReferenceByPathFindsWhatTheTreeFindsAfterASetterHasRenamedObjects) {
    // The root finds the second child "B"; then the first takes that name, which the third finds on it. Last, an
    // object refers to the name that it gave up.
    SceneObject& root = Read(R"({"components": [{"type": "Test.Probe", "partner": {"object": "B"}}], "children": [
        {"name": "A", "components": [{"type": "Test.Renamer", "name": "B"}, {"type": "Test.Probe"}]},
        {"name": "B", "components": [{"type": "Test.Probe"}]},
        {"name": "C", "components": [{"type": "Test.Probe", "partner": {"object": "B"}}]}]})");
    const auto probeAt = [&](int child) {
        return root.GetTransform().GetChild(child).GetSceneObject().GetComponent<Probe>();
    };
    EXPECT_EQ(root.GetComponent<Probe>()->partner.Get(), probeAt(1));
    EXPECT_EQ(probeAt(2)->partner.Get(), probeAt(0));
    DestroyImmediate(&root);

    EXPECT_THAT(
        [] {
            Read(R"({"children": [
        {"name": "A", "components": [{"type": "Test.Probe", "partner": {"object": "A"}}]},
        {"name": "B", "components": [{"type": "Test.Renamer", "name": "C"}, {"type": "Test.Probe", "partner": {"object": "B"}}]}]})");
        },
        testing::ThrowsMessage<Error>(testing::HasSubstr("there is no object 'B'")));
}

TEST_F(BindingTest, TemplatesAreReadAndClonedWithTheirReferences) {
    SceneObject& original = Read(R"({"name": "A", "layer": "UI", "components": [
        {"type": "Test.Probe", "mood": "Angry", "tint": "#ff0000", "mask": ["UI", 0], "partner": {"object": "B"},
         "route": [[{"object": "B"}, 2]], "scores": {"x": 1},
         "changed": [{"target": {"object": "B"}, "message": "Hear", "argument": "hi"}]}],
        "children": [{"name": "B", "components": [
            {"type": "Engine.Transform", "localPosition": [1, 2, 3]}, {"type": "Test.Probe", "enabled": false}]}]})");
    SetGlobal("original", original);
    Lua(R"lua(
        assert(not Engine.SceneObject.Find("A"))
        copy = Engine.Object.Instantiate(original):GetComponent(Test.Probe)
        equal({copy.name, copy.mood, copy.tint.r, copy.mask, copy.scores.x}, {"A(Clone)", 4, 1, 33, 1})
        equal(copy.partner.gameObject, Engine.SceneObject.Find("A(Clone)/B"))
        equal({copy.partner.enabled, copy.partner.transform.position.z}, {false, 3})
        copy:Raise(0)
        equal(copy.partner.heard, "hi")
    )lua");
    const Probe& copy = *Eval<Probe*>("copy");
    EXPECT_TRUE(copy.route.at(0).at == &copy.partner->GetTransform());
    EXPECT_TRUE(original.GetComponent<Probe>()->route.at(0).at->GetSceneObject().IsTemplate());
}

TEST_F(BindingTest, BadContentNamesTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "expected an object, found array"},
        {R"({"children": [{"size": 1}]})", "children[0].size: a scene object has no such field"},
        {R"({"components": [{"type": "Test.Nope"}]})", "components[0]: unknown class 'Test.Nope'"},
        {R"({"components": [{"type": "Test.Ticket"}]})",
         "components[0]: 'Test.Ticket' is not a component that can be added"},
        {R"({"components": [{"type": "Test.Probe", "heard": ""}]})",
         "components[0].heard: a Test.Probe has no such field"},
        {R"({"children": [{"components": [{"type": "Test.Probe", "route": [{"pause": "x"}]}]}]})",
         "children[0].components[0].route.0.pause: the value: expected number, got a string"},
        {R"({"components": [{"type": "Test.Probe", "partner": {"asset": "x"}}]})",
         "components[0].partner: there is no asset 'x'"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_FALSE(Guard([&] { Read(json); }));
        EXPECT_TRUE(TakeError(message)) << message;
    }
}

}  // namespace

}  // namespace Engine
