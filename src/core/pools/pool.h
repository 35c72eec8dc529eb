#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"

namespace Framework::Collections {

/// A pool without a cap that hands out the newest idle object first. Main thread only.
template <class T>
class Pool {
public:
    using Action = std::function<void(T&)>;

    explicit Pool(Action onGet = {}, Action onRecycle = {})
        : onGet_(std::move(onGet)), onRecycle_(std::move(onRecycle)) {}

    std::shared_ptr<T> Get() {
        if (idle_.empty()) {
            idle_.push_back(std::make_shared<T>());
            ++count_;
        }
        std::shared_ptr<T> object = std::move(idle_.back());
        idle_.pop_back();
        if (onGet_) onGet_(*object);
        return object;
    }

    /// Notices an object that comes back twice only if nothing else came back in between.
    void Recycle(std::shared_ptr<T> object) {
        if (!object) return;
        if (!idle_.empty() && idle_.back() == object) {
            throw Engine::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (onRecycle_) onRecycle_(*object);
        idle_.push_back(std::move(object));
    }

    void Clear() {
        idle_.clear();
        count_ = 0;
    }

    /// The objects made since the last `Clear`.
    int count() const { return count_; }
    int inactiveCount() const { return static_cast<int>(idle_.size()); }
    int activeCount() const { return count() - inactiveCount(); }

private:
    std::vector<std::shared_ptr<T>> idle_;
    Action onGet_;
    Action onRecycle_;
    int count_ = 0;
};

/// The client's one uncapped pool of lists of T. Lists come back empty.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return Engine::Local<Lists>().Get(); }
    static void Recycle(std::shared_ptr<List> list) { Engine::Local<Lists>().Recycle(std::move(list)); }

private:
    struct Lists : Pool<List> {
        Lists() : Pool<List>({}, [](List& list) { list.clear(); }) {}
    };
};

}  // namespace Framework::Collections
