/*
 * Resolves the event's camera handles here, as the header only forward-declares Camera.
 */
#include "platform/ui/events/pointer_event.h"

#include "platform/render/camera.h"

namespace Engine {

Camera* PointerEvent::PressCamera() const {
    return pressCamera.Get();
}

Camera* PointerEvent::EnterCamera() const {
    return enterCamera.Get();
}

}  // namespace Engine
