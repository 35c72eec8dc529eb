#include <lua.hpp>

#include "allocations.h"
#include "core/bindings.h"
#include "measure.h"
#include "platform/binding/registry.h"
#include "platform/runtime/runtime.h"
#include "platform/script/script_state.h"

namespace {

using namespace Engine;

struct Client {
    Client() { state.Bind(Registry::Get()); }

    Runtime runtime{{}, Bindings::Core};
    ScriptState state;
};

/// A bare Lua state for the hand-written baselines.
struct BareLua : std::unique_ptr<lua_State, void (*)(lua_State*)> {
    BareLua() : unique_ptr(luaL_newstate(), lua_close) { luaL_openlibs(get()); }
};

constexpr const char* kMoveLoop = R"lua(
    local set, transform = ...
    for i = 1, 1000000 do set(transform, i, 2, 3) end)lua";

int SetByHand(lua_State* lua) {
    auto* position = static_cast<float*>(luaL_checkudata(lua, 1, "Transform"));
    for (int i = 0; i < 3; ++i) position[i] = static_cast<float>(luaL_checknumber(lua, i + 2));
    return 0;
}

void MoveByHand(lua_State* lua) {
    luaL_loadstring(lua, kMoveLoop);
    lua_pushcfunction(lua, SetByHand);
    lua_newuserdata(lua, 3 * sizeof(float));
    luaL_newmetatable(lua, "Transform");
    lua_setmetatable(lua, -2);
    lua_call(lua, 2, 0);
}

void SetLocalPosFromLua(benchmark::State& bench) {
    Client client;
    const BareLua bare;
    const ScriptFunction loop = client.state.Load(kMoveLoop, "loop");
    const Value set = client.state.Run("return Framework.TransformUtil.SetLocalPos", "setup");
    const Value transform =
        client.state.Run("collectgarbage('stop') return Engine.SceneObject.New('Mover').transform", "setup");
    for (auto _ : bench) {
        const double bound = Bench::Seconds([&] { loop(set, transform); });
        const size_t bytesBefore = client.state.BytesInUse();
        loop(set, transform);
        Bench::ReportAtMost(bench, "garbage bytes", static_cast<double>(client.state.BytesInUse()) - bytesBefore, 0);
        Bench::ReportAtMost(bench, "times by hand", bound / Bench::Seconds([&] { MoveByHand(bare.get()); }), 1.5);
    }
}
BENCHMARK(SetLocalPosFromLua)->Iterations(1);

constexpr int kFrames = 100;
constexpr int kTables = 3000;
constexpr std::string_view kClasses = R"lua(
    classes = {}
    for i = 1, 3 do
        local Class = {__cname = "Class" .. i}
        Class.__index = Class
        function Class.New() return setmetatable({count = 0}, Class) end
        function Class:Update() self.count = self.count + 1 end
        classes[i] = Class
    end)lua";

/// The registry references of each table's "Update" and of the table.
std::vector<std::pair<int, int>> MakeTablesByHand(lua_State* lua) {
    luaL_loadbuffer(lua, kClasses.data(), kClasses.size(), "classes");
    lua_call(lua, 0, 0);
    std::vector<std::pair<int, int>> calls;
    for (int i = 0; i < kTables; ++i) {
        luaL_loadstring(lua, "local instance = classes[... % 3 + 1].New() return instance, instance.Update");
        lua_pushinteger(lua, i);
        lua_call(lua, 1, 2);
        const int function = luaL_ref(lua, LUA_REGISTRYINDEX);
        calls.emplace_back(function, luaL_ref(lua, LUA_REGISTRYINDEX));
    }
    return calls;
}

void UpdateByHand(lua_State* lua, const std::vector<std::pair<int, int>>& calls, int errorHandler) {
    for (const auto& [function, table] : calls) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, errorHandler);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, function);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, table);
        if (lua_pcall(lua, 1, 0, -3) != 0) std::abort();
        lua_pop(lua, 1);
    }
}

// The frames are timed twice, on the same 1,000 objects: first bare, then with their containers. Only the difference,
// what the containers add to a frame, is set against the calls made by hand; the rest of the frame loop is not theirs.
void ThousandContainers(benchmark::State& bench) {
    Client client;
    client.state.Run(kClasses, "classes");
    client.state.Run(R"lua(
        actors = {}
        for i = 1, 1000 do actors[i] = Engine.SceneObject.New("Actor") end)lua",
                     "setup");
    const auto runFrames = [&] {
        for (int i = 0; i < kFrames; ++i) client.runtime.RunFrame(0.001f);
    };
    runFrames();
    const double bareFrames = Bench::Seconds(runFrames);
    client.state.Run(R"lua(
        for _, object in ipairs(actors) do
            for _, Class in ipairs(classes) do Framework.LuaComponentContainer.Add(object, Class) end
        end)lua",
                     "setup");

    const BareLua bare;
    const auto calls = MakeTablesByHand(bare.get());
    luaL_loadstring(bare.get(), "return debug.traceback(...)");
    const int errorHandler = luaL_ref(bare.get(), LUA_REGISTRYINDEX);
    const auto runByHand = [&] {
        for (int i = 0; i < kFrames; ++i) UpdateByHand(bare.get(), calls, errorHandler);
    };

    for (auto _ : bench) {
        const double containers = Bench::Seconds(runFrames) - bareFrames;
        Bench::ReportAtMost(bench, "times by hand", containers / Bench::Seconds(runByHand), 1.5);
        Bench::ReportAtMost(bench, "allocations", Bench::Allocations(runFrames), 0);
    }
}
BENCHMARK(ThousandContainers)->Iterations(1);

}  // namespace
