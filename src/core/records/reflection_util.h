#pragma once

#include "platform/binding/registry.h"

namespace Framework {

class ReflectionUtil {
public:
    /// A default instance of the declared class with that full name; nil when there is no such class, or it has none.
    static Engine::Value CreateInstance(std::string_view fullQulifiedName) {
        const Engine::ClassInfo* info = Engine::Registry::Get().Find(fullQulifiedName);
        return info && info->create ? info->create() : Engine::Value();
    }
};

}  // namespace Framework
