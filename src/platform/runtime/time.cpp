/*
 * Holds the client's clocks in one Local and moves them. BeginFrame advances the scaled and
 * unscaled times once a frame; NextFixedStep then lets fixed time catch up with game time in steps
 * of kFixedDeltaTime. Real time stands apart from both and is read from realClock at each call.
 */
#include "platform/runtime/time.h"

#include <chrono>

#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"

namespace Engine::Time {

namespace {

struct Clock {
    std::function<double()> realClock = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double gameTime = 0, unscaledTime = 0, sceneLoadTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clock& TheClock() {
    return Local<Clock>();
}

}  // namespace

int FrameCount() {
    return TheClock().frameCount;
}
float DeltaTime() {
    return TheClock().inFixedStep ? kFixedDeltaTime : TheClock().deltaTime;
}
float GameTime() {
    return static_cast<float>(PreciseGameTime());
}
double PreciseGameTime() {
    return TheClock().gameTime;
}
float TimeSinceSceneLoad() {
    return static_cast<float>(TheClock().gameTime - TheClock().sceneLoadTime);
}
float UnscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}
float UnscaledTime() {
    return static_cast<float>(TheClock().unscaledTime);
}
float RealTime() {
    return static_cast<float>(PreciseRealTime());
}
double PreciseRealTime() {
    return TheClock().realClock();
}
float TimeScale() {
    return TheClock().timeScale;
}

void SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too. At 0, game time stands still while
    // unscaled and real time go on.
    if (!(scale >= 0 && scale <= 100)) throw Error("the time scale must be from 0 to 100, not {}", scale);
    TheClock().timeScale = scale;
}

void SetRealClock(std::function<double()> secondsSinceStart) {
    // A RealSeconds wait already under way keeps the deadline it took from the earlier source.
    TheClock().realClock = std::move(secondsSinceStart);
}

void BeginFrame(float unscaledDeltaTime) {
    Clock& clock = TheClock();
    ++clock.frameCount;
    clock.unscaledDeltaTime = unscaledDeltaTime;
    clock.unscaledTime += unscaledDeltaTime;
    clock.deltaTime = unscaledDeltaTime * clock.timeScale;
    clock.gameTime += clock.deltaTime;
}

bool NextFixedStep() {
    Clock& clock = TheClock();
    // With game time at 0.05 and fixed time at 0, two steps bring fixed time to 0.04; a third
    // would pass game time, so the 0.01 left over counts towards the next frame.
    clock.inFixedStep = clock.fixedTime + kFixedDeltaTime <= clock.gameTime;
    if (clock.inFixedStep) clock.fixedTime += kFixedDeltaTime;
    return clock.inFixedStep;
}

void MarkSceneLoad() {
    TheClock().sceneLoadTime = TheClock().gameTime;
}

}  // namespace Engine::Time
