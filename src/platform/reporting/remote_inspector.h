#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Engine {

/// Stands where a remote-debug server would: it keeps the list of persistent objects that its inspector would show,
/// and opens no port. The client's one is `Local<RemoteInspector>()`.
class RemoteInspector {
public:
    void Add(SceneObject& object) {
        Remove(object);
        objects_.push_back(object);
    }

    /// Also forgets the objects that have been destroyed.
    void Remove(const Handle<SceneObject>& object) {
        std::erase_if(objects_, [&](const Handle<SceneObject>& listed) { return !listed || listed == object; });
    }

    const std::vector<Handle<SceneObject>>& Objects() const { return objects_; }

private:
    std::vector<Handle<SceneObject>> objects_;
};

}  // namespace Engine
