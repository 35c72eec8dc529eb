#pragma once

#include <functional>

/// The client's clocks, in seconds. Main thread only.
namespace Engine::Time {

constexpr float kFixedDeltaTime = 0.02f;
/// Whoever paces the frames in real time counts a longer one as this long, so that a stall does not make the game jump.
constexpr float kMaxDeltaTime = 1.0f / 3;

/// 0 before the first frame.
int FrameCount();

/// Game time runs at the time scale and moves once a frame. During a fixed step, DeltaTime is the step's.
float DeltaTime();
float GameTime();
double PreciseGameTime();
float TimeSinceSceneLoad();

/// As game time, but regardless of the time scale.
float UnscaledDeltaTime();
float UnscaledTime();

/// Since the client started; it also moves within a frame.
float RealTime();
double PreciseRealTime();

float TimeScale();
/// Raises unless the scale is from 0 to 100.
void SetTimeScale(float scale);

/// Replaces the source of real time.
void SetRealClock(std::function<double()> secondsSinceStart);

// For the frame loop and the scene.
void BeginFrame(float unscaledDeltaTime);
/// True while another fixed step is due; the loop runs one step for each true.
bool NextFixedStep();
void MarkSceneLoad();

}  // namespace Engine::Time
