#pragma once

#include "core/singletons/singleton.h"
#include "platform/scene/scene_object.h"

namespace Framework {

/// The base of a manager component that its owner places; it is never made on demand. It registers when it wakes, so
/// an override of Awake or OnDestroy calls the base's.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// The component registers itself when it wakes and leaves when it is destroyed; null while none is registered.
    /// The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`,
    /// `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they
    /// exist for every script. Main thread only.
    static T* Instance() { return Engine::Local<Registration>().uniqueInstance.Get(); }
    /// Whether one is registered now.
    static bool Exists() { return Instance() != nullptr; }

protected:
    void Awake() override { RegisterInstance(); }
    void OnDestroy() override { UnregisterInstance(); }

    /// Raises when another T is registered.
    virtual void RegisterInstance() {
        if (Exists() && Instance() != this) {
            throw Engine::Error("There cannot be two instances of the singleton component {}.",
                                Engine::TypeName(typeid(T)));
        }
        Engine::Local<Registration>().uniqueInstance = static_cast<T*>(this);
        GetSceneObject().KeepAcrossScenes();
    }

    virtual void UnregisterInstance() {
        if (Instance() == this) Engine::Local<Registration>().uniqueInstance = nullptr;
    }

private:
    struct Registration {
        Engine::Handle<T> uniqueInstance;
    };
};

}  // namespace Framework
