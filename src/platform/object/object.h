#pragma once

#include <memory>
#include <string>

#include "platform/diagnostics/error.h"
#include "platform/object/handle.h"

namespace Engine {

/// The base of everything that the engine owns: scene objects, components and assets. Main thread only.
///
/// A destroyed object's memory is freed at the end of the frame, so pointers and references are safe within a
/// frame, even when a callback destroys its caller. Whatever is kept longer is a Handle.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Positive, and never reused.
    int InstanceId() const { return instanceId_; }
    bool IsAlive() const { return slot_.Get()->object == this; }
    /// Whether any handle refers to the object.
    bool IsReferenced() const { return slot_.Get()->holders > 1; }

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// A new object like this one. Kinds that cannot be copied raise.
    virtual Object& Clone();

    /// Whether DestroyUnusedAssets may take this object once no handle refers to it.
    virtual bool IsSweepable() const { return true; }

protected:
    Object();

    /// The last notice; handles to the object still work during it.
    virtual void OnDestroy() {}

    /// Takes the object apart when its destruction is due. The default sends OnDestroy.
    virtual void TearDown();
    bool IsDying() const { return dying_; }
    /// False for a part that only goes with its whole, as a transform with its scene object.
    virtual bool CanBeDestroyedAlone() const { return true; }

    /// Turns the handles of `old` to this object; `old` is gone without any notice.
    void Supersede(Object& old);

private:
    friend class ObjectStore;
    friend Detail::SlotRef Detail::SlotOf(const Object*);

    Detail::SlotRef slot_;
    std::string name_;
    int instanceId_ = 0;
    size_t storeIndex_ = 0;
    bool dying_ = false;
};

/// Gives a new object to the engine, which owns it from now on.
void Adopt(std::unique_ptr<Object> object);

/// Makes an asset. Scene objects come from SceneObject::New and components from AddComponent.
template <class T, class... Args>
T& Create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Object>(object));
    return *object;
}

/// Destroys at the end of the frame in which `delay` seconds of game time have passed. Null is ignored.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);

/// Destroys, at the end of the frame, the assets and templates that no handle refers to.
void DestroyUnusedAssets();

/// A dynamic_cast that is quick when the type is exactly T.
template <class T, class From>
T* Cast(From* from) {
    if constexpr (std::derived_from<T, From>) {
        if (from && &typeid(*from) == &typeid(T)) return static_cast<T*>(from);
    }
    return dynamic_cast<T*>(from);
}

/// The full name with dots, as the scripts write it: "Framework.MainThreadRunner".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
