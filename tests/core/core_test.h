#pragma once

#include <gmock/gmock.h>

#include "core/bindings.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"

namespace Testing {

struct CoreTest : ClientTest {
    explicit CoreTest(Engine::HostSettings settings = {}) : ClientTest(Bindings::Core, std::move(settings)) {}

    /// A component on an object of its own.
    template <class T>
    static T& Place() {
        return Engine::SceneObject::New("Host").AddComponent<T>();
    }
};

}  // namespace Testing
