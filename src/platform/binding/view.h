#pragma once

#include "platform/binding/callback.h"

namespace Engine {

/// A script's window onto a member of a native object. It keeps a Shared owner alive, and raises once an Object
/// owner has been destroyed.
class MemberView : public Shared {
public:
    explicit MemberView(Value owner) : owner_(std::move(owner)) {}

    /// The class and member that handed this out to the scripts, which its errors name: "Engine.Toggle.onValueChanged".
    /// Empty until then; the first to hand it out names it.
    const std::string& Origin() const { return origin_; }
    void NameOrigin(std::string origin) {
        if (origin_.empty()) origin_ = std::move(origin);
    }

protected:
    void RequireOwner() const;

private:
    Value owner_;
    std::string origin_;
};

/// A live list or map. Scripts index it like a table (lists from 1), and use `#`, `pairs` and `ipairs` on it.
class View : public MemberView {
public:
    using MemberView::MemberView;

    virtual size_t Count() const = 0;
    /// Nil when there is no such key.
    virtual Value At(const Value& key) const = 0;
    /// Nil removes a map's key or a list's last element; one past a list's end appends.
    virtual void Put(const Value& key, const Value& element) = 0;
    /// A copy of the contents: a Value::List or a Value::Map.
    virtual Value Contents() const = 0;

protected:
    /// The zero-based index that `key` names, if it is below `limit`.
    static std::optional<size_t> IndexOf(const Value& key, size_t limit);
};

/// An event as scripts see it: `event:Add(f, receiver)`, `event:Remove(f, receiver)`, `event + f`, `event - f`.
class EventView : public MemberView {
public:
    using MemberView::MemberView;

    virtual void Add(const ScriptHandler& handler) = 0;
    virtual void Remove(const ScriptHandler& handler) = 0;
    virtual void Clear() = 0;

    /// What `object.event = value` does: a function becomes the only listener, and nil clears.
    void Assign(const Value& value);

private:
    virtual const void* List() const = 0;
};

namespace Detail {

template <class Container>
class ContainerView final : public View {
public:
    ContainerView(Value owner, Container& container) : View(std::move(owner)), container_(container) {}

    size_t Count() const override { return Live().size(); }
    Value Contents() const override { return ToValue(Live()); }

    Value At(const Value& key) const override {
        if constexpr (MapType<Container>) {
            using Key = typename Container::key_type;
            const auto found = kTypeOf<Key>.Fits(key) ? Live().find(FromValue<Key>(key)) : Live().end();
            return found == Live().end() ? Value() : ToValue(found->second);
        } else {
            const auto index = IndexOf(key, Count());
            return index ? ToValue<typename Container::value_type>(Live()[*index]) : Value();
        }
    }

    void Put(const Value& key, const Value& element) override {
        if constexpr (MapType<Container>) {
            auto nativeKey = FromValue<typename Container::key_type>(key, "the key");
            if (element.IsNil()) return void(Live().erase(nativeKey));
            Live().insert_or_assign(std::move(nativeKey), FromValue<typename Container::mapped_type>(element));
        } else {
            const auto index = IndexOf(key, Count() + 1);
            if (!index) throw Error("index {} is outside a list of {}", key.ToText(), Count());
            if (element.IsNil() && *index + 1 == Count()) return Live().pop_back();
            auto native = FromValue<typename Container::value_type>(element);
            if (*index == Count()) return Live().push_back(std::move(native));
            Live()[*index] = std::move(native);
        }
    }

private:
    Container& Live() const {
        RequireOwner();
        return container_;
    }

    Container& container_;
};

template <class... Args>
class CallbackListView final : public EventView {
public:
    CallbackListView(Value owner, CallbackList<Args...>& list) : EventView(std::move(owner)), list_(list) {}

    void Add(const ScriptHandler& handler) override { Live().Add(handler); }
    void Remove(const ScriptHandler& handler) override { Live().Remove(handler); }
    void Clear() override { Live().Clear(); }

private:
    const void* List() const override { return &list_; }
    CallbackList<Args...>& Live() const {
        RequireOwner();
        return list_;
    }

    CallbackList<Args...>& list_;
};

}  // namespace Detail

/// A view of a vector or map that lives as long as `owner`, an Object or a Shared. Scripts can change its size.
template <Detail::ReferenceType Owner, class Container>
std::shared_ptr<View> ViewOf(Owner& owner, Container& container) {
    return std::make_shared<Detail::ContainerView<Container>>(ToValue(owner), container);
}

template <Detail::ReferenceType Owner, class... Args>
std::shared_ptr<EventView> EventViewOf(Owner& owner, CallbackList<Args...>& list) {
    return std::make_shared<Detail::CallbackListView<Args...>>(ToValue(owner), list);
}

}  // namespace Engine
