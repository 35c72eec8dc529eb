#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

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

    /// What tells callbacks apart: equal callbacks have equal keys.
    struct Key {
        const void* target;
        std::array<uintptr_t, 2> method;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            const std::hash<uintptr_t> hash;
            size_t seed = hash(reinterpret_cast<uintptr_t>(key.target));
            for (const uintptr_t part : key.method) seed = seed * 1000003 ^ hash(part);
            return seed;
        }
    };
    Key Identity() const { return {target_, method_}; }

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
///
/// A removed callback leaves an empty one in its place, which a raise passes over, and the gaps are closed once they
/// are half the list; a long list finds what it removes through an index of the places of each callback. So adding
/// and removing many callbacks, in any order, takes a time that grows with their number.
template <class... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;
    using Entries = std::vector<Entry>;

    void Add(Entry callback) {
        if (!callback) return;
        Entries& entries = Edit();
        entries.push_back(std::move(callback));
        Index(entries.back(), entries.size() - 1);
    }

    /// Removes the first equal callback; returns whether there was one.
    bool Remove(const Entry& callback) {
        const std::optional<size_t> place = callback ? PlaceOf(callback) : std::nullopt;
        if (!place) return false;
        Entries& entries = Edit();
        // The callback goes once the list is whole again, since what it holds may reach the list as it goes.
        const Entry removed = std::exchange(entries[*place], Entry());
        if (index_) Unindex(removed);
        if (2 * ++gaps_ > entries.size()) CloseGaps(entries);
        return true;
    }

    /// Wired listeners stay.
    void Clear() {
        entries_.reset();
        index_.reset();
        gaps_ = 0;
    }
    size_t Count() const { return entries_ ? entries_->size() - gaps_ : 0; }
    bool IsEmpty() const { return Count() == 0; }
    /// Whether a raise now calls nothing at all, wired listeners included.
    bool ReachesNoOne() const { return IsEmpty() && wired_.empty(); }

    /// The callbacks as they are now, for a raise with rules of its own: removed ones are empty, and call nothing.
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
    /// A shorter list is searched: it needs no index.
    static constexpr size_t kIndexedFrom = 16;

    /// The places of the callbacks equal to one, in the list's order; those before `first` have been removed.
    struct Places {
        std::vector<size_t> at;
        size_t first = 0;
    };
    using PlacesByKey = std::unordered_map<typename Entry::Key, Places, typename Entry::KeyHash>;

    /// Copies the entries if a raise is walking them.
    Entries& Edit() {
        if (entries_.use_count() != 1) entries_ = std::make_shared<Entries>(entries_ ? *entries_ : Entries());
        return *entries_;
    }

    std::optional<size_t> PlaceOf(const Entry& callback) {
        if (Count() < kIndexedFrom && !index_) return Search(callback);
        if (!index_) BuildIndex();
        const auto found = index_->find(callback.Identity());
        if (found == index_->end()) return std::nullopt;
        return found->second.at[found->second.first];
    }

    std::optional<size_t> Search(const Entry& callback) const {
        for (size_t place = 0; place < (entries_ ? entries_->size() : 0); ++place) {
            if ((*entries_)[place] == callback) return place;
        }
        return std::nullopt;
    }

    void BuildIndex() {
        auto index = std::make_unique<PlacesByKey>();
        for (size_t place = 0; place < entries_->size(); ++place) {
            if (const Entry& entry = (*entries_)[place]) (*index)[entry.Identity()].at.push_back(place);
        }
        index_ = std::move(index);
    }

    /// The index is only a short cut: one that cannot take the place is dropped, and is built again when needed.
    void Index(const Entry& callback, size_t place) {
        if (!index_) return;
        try {
            (*index_)[callback.Identity()].at.push_back(place);
        } catch (...) {
            index_.reset();
        }
    }

    /// Takes out the first place of the callback, which has just been removed from it.
    void Unindex(const Entry& removed) {
        const auto found = index_->find(removed.Identity());
        if (++found->second.first == found->second.at.size()) index_->erase(found);
    }

    void CloseGaps(Entries& entries) {
        std::erase_if(entries, [](const Entry& entry) { return !entry; });
        gaps_ = 0;
        index_.reset();
    }

    std::shared_ptr<Entries> entries_;
    size_t gaps_ = 0;
    std::unique_ptr<PlacesByKey> index_;
    std::vector<WiredListener> wired_;
    Entry sendWired_;
};

}  // namespace Engine
