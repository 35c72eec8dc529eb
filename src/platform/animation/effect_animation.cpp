/*
 * Turns elapsed game time into progress along the curve and passes it to the derived class's Show.
 */
#include "platform/animation/effect_animation.h"

#include "platform/math/scalar.h"
#include "platform/runtime/time.h"

namespace Engine {

void EffectAnimation::Restart() {
    elapsed_ = 0;
    Show(Progress());
}

void EffectAnimation::Update() {
    elapsed_ += Time::DeltaTime();
    Show(Progress());
}

float EffectAnimation::Progress() const {
    if (elapsed_ < delay) return curve.Evaluate(0);
    // Avoids a division by zero; a NaN duration also ends here.
    if (!(duration > 0)) return curve.Evaluate(1);
    const float laps = (elapsed_ - delay) / duration;
    // With delay 1, duration 2 and 6 seconds elapsed, `laps` is 2.5: a loop evaluates 0.5,
    // otherwise 1.
    return curve.Evaluate(loop ? Math::Repeat(laps, 1) : Math::Clamp01(laps));
}

}  // namespace Engine
