#pragma once

#include "core/singletons/singleton_component.h"
#include "platform/runtime/host.h"

/// A singleton component that makes its own scene object on first use, and again after a destruction.
template <class T>
class SingletonSpawningComponent : public Framework::SingletonComponent<T> {
public:
    /// Null when there is none and the application is quitting or not playing. Main thread only.
    static T* Instance() {
        if (T* registered = Framework::SingletonComponent<T>::Instance()) return registered;
        if (Engine::Local<Lifetime>().applicationQuitting || !Engine::Host().playing) return nullptr;
        return &Engine::SceneObject::New("Singleton " + Engine::TypeName(typeid(T))).AddComponent<T>();
    }

protected:
    void OnApplicationQuit() override { MarkQuitting(); }
    virtual void MarkQuitting() { Engine::Local<Lifetime>().applicationQuitting = true; }

private:
    struct Lifetime {
        bool applicationQuitting = false;
    };
};
