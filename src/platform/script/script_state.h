#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/binding/convert.h"

namespace Engine {

class Registry;

/// A Lua state with the standard libraries open. Main thread only. Every call into it is protected: a Lua error
/// comes back as a ScriptError.
class ScriptState {
public:
    /// The youngest state that is open, or null.
    static ScriptState* Current();
    /// The Lua stack of the script whose call into native code is running now, from its caller up; empty when native
    /// code runs on its own.
    static std::string CallerStack();

    ScriptState();
    /// Closes the state: its references test false from now on. When a script is running at that moment, the memory
    /// is freed once it has returned.
    ~ScriptState();
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    /// How scripts reach native members: the quickest way that this state has, or through the C functions alone, as
    /// a state without the JIT does (and as the benchmarks measure the quickest way against).
    enum class Calls { Quickest, CFunctionsOnly };

    /// Gives the scripts the registry's classes, each under its namespace.
    void Bind(const Registry& registry, Calls calls = Calls::Quickest);

    /// Compiles source text or loads a precompiled chunk. `name` is what error messages call it.
    ScriptFunction Load(std::string_view chunk, std::string_view name);
    /// Loads and runs a chunk; gives its first result.
    Value Run(std::string_view chunk, std::string_view name);

    ScriptTable Globals();
    ScriptTable NewTable();
    /// The global at a dotted path such as "Velk.Main"; nil when any step is missing.
    Value Find(std::string_view path);

    void CollectGarbage();
    size_t BytesInUse() const;
    /// Lets the state allocate no more than `bytes` beyond what it holds now, or without a bound again for nullopt:
    /// how a lack of memory is met on purpose.
    void LimitMemory(std::optional<size_t> bytes);

    /// For native modules, which live in this folder (see lua_host.h).
    Detail::LuaHost& Host() { return *host_; }

private:
    std::shared_ptr<Detail::LuaHost> host_;
    /// The standard collectgarbage, which a game may drop or replace as a global.
    ScriptFunction collect_;
};

}  // namespace Engine
