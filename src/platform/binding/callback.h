#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "platform/binding/convert.h"

namespace Engine {

/// A native or script callback that can be compared, and that stays alive during its own call. Calling an empty one
/// does nothing. As a parameter or field of a bound class it takes a Lua function or nil.
///
/// Two callbacks are equal when they call the same method of the same object, the same script function with the same
/// receiver, or are copies of one made from a lambda.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    requires(!std::is_same_v<Function, Callback> && !std::is_same_v<Function, ScriptFunction> &&
             !std::is_same_v<Function, ScriptHandler>) Callback(Function function)
        : body_(std::make_shared<Body>(Body{std::move(function)})), target_(body_.get()) {}

    /// Does nothing once an Object is destroyed or a Shared is gone. Any other target must outlive the callback.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* target, Method method)
        : Callback(Bind(target, method)) {
        target_ = target;
        if constexpr (std::derived_from<T, Object>) target_ = Handle<T>(target).Identity();
        std::memcpy(method_.data(), &method, sizeof method);
    }

    Callback(const ScriptFunction& function) : Callback(ScriptHandler{function}) {}
    Callback(const ScriptHandler& handler) {
        if (!handler) return;
        body_ = std::make_shared<Body>(Body{[handler](Args... args) { handler(args...); }, handler.function});
        target_ = handler.receiver.Identity();
        method_[0] = reinterpret_cast<uintptr_t>(handler.function.Identity());
    }

    void operator()(Args... args) const {
        if (const auto body = body_) body->call(args...);
    }

    explicit operator bool() const { return body_ != nullptr; }
    bool operator==(const Callback& other) const { return target_ == other.target_ && method_ == other.method_; }

    /// Empty for a native callback.
    ScriptFunction Script() const { return body_ ? body_->script : ScriptFunction(); }

private:
    struct Body {
        std::function<void(Args...)> call;
        ScriptFunction script;
    };

    template <class T, class Method>
    static auto Bind(T* target, Method method) {
        if constexpr (std::derived_from<T, Object>) {
            return [handle = Handle<T>(target), method](Args... args) {
                if (handle) (handle.Get()->*method)(args...);
            };
        } else if constexpr (std::derived_from<T, Shared>) {
            // A target still in its constructor has no owner yet to be watched through.
            return [target, method, owner = target->weak_from_this(),
                    watched = !target->weak_from_this().expired()](Args... args) {
                if (const auto alive = owner.lock(); alive || !watched) (target->*method)(args...);
            };
        } else {
            return [target, method](Args... args) { (target->*method)(args...); };
        }
    }

    std::shared_ptr<const Body> body_;
    const void* target_ = nullptr;
    std::array<uintptr_t, 2> method_{};
};

template <class... Args>
struct Convert<Callback<Args...>> {
    static constexpr TypeInfo type = Convert<ScriptFunction>::type;
    static Callback<Args...> From(const Value& value) { return Convert<ScriptFunction>::From(value); }
    static Value To(const Callback<Args...>& callback) { return Value::Of(callback.Script()); }
};

/// One handler: a native callback, a script function with its receiver, or both.
template <class... Args>
struct HandlerSlot {
    Callback<Args...> native;
    ScriptHandler script;

    /// The native callback first, then the script function.
    void operator()(Args... args) const {
        const ScriptHandler second = script;
        native(args...);
        second(args...);
    }

    /// Empties the slot and then delivers, so that the handler may fill it again.
    void DeliverOnce(Args... args) { std::exchange(*this, {})(args...); }

    explicit operator bool() const { return native || script; }
};

/// A listener that a scene or template wires to an event: a named message to an object.
struct WiredListener {
    Handle<Object> target;  ///< A component, or a scene object to reach all of its components.
    std::string message;
    Value argument;  ///< When nil, the event's own first argument is sent.

    void Send(const Value& eventArgument) const;
};

/// Callbacks called in the order added; duplicates are allowed. A change during a raise counts from the next raise.
/// An error in one callback ends the raise. Raising allocates nothing.
template <class... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;
    using Entries = std::vector<Entry>;

    void Add(Entry callback) {
        if (callback) Edit().push_back(std::move(callback));
    }

    /// Removes the first equal callback; returns whether there was one.
    bool Remove(const Entry& callback) {
        for (size_t i = 0; i < Count(); ++i) {
            if ((*entries_)[i] != callback) continue;
            Entries& entries = Edit();
            entries.erase(entries.begin() + i);
            return true;
        }
        return false;
    }

    /// Wired listeners stay.
    void Clear() { entries_.reset(); }
    size_t Count() const { return entries_ ? entries_->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }
    /// Whether a raise now calls nothing at all, wired listeners included.
    bool ReachesNoOne() const { return IsEmpty() && wired_.empty(); }

    /// The callbacks as they are now, for a raise with rules of its own.
    std::shared_ptr<const Entries> Snapshot() const { return entries_ ? entries_ : std::make_shared<Entries>(); }

    void operator()(Args... args) const {
        const std::shared_ptr<const Entries> entries = entries_;
        sendWired_(args...);
        if (!entries) return;
        for (const Entry& callback : *entries) callback(args...);
    }

    const std::vector<WiredListener>& Wired() const { return wired_; }
    void SetWired(std::vector<WiredListener> listeners) {
        wired_ = listeners;
        sendWired_ = [listeners = std::move(listeners)](Args... args) {
            const Value arguments[] = {ToValue(args)..., Value()};
            for (const WiredListener& listener : listeners) listener.Send(arguments[0]);
        };
    }

private:
    /// Copies the entries if a raise is walking them.
    Entries& Edit() {
        if (entries_.use_count() != 1) entries_ = std::make_shared<Entries>(entries_ ? *entries_ : Entries());
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
    std::vector<WiredListener> wired_;
    Entry sendWired_;
};

}  // namespace Engine
