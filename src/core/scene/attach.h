#pragma once

#include "core/scene/scene_object_util.h"

// Scripts attach most components on demand: `Get(go)` gives the object's component, adding it if need be, and
// `GetFrom(container, path)` does the same for a descendant, or gives nil when there is none.
namespace Framework {

/// A class that declares `using Host = X` attaches only to objects that have an X.
template <class T>
T* Attach(Engine::SceneObject& object) {
    if constexpr (requires { typename T::Host; }) {
        if (!object.GetComponent<typename T::Host>()) return nullptr;
    }
    return &object.GetOrAddComponent<T>();
}

template <class T>
T* AttachFrom(Engine::SceneObject& container, std::string_view path) {
    Engine::SceneObject* object = SceneObjectUtil::FindOffspring(container, path);
    return object ? Attach<T>(*object) : nullptr;
}

/// For a declaration: `.With(kGet)` or `.With(kGetAndGetFrom)`.
inline constexpr auto kGet = []<template <class> class Builder, class T>(Builder<T>& builder) {
    builder.Static("Get", &Attach<T>);
};
inline constexpr auto kGetAndGetFrom = []<template <class> class Builder, class T>(Builder<T>& builder) {
    builder.Static("Get", &Attach<T>).Static("GetFrom", &AttachFrom<T>);
};

}  // namespace Framework
