#pragma once

#include "platform/animation/animation_event.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Velk {

/// Lets a script table live on a scene object. Each notice calls the table's function of the same name, looked up
/// anew each time, with the table first. A class has "New"; an instance has "class".
class LuaComponent : public Engine::Component, public Engine::CollisionListener {
public:
    using SceneObject = Engine::SceneObject;
    using ScriptTable = Engine::ScriptTable;

    ScriptTable table;
    /// A global class, perhaps a dotted path, to instantiate when the component awakes.
    std::string luaClassName;

    /// Attaches a new instance and gives it; nothing if the class has no "New".
    static ScriptTable Add(SceneObject& object, const ScriptTable& tableClass);
    /// The first instance of exactly this class.
    static ScriptTable Get(SceneObject& object, const ScriptTable& tableClass);
    static ScriptTable GetInChildren(SceneObject& object, const ScriptTable& tableClass);
    static ScriptTable GetOrAdd(SceneObject& object, const ScriptTable& tableClass);
    static void Remove(SceneObject& object, const ScriptTable& tableClass);

    void CallLuaFunction(std::string_view funcName) const;
    /// Calls it on the script components of every active object of the tree.
    static void CallLuaFunctionInTree(SceneObject& root, std::string_view funcName);

    void Awake() override;
    void OnEnable() override;
    void Start() override { CallLuaFunction("Start"); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnSpawn() { CallLuaFunction("OnSpawn"); }
    void OnDespawn() { CallLuaFunction("OnDespawn"); }
    void OnAnimationEvent(const Engine::AnimationEvent& event);
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { CallLuaFunction("OnApplicationQuit"); }

protected:
    /// Calls the "New" of the class that `luaClassName` names.
    virtual Engine::Value Construct(const Engine::ScriptFunction& constructor, const ScriptTable& tableClass) const;

private:
    void SetTableClass();
    void Bind(const ScriptTable& instance);

    /// Add has bound a table after the engine's OnEnable: the table hears it from Add, unless the component is
    /// disabled or enabled again first, so that it hears OnEnable and OnDisable in turn.
    bool owesEnable_ = false;
};

/// A script component whose "New" also gets a text that content sets.
class LuaComponentExtend final : public LuaComponent {
public:
    std::string luaParam;

protected:
    Engine::Value Construct(const Engine::ScriptFunction& constructor, const ScriptTable& tableClass) const override;
};

}  // namespace Velk
