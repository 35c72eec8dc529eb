#include "platform/tween/bindings.h"

#include "platform/binding/registry.h"
#include "platform/tween/tween.h"

namespace Engine {

void BindTweens(Registry& registry) {
    registry.Enum<Ease>("Engine.Ease", {{"Linear", Ease::Linear},
                                        {"InQuad", Ease::InQuad},
                                        {"OutQuad", Ease::OutQuad},
                                        {"InOutQuad", Ease::InOutQuad},
                                        {"InCubic", Ease::InCubic},
                                        {"OutCubic", Ease::OutCubic},
                                        {"InOutCubic", Ease::InOutCubic},
                                        {"InBack", Ease::InBack},
                                        {"OutBack", Ease::OutBack}});
    registry
        .Class<Tween>("Engine.Tween")
        /// Calls `setter(value: number)` each frame with the value between `from` and `to`, and last with `to`.
        .Static("Start", [](float from, float to, float seconds,
                            Callback<float> setter) { return Tween::Start(from, to, seconds, setter); })
        .Static(
            "KillAllOf", [](Object& target, bool complete) { return Tween::KillAllOf(target, complete); },
            Defaults(false))
        .Method("SetEase", &Tween::SetEase)
        .Method("SetUnscaled", &Tween::SetUnscaled)
        .Method("SetTarget", &Tween::SetTarget)
        /// Calls `callback()` once, when the tween ends of itself or is killed with `complete`.
        .Method("OnComplete", [](Tween& tween, Callback<> callback) { return &tween.OnComplete(callback); })
        .Method("Kill", &Tween::Kill, Defaults(false))
        .ReadOnly("isRunning", &Tween::IsRunning);
}

}  // namespace Engine
