#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Counted references to Lua values. They can be copied and dropped on any thread, but used only on the main thread.
// The templates are defined in platform/binding/convert.h: include that to call a function or read a typed field.
namespace Engine {

class Value;

namespace Detail {
struct ScriptAnchor;
class LuaHost;
}  // namespace Detail

/// Keeps any Lua value alive. It tests false when it is empty (nil), and once its state has been closed.
class ScriptRef {
public:
    ScriptRef() = default;
    explicit ScriptRef(std::shared_ptr<const Detail::ScriptAnchor> anchor) : anchor_(std::move(anchor)) {}

    explicit operator bool() const;
    /// The same for all references to one Lua value; null when empty.
    const void* Identity() const;
    bool operator==(const ScriptRef& other) const { return Identity() == other.Identity(); }

    const Detail::ScriptAnchor* Anchor() const { return anchor_.get(); }

private:
    std::shared_ptr<const Detail::ScriptAnchor> anchor_;
};

/// Calls are protected: a Lua error comes back as a ScriptError. Calling a function that tests false does nothing.
/// A call may drop or replace the very reference through which it was made.
class ScriptFunction : public ScriptRef {
public:
    using ScriptRef::ScriptRef;

    template <class... Args>
    void operator()(const Args&... args) const;

    /// The first result, which must fit Result; a function that tests false counts as returning nil.
    template <class Result = Value, class... Args>
    Result Call(const Args&... args) const;

    std::vector<Value> CallForAllResults(const std::vector<Value>& args) const;
};

/// Reads and writes follow metatables and are protected. Using an empty table raises; once the state is closed,
/// reads give nil and writes do nothing.
class ScriptTable : public ScriptRef {
public:
    using ScriptRef::ScriptRef;

    /// The field, which must fit T. Use std::optional<T> for one that may be absent.
    template <class T = Value>
    T Get(std::string_view key) const;
    template <class T>
    void Set(std::string_view key, const T& value) const;

    /// Empty when the field holds anything else.
    ScriptFunction FindFunction(std::string_view key) const;
    ScriptTable FindTable(std::string_view key) const;

    Value At(const Value& key) const;
    void Put(const Value& key, const Value& value) const;

    /// The raw contents: the sequence from 1, and all pairs.
    std::vector<Value> Sequence() const;
    std::vector<std::pair<Value, Value>> Pairs() const;
};

/// A function called again and again with a table as its one argument, as a component's Update is each frame. The
/// call looks nothing up: it costs what a bare protected call does. It does nothing when the function is empty or
/// its state is closed, and may drop or replace the very object through which it was made.
class ScriptMethod {
public:
    ScriptMethod() = default;
    ScriptMethod(ScriptFunction function, ScriptTable self);

    void operator()() const;

private:
    // What each call reads comes first, in one cache line.
    Detail::LuaHost* host_ = nullptr;
    int functionReference_ = 0;
    int selfReference_ = 0;
    ScriptFunction function_;
    ScriptTable self_;
};

/// A function with an optional receiver table, which is passed first when it is set.
struct ScriptHandler {
    ScriptFunction function;
    ScriptTable receiver;

    template <class... Args>
    void operator()(const Args&... args) const;

    explicit operator bool() const { return static_cast<bool>(function); }
    bool operator==(const ScriptHandler&) const = default;
};

namespace Detail {

class LuaHost;

/// One protected call, whose arguments go straight onto the Lua stack.
class ScriptCall {
public:
    /// The function must test true.
    explicit ScriptCall(const ScriptFunction& function);
    ~ScriptCall();
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    void PushNumber(double number);
    void PushText(std::string_view text);
    void PushReference(const ScriptRef& reference);
    void PushValue(const Value& value);

    void Run();
    std::vector<Value> RunForResults();

private:
    LuaHost& host_;
    int base_;
};

}  // namespace Detail

}  // namespace Engine
