#pragma once

#include <memory>
#include <span>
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
    /// Whether its whole keys from 1 up have no gap, so that Sequence holds every one of them.
    bool IsSequence() const;
};

/// A function with the table that it is called on, called again and again as a component's Update is each frame. Its
/// state keeps all of these side by side in one Lua table, and a round of calls uses the state once: a call looks
/// nothing up and costs what a bare protected call does. It may be dropped on any thread.
class ScriptMethod {
public:
    ScriptMethod() = default;
    /// Empty when the function is.
    ScriptMethod(const ScriptFunction& function, const ScriptTable& self);
    ScriptMethod(ScriptMethod&& other) noexcept;
    ScriptMethod& operator=(ScriptMethod&& other) noexcept;
    ~ScriptMethod();

    /// What a round needs to call the method, to be kept where the caller reads it: it is good until the method is
    /// dropped or replaced.
    struct Target {
        Detail::LuaHost* host = nullptr;
        int slot = 0;
    };
    Target GetTarget() const { return {host_.get(), slot_}; }

    class SharedRound;

    /// Calls methods in turn. Nothing of a method is read once its call has begun: the call may drop it.
    class Round {
    public:
        Round() = default;
        /// Inline, so that a round that never began costs nothing.
        ~Round() {
            if (host_) End();
        }
        Round(const Round&) = delete;
        Round& operator=(const Round&) = delete;

        /// Raises a ScriptError when the method does. An empty method does nothing, and so does every method once its
        /// state has closed.
        void Call(Target method);
        /// Calls the methods in turn until one of them has changed `watched`, and gives the number called; raises as
        /// Call does. Whatever drops or moves the methods not yet called must change `watched`.
        size_t CallEach(std::span<const Target> methods, const unsigned& watched);

        /// The round that a SharedRound holds open, or null.
        static Round* Shared() { return shared; }

    private:
        friend class SharedRound;

        /// Apart from Call, so that a call in the round's own state is made in a few instructions.
        [[gnu::cold]] void CallElsewhere(Target method);
        /// Calls the method in the round's slot, whose state is open.
        void CallHere(int slot);
        void Begin(Detail::LuaHost& host);
        void End();

        static inline thread_local Round* shared = nullptr;

        Detail::LuaHost* host_ = nullptr;
        int base_ = 0, handler_ = 0, methods_ = 0;
    };

    /// Holds one round open for whoever calls methods while it stands, as the frame does for the Updates of all
    /// hosted tables, so that they enter the state once between them, however many hosts they are spread over.
    class SharedRound {
    public:
        SharedRound() : outer_(std::exchange(Round::shared, &round_)) {}
        ~SharedRound() { Round::shared = outer_; }
        SharedRound(const SharedRound&) = delete;
        SharedRound& operator=(const SharedRound&) = delete;

    private:
        Round round_;
        Round* outer_;
    };

private:
    std::shared_ptr<Detail::LuaHost> host_;
    int slot_ = 0;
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
