/*
 * Registers the scripting classes under the names that scripts see. Each Declare function covers
 * one group of related classes, and Scripting calls them in turn on the same registry. The strings
 * are independent of the C++ names: GetInChildren is registered as GetComponentInChildren and
 * isAwakeInvoked as IsAwakeInvoked. Renaming a C++ member therefore leaves scripts alone, while
 * changing a string changes what they must write.
 */
#include "core/scripting/bindings.h"

#include "core/scripting/animation_listeners.h"
#include "core/scripting/console_bridge.h"
#include "core/scripting/low_memory_handle.h"
#include "core/scripting/lua_component.h"
#include "core/scripting/lua_component_container.h"
#include "core/scripting/lua_state_behaviour.h"
#include "platform/binding/registry.h"
#include "platform/scene/scene_object.h"

namespace Bindings {

using namespace Engine;
using namespace Framework;
using namespace Velk;

namespace {

// The static functions take the object first and hand back the script table, not the component. Of
// the notices that LuaComponent handles, this list holds spawning, despawning and animation
// events; Awake, OnEnable, OnDisable, OnDestroy, collisions and the application's focus and pause
// are not entered here.
void DeclareLuaComponent(Registry& registry) {
    registry.Class<LuaComponent, Component>("Velk.LuaComponent")
        .Field("table", &LuaComponent::table, kScripts)
        .Field("luaClassName", &LuaComponent::luaClassName, kContent)
        /// (object, tableClass!)
        .Static("Add", &LuaComponent::Add)
        /// (object, tableClass!)
        .Static("Get", &LuaComponent::Get)
        /// (object, tableClass!)
        .Static("GetComponentInChildren", &LuaComponent::GetInChildren)
        /// (object, tableClass!)
        .Static("GetOrAdd", &LuaComponent::GetOrAdd)
        .Static("Remove", &LuaComponent::Remove)
        .Method("CallLuaFunction", &LuaComponent::CallLuaFunction)
        .Message("OnSpawn", &LuaComponent::OnSpawn)
        .Message("OnDespawn", &LuaComponent::OnDespawn)
        .Message("OnAnimationEvent", &LuaComponent::OnAnimationEvent);
    // Inherits the members above through its base and adds just luaParam, the value its Construct
    // passes to New after the class table.
    registry.Class<LuaComponentExtend, LuaComponent>("Velk.LuaComponentExtend")
        .Field("luaParam", &LuaComponentExtend::luaParam, kContent);
    // The same name as the component's method but a wider reach: called on a scene object, it goes
    // through the script components of the whole tree and skips those on inactive objects.
    registry.Extend<SceneObject>().Method("CallLuaFunction", &LuaComponent::CallLuaFunctionInTree);
}

void DeclareContainer(Registry& registry) {
    using Container = LuaComponentContainer;
    registry.Class<Container::LuaComponentEntry>("Framework.LuaComponentEntry");
    // Get is registered twice. The form that takes nothing but the object adds a container when
    // there is none, so calling it can change the object; the other form goes to the container's
    // own Get.
    registry.Class<Container, Component>("Framework.LuaComponentContainer")
        .LiveField("compNames", &Container::compNames, kScripts)
        .Field("IsAwakeInvoked", &Container::isAwakeInvoked, kScripts)
        .Static("Add", &Container::Add)
        .Static("Get", [](SceneObject& object) -> Container& { return object.GetOrAddComponent<Container>(); })
        .Static("Get", &Container::Get)
        .Static("Remove", &Container::Remove)
        .Method("AddEntry", &Container::AddEntry)
        .Method("RemoveEntry", &Container::RemoveEntry)
        .Method("GetLuaComponent", &Container::GetLuaComponent)
        .Method("GetLuaComponentName", &Container::GetLuaComponentName);
}

// Registers the stored values and the state behaviour that uses them. The field names repeat the
// C++ spelling exactly, mixed capitals included, as in intList beside ObjectList.
void DeclareStateBehaviour(Registry& registry) {
    registry.Class<Item>("Velk.Item", kContent)
        .Field("name", &Item::name, kContent)
        .Field("typeIndex", &Item::typeIndex, kContent)
        .Field("index", &Item::index, kContent);
    // The order of these fields does not decide what an Item's typeIndex means; the switch in
    // GetItemValue does. A list added here also needs a case there before an item can point to it.
    registry.Class<GenericList>("Velk.GenericList", kContent)
        .Field("itemList", &GenericList::itemList, kContent)
        .Field("intList", &GenericList::intList, kContent)
        .Field("floatList", &GenericList::floatList, kContent)
        .Field("boolList", &GenericList::boolList, kContent)
        .Field("stringList", &GenericList::stringList, kContent)
        .Field("ObjectList", &GenericList::ObjectList, kContent)
        .Field("Vector2List", &GenericList::Vector2List, kContent)
        .Field("Vector3List", &GenericList::Vector3List, kContent)
        .Field("AnimationCurveList", &GenericList::AnimationCurveList, kContent)
        .Field("ColorList", &GenericList::ColorList, kContent);
    registry.Class<LuaStateBehaviour, StateBehaviour>("Velk.LuaStateBehaviour", kContent)
        .Field("script", &LuaStateBehaviour::script, kContent)
        .Field("injections", &LuaStateBehaviour::injections, kContent);
}

// Registers what the relays have in common and returns the builder, so that the caller can chain
// the members of its own class. Get adds the component when the object lacks it. AddListener sets
// the script half of the slot and leaves a native callback in place, whereas RemoveListener
// empties both halves.
template <class T>
ClassBuilder<T> DeclareRelay(Registry& registry, std::string_view name) {
    return registry.Class<T, Component>(name)
        .Static("Get", [](SceneObject& object) -> T& { return object.GetOrAddComponent<T>(); })
        /// Calls `handler(event: Engine.AnimationEvent)` at each event, the receiver first where there is one. The
        /// one listener replaces any before it.
        .Method("AddListener", [](T& self, const ScriptFunction& handler,
                                  const ScriptTable& receiver) { self.AddListener(handler, receiver); })
        .Method("RemoveListener", &T::RemoveListener);
}

void DeclareRelays(Registry& registry) {
    DeclareRelay<AnimationEventListener>(registry, "Framework.AnimationEventListener")
        .Message("OnAnimationEvent", &AnimationRelay::Relay);
    // Has no message of its own: its events arrive through the callbacks that Start sets on the
    // animated objects' listeners. If it took the message as well, it would hear the events of its
    // own object twice when that object is animated.
    DeclareRelay<AnimationEventListenerIncludingChildren>(registry,
                                                          "Framework.AnimationEventListenerIncludingChildren");
    // Listens to a different event name than AnimationEventListener, so both can sit on one object
    // without hearing each other's events.
    DeclareRelay<AnimatorStateEventListener>(registry, "Framework.AnimatorStateEventListener")
        .Message("OnAnimatorStateEvent", &AnimationRelay::Relay)
        /// Calls `callback()` once, after this frame has been drawn.
        .Method("WaitForEndOfFrame", &AnimatorStateEventListener::WaitForEndOfFrame)
        /// A body for `Engine.Routine.Start` that waits for the end of the frame and then calls `callback()`.
        .Method("WaitForEndOfFrameCO", &AnimatorStateEventListener::WaitForEndOfFrameCO);
}

// The two differ in how many functions they serve: AddLowMemoryCallback adds to a list, while
// assigning logCall replaces the function that was there.
void DeclareApplicationNotices(Registry& registry) {
    registry.Class<LowMemoryHandle, Component>("Velk.LowMemoryHandle")
        .With(kSceneSingletonMembers)
        /// Calls `handle()` each time the host says that memory is low.
        .Method("AddLowMemoryCallback", &LowMemoryHandle::AddLowMemoryCallback);
    registry.Class<ConsoleBridge, Component>("Velk.ConsoleBridge")
        .With(kSceneSingletonMembers)
        /// `logCall(message: string, stack: string, kind: integer)`, for each line logged; the kind is 0 for an
        /// error, 1 an assertion, 2 a warning, 3 a plain line and 4 an exception.
        .Field("logCall", &ConsoleBridge::logCall, kScripts);
}

}  // namespace

// The Declare functions are local to this source, so a new group takes effect only once it is
// called from here.
void Scripting(Registry& registry) {
    DeclareLuaComponent(registry);
    DeclareContainer(registry);
    DeclareStateBehaviour(registry);
    DeclareRelays(registry);
    DeclareApplicationNotices(registry);
}

}  // namespace Bindings
