#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Engine {

class Object;

namespace Detail {

/// What handles point at. It outlives its object for as long as a handle holds it, so it is never mistaken for
/// another object's, and its count tells the asset sweep whether anyone still refers to the object.
struct Slot {
    Object* object = nullptr;
    std::atomic<int> holders = 0;
};

class SlotRef {
public:
    SlotRef() = default;
    explicit SlotRef(Slot* slot) : slot_(slot) {
        if (slot_) slot_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    SlotRef(const SlotRef& other) : SlotRef(other.slot_) {}
    SlotRef(SlotRef&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)) {}
    SlotRef& operator=(SlotRef other) noexcept {
        std::swap(slot_, other.slot_);
        return *this;
    }
    ~SlotRef() {
        if (slot_) Release();
    }

    Slot* Get() const { return slot_; }

private:
    void Release();

    Slot* slot_ = nullptr;
};

SlotRef SlotOf(const Object* object);
[[noreturn]] void ThrowMissing(const std::type_info& type);

}  // namespace Detail

/// A checked weak reference to an Object: the only kind that may be stored. Once the object is destroyed the handle
/// tests false and equals nullptr, and `->` and `*` raise an Error. Any thread may copy or drop a handle; only the
/// main thread may look through it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : slot_(Detail::SlotOf(object)) {}
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : slot_(other.slot_) {}

    /// Null when there is no object. The pointer stays safe to use until the end of the frame.
    T* Get() const { return static_cast<T*>(Untyped()); }
    /// Starts to fetch what Get reads, without waiting for it: for a walk over many handles.
    void Prefetch() const { __builtin_prefetch(slot_.Get()); }

    T& operator*() const {
        if (!*this) Detail::ThrowMissing(typeid(T));
        return *Get();
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Untyped() != nullptr; }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return Untyped() == other.Untyped();
    }
    bool operator==(const Object* object) const { return Untyped() == object; }

    /// The same for all handles of one object, also after its destruction; null for an empty handle.
    const void* Identity() const { return slot_.Get(); }

private:
    template <class>
    friend class Handle;

    Object* Untyped() const { return slot_.Get() ? slot_.Get()->object : nullptr; }

    Detail::SlotRef slot_;
};

}  // namespace Engine
