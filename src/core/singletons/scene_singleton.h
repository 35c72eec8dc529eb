#pragma once

#include "platform/runtime/local.h"
#include "platform/scene/scene.h"

namespace Velk {

/// The base of a game-layer manager component: found in the scene, or else made on first use. Once any T has been
/// destroyed there is none for good, so an override of OnDestroy calls the base's. Main thread only.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The one in the scene, or else one made now on an object of its own; null, with a warning, once any has been
    /// destroyed or `MarkQuitting` called.
    static T* Instance() {
        State& state = Engine::Local<State>();
        if (state.applicationIsQuitting) {
            Engine::Debug::LogWarning("[Singleton] Instance '" + FullName() +
                                      "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!state.instance) state.instance = Find();
        if (!state.instance) state.instance = Spawn();
        return state.instance.Get();
    }

    void MarkQuitting() { Engine::Local<State>().applicationIsQuitting = true; }

protected:
    void OnDestroy() override { MarkQuitting(); }

private:
    struct State {
        Engine::Handle<T> instance;
        bool applicationIsQuitting = false;
    };

    static std::string FullName() { return Engine::TypeName(typeid(T)); }

    static T* Find() {
        const std::vector<T*> found = Engine::Scene::Get().FindAll<T>();
        if (found.empty()) return nullptr;
        if (found.size() > 1) {
            Engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        } else {
            Engine::Debug::Log("[Singleton] Using instance already created: " + found.front()->Name());
        }
        return found.front();
    }

    static T* Spawn() {
        Engine::SceneObject& object = Engine::SceneObject::New("(singleton) " + FullName());
        object.KeepAcrossScenes();
        T& instance = object.AddComponent<T>();
        Engine::Debug::Log(fmt::format(
            "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
            FullName(), object.Name()));
        return &instance;
    }
};

/// Gives scripts `Instance` and `MarkQuitting`: `.With(kSceneSingletonMembers)`.
inline constexpr auto kSceneSingletonMembers = []<template <class> class Builder, class T>(Builder<T>& builder) {
    builder.StaticProperty("Instance", &T::Instance).Method("MarkQuitting", &T::MarkQuitting);
};

}  // namespace Velk
