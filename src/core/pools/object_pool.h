#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "core/singletons/singleton.h"

namespace Framework {

class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    /// Returns the object to its freshly made state.
    virtual void Reset() = 0;
};

/// Keeps a limited number of idle objects and hands out the oldest first. Main thread only.
template <class T>
class CappedPool {
public:
    /// The arguments are used only when there is no idle object.
    template <class... Args>
    std::unique_ptr<T> GetObject(Args&&... args) {
        if (idle_.empty()) return std::make_unique<T>(std::forward<Args>(args)...);
        std::unique_ptr<T> oldest = std::move(idle_.front());
        idle_.pop_front();
        return oldest;
    }

    int GetObjectCount() const { return static_cast<int>(idle_.size()); }
    /// Idle objects above a lowered capacity stay until they are taken.
    void SetCapacity(int capacity) { capacity_ = capacity; }
    void ClearObjects() { idle_.clear(); }

protected:
    void KeepIfRoom(std::unique_ptr<T> object) {
        if (GetObjectCount() < capacity_) idle_.push_back(std::move(object));
    }

private:
    std::deque<std::unique_ptr<T>> idle_;
    int capacity_ = 30;
};

/// The client's one pool of T. A returned object is reset if it is an `IPoolableObject`.
template <class T>
class ObjectPool : public CappedPool<T>, public Singleton<ObjectPool<T>> {
public:
    void DisposeObject(std::unique_ptr<T> object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<IPoolableObject, T>) object->Reset();
        this->KeepIfRoom(std::move(object));
    }
};

/// Like `ObjectPool`, for types that cannot reset themselves.
template <class T>
class ObjectPoolEx : public CappedPool<T>, public Singleton<ObjectPoolEx<T>> {
public:
    void SetResetAction(std::function<void(T&)> onReset) { onReset_ = std::move(onReset); }

    void DisposeObject(std::unique_ptr<T> object) {
        if (!object) return;
        if (onReset_) onReset_(*object);
        this->KeepIfRoom(std::move(object));
    }

private:
    std::function<void(T&)> onReset_;
};

}  // namespace Framework
