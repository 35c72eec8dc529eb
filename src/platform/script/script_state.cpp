/*
 * Wraps a LuaHost as a script state that loads and runs chunks, publishes registered classes and
 * finds globals. Open states stand in a Local list in order of construction, and Current takes the
 * last. References share the host, so closing it in the destructor makes them test false even if
 * they outlive the state.
 */
#include "platform/script/script_state.h"

#include "platform/binding/registry.h"
#include "platform/script/lua_binder.h"
#include "platform/text/strings.h"

namespace Engine {

using Detail::LuaHost;

namespace {

struct OpenStates {
    std::vector<ScriptState*> states;
};

// This Lua has no __pairs, so the two iterators learn of views here.
constexpr std::string_view kViewIteration = R"lua(
local type, getmetatable, contents = type, getmetatable, Engine.View.Contents
for _, name in ipairs{"pairs", "ipairs"} do
    local iterate = _G[name]
    _G[name] = function(value)
        if type(value) == "userdata" and getmetatable(value) == "Engine.View" then value = contents(value) end
        return iterate(value)
    end
end
)lua";

}  // namespace

ScriptState* ScriptState::Current() {
    const auto& states = Local<OpenStates>().states;
    return states.empty() ? nullptr : states.back();
}

std::string ScriptState::CallerStack() {
    lua_State* lua = Detail::NativeCall::caller;
    if (!lua) return {};
    // Level 0 would be the native function running now; level 1 starts at its caller.
    luaL_traceback(lua, lua, nullptr, 1);
    // Copied before the pop, after which Lua may collect the text.
    std::string stack = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    return stack;
}

ScriptState::ScriptState()
    : host_(std::make_shared<LuaHost>()), collect_(Globals().Get<ScriptFunction>("collectgarbage")) {
    // Comes after the members are set up, so a state whose set-up raises is never listed.
    Local<OpenStates>().states.push_back(this);
}

ScriptState::~ScriptState() {
    // Erased by value, since states need not close in reverse order.
    std::erase(Local<OpenStates>().states, this);
    host_->Close();
}

void ScriptState::Bind(const Registry& registry, Calls calls) {
    if (calls == Calls::Quickest) Detail::PrepareCompiledCalls(*host_);
    for (const ClassInfo& info : registry.Classes()) {
        if (info.access & kScripts) Detail::PublishClass(*host_, info);
    }
    // Runs after the classes are published, because the chunk reads Engine.View.Contents as it
    // starts.
    Run(kViewIteration, "views");
}

ScriptFunction ScriptState::Load(std::string_view chunk, std::string_view name) {
    const LuaHost::Scope scope(*host_);
    lua_State* lua = host_->Main();
    // The "@" tells Lua that the name is a file's, so errors begin like "ui/menu.lua:3:" instead
    // of quoting the source.
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), fmt::format("@{}", name).c_str()) != 0) {
        throw ScriptError(lua_tostring(lua, -1), {});
    }
    return FromValue<ScriptFunction>(host_->Read(lua, -1));
}

Value ScriptState::Run(std::string_view chunk, std::string_view name) {
    return Load(chunk, name).Call();
}

ScriptTable ScriptState::Globals() {
    // The globals have a pseudo-index, so nothing is pushed that a scope would have to remove.
    return FromValue<ScriptTable>(host_->Read(host_->Main(), LUA_GLOBALSINDEX));
}

ScriptTable ScriptState::NewTable() {
    const LuaHost::Scope scope(*host_);
    host_->Protect([&] { lua_newtable(host_->Main()); });
    return FromValue<ScriptTable>(host_->Read(host_->Main(), -1));
}

Value ScriptState::Find(std::string_view path) {
    Value found = ToValue(Globals());
    for (const auto& name : Strings::Split(path, '.')) {
        const auto* table = found.If<ScriptTable>();
        // Once a step is not a table, the value turns nil and stays so for the remaining names.
        found = table ? table->Get(name) : Value();
    }
    return found;
}

void ScriptState::CollectGarbage() {
    // From Lua, where a finaliser's error is caught.
    collect_();
}

void ScriptState::LimitMemory(std::optional<size_t> bytes) {
    host_->LimitMemory(bytes);
}

size_t ScriptState::BytesInUse() const {
    // Lua reports whole kilobytes and the remaining bytes apart: 3 and 100 make 3172.
    return static_cast<size_t>(lua_gc(host_->Main(), LUA_GCCOUNT, 0)) * 1024 + lua_gc(host_->Main(), LUA_GCCOUNTB, 0);
}

}  // namespace Engine
