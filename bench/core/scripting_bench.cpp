#include <optional>

#include <lua.hpp>

#include "allocations.h"
#include "core/bindings.h"
#include "measure.h"
#include "platform/binding/registry.h"
#include "platform/runtime/runtime.h"
#include "platform/script/lua_host.h"
#include "platform/script/script_state.h"

namespace {

using namespace Engine;

struct Client {
    Client() { state.Bind(Registry::Get()); }

    Runtime runtime{{}, Bindings::Core};
    ScriptState state;
};

/// The client's own Lua state, where the hand-written baselines run beside the members bound in it.
lua_State* LuaOf(Client& client) {
    return client.state.Host().Main();
}

/// The JIT off for the whole state, as on a platform without it.
void SwitchJitOff(Client& client) {
    client.state.Run("jit.off()", "setup");
}

/// Loops of a million calls, given the function or key and what it is called on. What is read is kept, so that
/// nothing is left out as unused.
constexpr const char* kSetLoop = R"lua(
    local set, transform = ...
    for i = 1, 1000000 do set(transform, i, 2, 3) end)lua";
constexpr const char* kGetLoop = R"lua(
    local get, transform = ...
    local x, y, z
    for i = 1, 1000000 do x, y, z = get(transform) end
    return x + y + z)lua";
constexpr const char* kReadLoop = R"lua(
    local object, key = ...
    local value
    for i = 1, 1000000 do value = object[key] end
    return value)lua";

/// The loop with the JIT off for it, as interpreted code and the loops that the JIT gives up on run.
std::string Interpreted(const char* loop) {
    return fmt::format("jit.off(true)\n{}", loop);
}

int SetByHand(lua_State* lua) {
    auto* position = static_cast<float*>(luaL_checkudata(lua, 1, "Transform"));
    for (int i = 0; i < 3; ++i) position[i] = static_cast<float>(luaL_checknumber(lua, i + 2));
    return 0;
}

/// The same, refusing a numeric string as the binding does, where luaL_checknumber takes "5" for 5.
int SetByHandRefusingText(lua_State* lua) {
    auto* position = static_cast<float*>(luaL_checkudata(lua, 1, "Transform"));
    for (int i = 0; i < 3; ++i) {
        if (lua_type(lua, i + 2) != LUA_TNUMBER) return luaL_typerror(lua, i + 2, "number");
        position[i] = static_cast<float>(lua_tonumber(lua, i + 2));
    }
    return 0;
}

int GetByHand(lua_State* lua) {
    const auto* position = static_cast<const float*>(luaL_checkudata(lua, 1, "Transform"));
    for (int i = 0; i < 3; ++i) lua_pushnumber(lua, position[i]);
    return 3;
}

/// Runs the loop with a hand-written function and a userdata of three floats.
void RunByHand(lua_State* lua, const char* loop, lua_CFunction function) {
    luaL_loadstring(lua, loop);
    lua_pushcfunction(lua, function);
    new (lua_newuserdata(lua, 3 * sizeof(float))) float[3]{1, 2, 3};
    luaL_newmetatable(lua, "Transform");
    lua_setmetatable(lua, -2);
    lua_call(lua, 2, 0);
}

/// A hand-written __index for a userdata of one float, which it gives whatever the key.
int IndexByHand(lua_State* lua) {
    lua_pushnumber(lua, *static_cast<const float*>(luaL_checkudata(lua, 1, "Lamp")));
    return 1;
}

/// Runs the read loop on such a userdata.
void RunReadingByHand(lua_State* lua, const char* loop) {
    luaL_loadstring(lua, loop);
    new (lua_newuserdata(lua, sizeof(float))) float{1};
    luaL_newmetatable(lua, "Lamp");
    lua_pushcfunction(lua, IndexByHand);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_pushliteral(lua, "intensity");
    lua_call(lua, 2, 0);
}

struct Measured {
    double timesByHand;  ///< The quickest of nine runs, against the quickest of nine by hand, run in turns with them.
    double garbage;      ///< The bytes of Lua garbage that one warm run leaves.
};

/// The loop through the binding against `byHand`, the same loop with hand-written functions. What the loop is given
/// is kept in a global, so that a collection leaves the same Lua values to be handed in again.
template <class ByHand, class... Args>
Measured ThroughTheBinding(Client& client, const char* loop, ByHand&& byHand, const Args&... args) {
    const ScriptFunction function = client.state.Load(loop, "loop");
    client.state.Globals().Set("given", Value::List{ToValue(args)...});
    const auto [seconds, secondsByHand] = Bench::SecondsInTurns([&] { function(args...); }, byHand);
    client.state.CollectGarbage();
    client.state.Run("collectgarbage('stop')", "setup");
    function(args...);  // A collection may have taken the traces, which this one makes again.
    const auto bytesBefore = static_cast<double>(client.state.BytesInUse());
    function(args...);
    const double garbage = static_cast<double>(client.state.BytesInUse()) - bytesBefore;
    client.state.Run("collectgarbage('restart')", "setup");
    return {seconds / secondsByHand, garbage};
}

/// A figure against its target, or as it is where it has none.
void Report(benchmark::State& bench, const std::string& what, double measured, std::optional<double> limit) {
    if (limit) return Bench::ReportAtMost(bench, what, measured, *limit);
    bench.counters[what] = measured;
}

/// A million calls of a method of Framework.TransformUtil, against the same loop with a hand-written C function.
void TransformUtilFromLua(benchmark::State& bench, const char* method, const char* loop, lua_CFunction byHand,
                          std::optional<double> limit, bool jitOff = false) {
    Client client;
    if (jitOff) SwitchJitOff(client);
    const Value function = client.state.Run(fmt::format("return Framework.TransformUtil.{}", method), "setup");
    const Value transform = client.state.Run("return Engine.SceneObject.New('Mover').transform", "setup");
    for (auto _ : bench) {
        const auto runByHand = [&] { RunByHand(LuaOf(client), loop, byHand); };
        const Measured bound = ThroughTheBinding(client, loop, runByHand, function, transform);
        Bench::ReportAtMost(bench, "garbage bytes", bound.garbage, 0);
        Report(bench, "times by hand", bound.timesByHand, limit);
    }
}

void SetLocalPosFromLua(benchmark::State& bench) {
    TransformUtilFromLua(bench, "SetLocalPos", kSetLoop, SetByHand, 0.5);
}
BENCHMARK(SetLocalPosFromLua)->Iterations(1);

void SetLocalPosFromInterpretedLua(benchmark::State& bench) {
    TransformUtilFromLua(bench, "SetLocalPos", Interpreted(kSetLoop).c_str(), SetByHand, 1.5);
}
BENCHMARK(SetLocalPosFromInterpretedLua)->Iterations(1);

/// What the type checks that refuse a numeric string cost by hand, apart from the binding.
double RefusingTextByHand() {
    Client client;
    SwitchJitOff(client);
    const auto runByHand = [&](lua_CFunction function) { RunByHand(LuaOf(client), kSetLoop, function); };
    const auto [refusing, taking] =
        Bench::SecondsInTurns([&] { runByHand(SetByHandRefusingText); }, [&] { runByHand(SetByHand); });
    return refusing / taking;
}

/// A function that the script took while the JIT was on and kept, called once the JIT is off.
double KeptFromBeforeTheSwitch() {
    Client client;
    const Value kept = client.state.Run("return Framework.TransformUtil.SetLocalPos", "setup");
    SwitchJitOff(client);
    const Value transform = client.state.Run("return Engine.SceneObject.New('Mover').transform", "setup");
    const auto runByHand = [&] { RunByHand(LuaOf(client), kSetLoop, SetByHand); };
    return ThroughTheBinding(client, kSetLoop, runByHand, kept, transform).timesByHand;
}

void SetLocalPosWithoutJit(benchmark::State& bench) {
    TransformUtilFromLua(bench, "SetLocalPos", kSetLoop, SetByHand, 1.2, true);
    bench.counters["refusing text by hand, times by hand"] = RefusingTextByHand();
    bench.counters["kept from before the switch, times by hand"] = KeptFromBeforeTheSwitch();
}
BENCHMARK(SetLocalPosWithoutJit)->Iterations(1);

void GetLocalPosFromLua(benchmark::State& bench) {
    TransformUtilFromLua(bench, "GetLocalPos", kGetLoop, GetByHand, 0.5);
}
BENCHMARK(GetLocalPosFromLua)->Iterations(1);

void GetLocalPosFromInterpretedLua(benchmark::State& bench) {
    TransformUtilFromLua(bench, "GetLocalPos", Interpreted(kGetLoop).c_str(), GetByHand, 1.5);
}
BENCHMARK(GetLocalPosFromInterpretedLua)->Iterations(1);

void GetLocalPosWithoutJit(benchmark::State& bench) {
    TransformUtilFromLua(bench, "GetLocalPos", kGetLoop, GetByHand, 1.2, true);
}
BENCHMARK(GetLocalPosWithoutJit)->Iterations(1);

// A float field of a component, `light.intensity`, against a hand-written __index that gives one float, each read in
// the same kind of loop.
void NumberPropertyFromLua(benchmark::State& bench, const char* readLoop, std::optional<double> limit,
                           bool jitOff = false) {
    Client client;
    if (jitOff) SwitchJitOff(client);
    const Value light = client.state.Run("return Engine.SceneObject.New('Lamp'):AddComponent(Engine.Light)", "setup");
    for (auto _ : bench) {
        const auto runByHand = [&] { RunReadingByHand(LuaOf(client), readLoop); };
        const Measured read = ThroughTheBinding(client, readLoop, runByHand, light, "intensity");
        Bench::ReportAtMost(bench, "garbage bytes", read.garbage, 0);
        Report(bench, "times an __index by hand", read.timesByHand, limit);
    }
}

void NumberPropertyFromLua(benchmark::State& bench) {
    NumberPropertyFromLua(bench, kReadLoop, 0.5);
}
BENCHMARK(NumberPropertyFromLua)->Iterations(1);

void NumberPropertyFromInterpretedLua(benchmark::State& bench) {
    NumberPropertyFromLua(bench, Interpreted(kReadLoop).c_str(), 1.5);
}
BENCHMARK(NumberPropertyFromInterpretedLua)->Iterations(1);

void NumberPropertyWithoutJit(benchmark::State& bench) {
    NumberPropertyFromLua(bench, kReadLoop, 1.1, true);
}
BENCHMARK(NumberPropertyWithoutJit)->Iterations(1);

/// A hand-written __index of a userdata of three floats, which gives for any key a new userdata of three floats with a
/// metatable of its own, as a record is.
int RecordByHand(lua_State* lua) {
    const auto* position = static_cast<const float*>(luaL_checkudata(lua, 1, "Transform"));
    new (lua_newuserdata(lua, 3 * sizeof(float))) float[3]{position[0], position[1], position[2]};
    luaL_getmetatable(lua, "Vector3");
    lua_setmetatable(lua, -2);
    return 1;
}

/// Readies the metatables of RecordByHand's userdata.
void PrepareRecordsByHand(lua_State* lua) {
    luaL_newmetatable(lua, "Vector3");
    luaL_newmetatable(lua, "Transform");
    lua_pushcfunction(lua, RecordByHand);
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 2);
}

/// Runs the read loop with RecordByHand.
void RunReadingRecordsByHand(lua_State* lua, const char* readLoop) {
    luaL_loadstring(lua, readLoop);
    new (lua_newuserdata(lua, 3 * sizeof(float))) float[3]{1, 2, 3};
    luaL_getmetatable(lua, "Transform");
    lua_setmetatable(lua, -2);
    lua_pushliteral(lua, "localPosition");
    lua_call(lua, 2, 0);
}

/// The bytes of Lua garbage that one run of RunReadingRecordsByHand leaves.
double GarbageReadingRecordsByHand(lua_State* lua, const char* readLoop) {
    lua_gc(lua, LUA_GCCOLLECT, 0);
    lua_gc(lua, LUA_GCSTOP, 0);
    const int before = lua_gc(lua, LUA_GCCOUNT, 0) * 1024 + lua_gc(lua, LUA_GCCOUNTB, 0);
    RunReadingRecordsByHand(lua, readLoop);
    const int garbage = lua_gc(lua, LUA_GCCOUNT, 0) * 1024 + lua_gc(lua, LUA_GCCOUNTB, 0) - before;
    lua_gc(lua, LUA_GCRESTART, 0);
    return garbage;
}

// `transform.localPosition` is a Vector3: a value, which each read makes anew. It is set against a hand-written
// __index that makes the same record as a userdata, and its garbage against that one's.
void VectorPropertyFromLua(benchmark::State& bench, const char* readLoop, bool jitOff = false) {
    Client client;
    if (jitOff) SwitchJitOff(client);
    const Value transform = client.state.Run("return Engine.SceneObject.New('Mover').transform", "setup");
    for (auto _ : bench) {
        lua_State* lua = LuaOf(client);
        PrepareRecordsByHand(lua);
        const auto runByHand = [&] { RunReadingRecordsByHand(lua, readLoop); };
        const Measured read = ThroughTheBinding(client, readLoop, runByHand, transform, "localPosition");
        const double garbageByHand = GarbageReadingRecordsByHand(lua, readLoop);
        Bench::ReportAtMost(bench, "garbage bytes a read", read.garbage / 1e6, garbageByHand / 1e6);
        Bench::ReportAtMost(bench, "times an __index by hand", read.timesByHand, 1.5);
    }
}

void VectorPropertyFromLua(benchmark::State& bench) {
    VectorPropertyFromLua(bench, kReadLoop);
}
BENCHMARK(VectorPropertyFromLua)->Iterations(1);

void VectorPropertyFromInterpretedLua(benchmark::State& bench) {
    VectorPropertyFromLua(bench, Interpreted(kReadLoop).c_str());
}
BENCHMARK(VectorPropertyFromInterpretedLua)->Iterations(1);

void VectorPropertyWithoutJit(benchmark::State& bench) {
    VectorPropertyFromLua(bench, kReadLoop, true);
}
BENCHMARK(VectorPropertyWithoutJit)->Iterations(1);

constexpr int kFrames = 100;
constexpr std::string_view kMover = R"lua(
    Mover = {__cname = "Mover"}
    Mover.__index = Mover
    function Mover.New() return setmetatable({count = 0}, Mover) end
    function Mover:Update() self.count = self.count + 1 end
    -- A second class, for objects that host two tables.
    Follower = setmetatable({__cname = "Follower"}, {__index = Mover})
    Follower.__index = Follower
    function Follower.New() return setmetatable({count = 0}, Follower) end
    hostedClasses = {Mover, Follower})lua";

/// The registry references of each hosted table's "Update" and of the table.
std::vector<std::pair<int, int>> HostedTables(lua_State* lua) {
    luaL_loadstring(lua, R"lua(
        local hosted = {}
        for _, object in ipairs(actors) do
            for _, class in ipairs(hostedClasses) do
                local instance = Framework.LuaComponentContainer.Get(object, class)
                if instance then hosted[#hosted + 1] = {instance.Update, instance} end
            end
        end
        return hosted)lua");
    lua_call(lua, 0, 1);
    std::vector<std::pair<int, int>> calls;
    for (int i = 1; lua_rawgeti(lua, -1, i), !lua_isnil(lua, -1); ++i) {
        lua_rawgeti(lua, -1, 1);
        const int function = luaL_ref(lua, LUA_REGISTRYINDEX);
        lua_rawgeti(lua, -1, 2);
        calls.emplace_back(function, luaL_ref(lua, LUA_REGISTRYINDEX));
        lua_pop(lua, 1);
    }
    lua_pop(lua, 2);
    return calls;
}

/// The handler is pushed once for all calls.
void UpdateByHand(lua_State* lua, const std::vector<std::pair<int, int>>& calls, int errorHandler) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, errorHandler);
    const int handler = lua_gettop(lua);
    for (const auto& [function, table] : calls) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, function);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, table);
        if (lua_pcall(lua, 1, 0, handler) != 0) std::abort();
    }
    lua_pop(lua, 1);
}

// The frames are timed on 1,000 hosted tables, `tablesPerObject` on each object, with their containers disabled and
// enabled, in turns with the calls made by hand, so that all three meet the same load. Only the difference, what the
// containers add to a frame, is set against the calls made by hand; the rest of the frame loop is not theirs. The calls
// by hand are made in the client's own state, on the same tables, with a traceback handler: a bare loop of lua_pcall.
void HostedUpdates(benchmark::State& bench, int tablesPerObject) {
    Client client;
    client.state.Run(kMover, "mover");
    client.state.Run(fmt::format(R"lua(
        actors = {{}}
        for i = 1, 1000 / {0} do
            actors[i] = Engine.SceneObject.New("Actor")
            for k = 1, {0} do Framework.LuaComponentContainer.Add(actors[i], hostedClasses[k]) end
        end)lua",
                                 tablesPerObject),
                     "setup");
    const ScriptFunction enable = client.state.Load(R"lua(
        local enabled = ...
        for _, object in ipairs(actors) do object:GetComponent(Framework.LuaComponentContainer).enabled = enabled end)lua",
                                                    "enable");
    const auto runFrames = [&] {
        for (int i = 0; i < kFrames; ++i) client.runtime.RunFrame(0.001f);
    };

    lua_State* lua = client.state.Host().Main();
    const auto calls = HostedTables(lua);
    luaL_loadstring(lua, "return debug.traceback(...)");
    const int errorHandler = luaL_ref(lua, LUA_REGISTRYINDEX);
    const auto runByHand = [&] {
        for (int i = 0; i < kFrames; ++i) UpdateByHand(lua, calls, errorHandler);
    };

    for (auto _ : bench) {
        double bareFrames = std::numeric_limits<double>::infinity(), withContainers = bareFrames, byHand = bareFrames;
        for (int round = 0; round < 9; ++round) {
            enable(false);
            bareFrames = std::min(bareFrames, Bench::Seconds(runFrames, 1));
            enable(true);
            withContainers = std::min(withContainers, Bench::Seconds(runFrames, 1));
            byHand = std::min(byHand, Bench::Seconds(runByHand, 1));
        }
        Bench::ReportAtMost(bench, "times by hand", (withContainers - bareFrames) / byHand, 1.3);
        Bench::ReportAtMost(bench, "allocations", Bench::Allocations(runFrames), 0);
        client.state.Run("collectgarbage('stop')", "setup");
        const auto bytesBefore = static_cast<double>(client.state.BytesInUse());
        runFrames();
        Bench::ReportAtMost(bench, "garbage bytes", static_cast<double>(client.state.BytesInUse()) - bytesBefore, 0);
        client.state.Run("collectgarbage('restart')", "setup");
    }
}

void ThousandContainers(benchmark::State& bench) {
    HostedUpdates(bench, 1);
}
BENCHMARK(ThousandContainers)->Iterations(1);

/// The same 1,000 tables in 500 containers, whose Updates watch for changes between their calls.
void FiveHundredContainersOfTwo(benchmark::State& bench) {
    HostedUpdates(bench, 2);
}
BENCHMARK(FiveHundredContainersOfTwo)->Iterations(1);

}  // namespace
