/*
 * Ties a script table to a component and forwards the engine's notices to the table's functions of
 * the same name. The table comes from its class's New in one of two ways: Add gets the class from
 * its caller, while Awake looks it up by luaClassName. Bind then gives it gameObject and transform
 * before any notice reaches it. The lookups find a component by comparing its table's "class"
 * field with the class asked for. Without a table, notices are dropped.
 */
#include "core/scripting/lua_component.h"

#include "platform/scene/scene_object.h"
#include "platform/script/script_state.h"

namespace Velk {

using namespace Engine;

namespace {

/// Takes the table by value: the copy keeps it alive through a call that may release the component's own reference.
template <class... Args>
void Forward(const ScriptTable table, std::string_view funcName, const Args&... args) {
    // The table goes first, as the receiver, and the notice's own arguments follow.
    if (table) table.FindFunction(funcName)(table, args...);
}

ScriptTable RequireInstance(const Value& result, const Object& owner) {
    if (const auto* instance = result.If<ScriptTable>()) return *instance;
    throw Error("New returned {} instead of a table, for the script component of {}", result.Describe(), owner.Name());
}

// A nil class raises even when there are no components to search. Components without a table are
// passed over, and the first match in the list wins.
LuaComponent* FirstOfClass(const std::vector<LuaComponent*>& components, const ScriptTable& tableClass) {
    if (!tableClass) throw Error("expected a class table, got nil");
    for (LuaComponent* component : components) {
        if (component->table && component->table.FindTable("class") == tableClass) return component;
    }
    return nullptr;
}

ScriptTable TableOf(const LuaComponent* component) {
    return component ? component->table : ScriptTable();
}

}  // namespace

ScriptTable LuaComponent::Add(SceneObject& object, const ScriptTable& tableClass) {
    const ScriptFunction constructor = tableClass.FindFunction("New");
    if (!constructor) {
        Debug::LogError(fmt::format("对象{0}的LuaComponent没定义New！", object.Name()));
        return {};
    }
    // New runs before the component is added, so a constructor that raises or returns something
    // other than a table leaves the object without a new component.
    const ScriptTable instance = RequireInstance(constructor.Call(tableClass), object);

    // On an active object the engine's own first two notices come before there is a table, so they are made up for.
    LuaComponent& component = object.AddComponent<LuaComponent>();
    // False on an inactive object: its notices are still to come and will find the table already
    // bound, so nothing is made up for below.
    const bool missedNotices = component.HasAwoken();
    // A table that refuses its object leaves no component behind.
    try {
        component.Bind(instance);
    } catch (...) {
        DestroyImmediate(&component);
        throw;
    }
    if (missedNotices) {
        // Set before Awake because the script may switch its object off in there. OnDisable then
        // clears the flag, and the OnEnable below is left out. If the script switches it off and
        // on again, the engine's own OnEnable clears the flag, so the script is not told twice.
        component.owesEnable_ = component.IsActiveAndEnabled();
        component.Awake();
        if (component.owesEnable_) component.OnEnable();
    }
    return instance;
}

ScriptTable LuaComponent::Get(SceneObject& object, const ScriptTable& tableClass) {
    return TableOf(FirstOfClass(object.GetComponents<LuaComponent>(), tableClass));
}

ScriptTable LuaComponent::GetInChildren(SceneObject& object, const ScriptTable& tableClass) {
    return TableOf(FirstOfClass(object.GetComponentsInChildren<LuaComponent>(), tableClass));
}

ScriptTable LuaComponent::GetOrAdd(SceneObject& object, const ScriptTable& tableClass) {
    // An existing table is returned as it is, without another call of New.
    const ScriptTable existing = Get(object, tableClass);
    return existing ? existing : Add(object, tableClass);
}

void LuaComponent::Remove(SceneObject& object, const ScriptTable& tableClass) {
    Destroy(FirstOfClass(object.GetComponents<LuaComponent>(), tableClass));
}

void LuaComponent::CallLuaFunction(std::string_view funcName) const {
    Forward(table, funcName);
}

void LuaComponent::CallLuaFunctionInTree(SceneObject& root, std::string_view funcName) {
    for (const LuaComponent* component : root.GetComponentsInChildren<LuaComponent>()) {
        // The list is gathered before the first call, and a script function may destroy or
        // deactivate objects further along, so each component is checked right before its turn.
        // IsAlive comes first, so that a destroyed component is not asked for its object.
        const bool isActive = component->IsAlive() && component->GetSceneObject().IsActiveInHierarchy();
        if (isActive) component->CallLuaFunction(funcName);
    }
}

void LuaComponent::Awake() {
    // Add does not set luaClassName, so the table it has bound is not replaced here.
    if (!luaClassName.empty()) SetTableClass();
    CallLuaFunction("Awake");
}

void LuaComponent::OnEnable() {
    owesEnable_ = false;
    CallLuaFunction("OnEnable");
}

void LuaComponent::OnDisable() {
    // While OnEnable is still owed, the script has not heard of being enabled. It is then not told
    // of the disabling either, and the debt is cancelled.
    if (!std::exchange(owesEnable_, false)) CallLuaFunction("OnDisable");
}

void LuaComponent::OnDestroy() {
    CallLuaFunction("OnDestroy");
    // Released after the script's own OnDestroy has run; a notice that comes later finds no table
    // and does nothing.
    table = {};
}

void LuaComponent::OnAnimationEvent(const AnimationEvent& event) {
    Forward(table, "OnAnimationEvent", event);
}

void LuaComponent::OnCollisionEnter(const Collision& collision) {
    Forward(table, "OnCollisionEnter", collision);
}

void LuaComponent::OnCollisionExit(const Collision& collision) {
    Forward(table, "OnCollisionExit", collision);
}

void LuaComponent::OnApplicationFocus(bool hasFocus) {
    Forward(table, "OnApplicationFocus", hasFocus);
}

void LuaComponent::OnApplicationPause(bool paused) {
    Forward(table, "OnApplicationPause", paused);
}

// Having no script state raises, but a missing class or a class without New is just logged. The
// component then stays without a table, and its notices go nowhere.
void LuaComponent::SetTableClass() {
    ScriptState* state = ScriptState::Current();
    if (!state) throw Error("{} cannot be instantiated before the scripts have started", luaClassName);
    const Value found = state->Find(luaClassName);
    const auto* tableClass = found.If<ScriptTable>();
    if (!tableClass) return Debug::LogError(fmt::format("找不到Lua Table：{0}", luaClassName));
    const ScriptFunction constructor = tableClass->FindFunction("New");
    if (!constructor) return Debug::LogError(fmt::format("找不到方法：{0}.New", luaClassName));
    Bind(RequireInstance(Construct(constructor, *tableClass), *this));
}

// The table is the component's only once it has taken both fields: one that refuses them hears nothing.
void LuaComponent::Bind(const ScriptTable& instance) {
    instance.Set("gameObject", GetSceneObject());
    instance.Set("transform", GetTransform());
    table = instance;
}

Value LuaComponent::Construct(const ScriptFunction& constructor, const ScriptTable& tableClass) const {
    return constructor.Call(tableClass);
}

// Calls New with two arguments, the class and luaParam, where the base passes the class alone.
Value LuaComponentExtend::Construct(const ScriptFunction& constructor, const ScriptTable& tableClass) const {
    return constructor.Call(tableClass, luaParam);
}

}  // namespace Velk
