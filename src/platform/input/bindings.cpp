/*
 * Registers the input types and the readings of Input under names that begin with "Engine.". The
 * functions of the static class capture nothing and ask Input::Get() on each call, so they follow
 * whichever instance it returns at that moment.
 */
#include "platform/input/bindings.h"

#include "platform/binding/registry.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"

namespace Engine {

void BindInput(Registry& registry) {
    // The names come from the same table in which the input replay looks up its keys, so a change
    // there reaches both.
    registry.Enum<KeyCode>("Engine.KeyCode", kKeyNames);
    registry.Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                    {"Moved", TouchPhase::Moved},
                                                    {"Stationary", TouchPhase::Stationary},
                                                    {"Ended", TouchPhase::Ended},
                                                    {"Cancelled", TouchPhase::Cancelled}});
    registry.Class<Touch>("Engine.Touch")
        .ReadOnly("fingerId", &Touch::fingerId)
        .ReadOnly("position", &Touch::position)
        .ReadOnly("deltaPosition", &Touch::deltaPosition)
        .ReadOnly("phase", &Touch::phase);
    // `enabled` is the one member here registered as a field and not as read-only. Clearing it
    // makes `rotationRate` read as zero.
    registry.Class<Gyroscope>("Engine.Gyroscope")
        .Field("enabled", &Gyroscope::enabled, kScripts)
        .ReadOnly("rotationRate", &Gyroscope::RotationRate);

    // The lambdas deduce plain return types, so `touches`, `typedText` and `GetTouch` return
    // copies that the next frame does not change. `gyro` returns a pointer to the live object, so
    // that setting `enabled` on it has an effect. The wheel has no property of its own and is read
    // through `GetAxis`.
    registry.StaticClass("Engine.Input")
        .StaticProperty("touchCount", [] { return Input::Get().TouchCount(); })
        .StaticProperty("touches", [] { return Input::Get().Touches(); })
        .StaticProperty("mousePosition", [] { return Input::Get().MousePosition(); })
        .StaticProperty("typedText", [] { return Input::Get().TypedText(); })
        .StaticProperty("acceleration", [] { return Input::Get().Acceleration(); })
        .StaticProperty("gyro", [] { return &Input::Get().Gyro(); })
        .Static("GetTouch", [](int index) { return Input::Get().GetTouch(index); })
        .Static("GetMouseButton", [](int button) { return Input::Get().GetMouseButton(button); })
        .Static("GetMouseButtonDown", [](int button) { return Input::Get().GetMouseButtonDown(button); })
        .Static("GetMouseButtonUp", [](int button) { return Input::Get().GetMouseButtonUp(button); })
        .Static("GetKey", [](KeyCode key) { return Input::Get().GetKey(key); })
        .Static("GetKeyDown", [](KeyCode key) { return Input::Get().GetKeyDown(key); })
        .Static("GetKeyUp", [](KeyCode key) { return Input::Get().GetKeyUp(key); })
        .Static("GetAxis", [](std::string_view name) { return Input::Get().GetAxis(name); });
}

}  // namespace Engine
