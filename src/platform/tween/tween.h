#pragma once

#include <functional>

#include "platform/object/object.h"
#include "platform/object/shared.h"

namespace Engine {

/// How a tween's progress runs over its time: evenly, or starting or ending slowly, or overshooting (`Back`).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack };

/// Carries a number from one value to another over time. It is stepped once a frame, after the routines, starting
/// with the frame after the one that made it. It runs whether or not anyone holds it. Main thread only.
class Tween : public Shared {
public:
    /// `setter` gets each new value, and exactly `to` as the last. An error in it is logged and kills the tween.
    static std::shared_ptr<Tween> Start(float from, float to, float seconds, std::function<void(float)> setter);

    /// Kills the tweens of `target`; returns how many there were.
    static int KillAllOf(const Object& target, bool complete = false);

    /// The frame loop's step.
    static void StepAll();

    Tween(float from, float to, float seconds, std::function<void(float)> setter);

    Tween& SetEase(Ease ease);
    /// Real time in place of game time.
    Tween& SetUnscaled(bool unscaled);
    /// What the tween works on. It is killed, without completing, when that is destroyed.
    Tween& SetTarget(Object& target);
    Tween& OnComplete(std::function<void()> callback);

    bool IsRunning() const { return running_; }
    /// With `complete`, the setter gets the end value and the completion callback is called.
    void Kill(bool complete = false);

private:
    void Step();
    bool HasLostTarget() const { return target_.Identity() && !target_; }

    float from_, to_, duration_;
    float elapsed_ = 0;
    int startFrame_;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool running_ = true;
    Handle<Object> target_;
    std::function<void(float)> setter_;
    std::function<void()> onComplete_;
};

}  // namespace Engine
