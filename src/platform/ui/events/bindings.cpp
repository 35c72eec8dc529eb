/*
 * Registers the types of UI input with the binding registry: the pointer event and its button, the
 * raycaster and its result, and the event system. Members are bound straight to the C++ fields and
 * methods, so a script that writes one changes the object the dispatch code is working with. What
 * PointerPress steers by during a press, such as the drag state, is bound read-only.
 */
#include "platform/ui/events/bindings.h"

#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/graphic.h"

namespace Engine {

void BindUiEvents(Registry& registry) {
    /// The mouse button that a pointer event comes from; a touch is `Left`.
    registry.Enum<PointerButton>(
        "Engine.PointerButton",
        {{"Left", PointerButton::Left}, {"Right", PointerButton::Right}, {"Middle", PointerButton::Middle}});
    registry.Class<PointerEvent>("Engine.PointerEvent")
        .Constructor<>()
        .Field("pointerId", &PointerEvent::pointerId, kScripts)
        .Field("button", &PointerEvent::button, kScripts)
        .Field("position", &PointerEvent::position, kScripts)
        .Field("delta", &PointerEvent::delta, kScripts)
        .Field("pressPosition", &PointerEvent::pressPosition, kScripts)
        .Field("pressCamera", &PointerEvent::pressCamera, kScripts)
        .Field("enterCamera", &PointerEvent::enterCamera, kScripts)
        .ReadOnly("pressObject", &PointerEvent::pressObject)
        .ReadOnly("enterObject", &PointerEvent::enterObject)
        .ReadOnly("dragging", &PointerEvent::dragging);

    // The C++ field sceneObject goes by the name gameObject here.
    registry.Class<RaycastResult>("Engine.RaycastResult")
        .ReadOnly("gameObject", &RaycastResult::sceneObject)
        .ReadOnly("graphic", &RaycastResult::graphic)
        .ReadOnly("camera", &RaycastResult::camera);
    registry.Class<GraphicRaycaster, Component>("Engine.GraphicRaycaster")
        .Method("Raycast", &GraphicRaycaster::Raycast);

    // Assigning `selected` runs Select, so the object selected before hears OnDeselect. A pointer
    // to a member function carries no default arguments, so the one of IsPointerOverUi is given
    // again.
    registry.Class<EventSystem, Component>("Engine.EventSystem")
        .StaticProperty("current", &EventSystem::Current)
        .Field("dragThreshold", &EventSystem::dragThreshold, kScriptsAndContent)
        .Property("selected", &EventSystem::Selected, &EventSystem::Select, kScripts)
        .Method("IsPointerOverUi", &EventSystem::IsPointerOverUi, Defaults(EventSystem::kMousePointer));
}

}  // namespace Engine
