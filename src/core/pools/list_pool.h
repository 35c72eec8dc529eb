#pragma once

#include <vector>

#include "core/pools/object_pool.h"

namespace Framework {

/// The client's one pool of scratch lists of T: they come back empty, with their memory still reserved.
template <class T>
class ListPool : public Singleton<ListPool<T>> {
public:
    using List = std::vector<T>;

    ListPool() {
        Lists().SetResetAction([](List& list) { list.clear(); });
    }

    std::unique_ptr<List> Get() { return Lists().GetObject(); }
    void Dispose(std::unique_ptr<List> list) { Lists().DisposeObject(std::move(list)); }

private:
    static ObjectPoolEx<List>& Lists() { return ObjectPoolEx<List>::Instance(); }
};

}  // namespace Framework
