#pragma once

#include <optional>

#include "platform/debug_gui/debug_gui.h"
#include "platform/scene/component.h"

/// Counts frames against real time.
class FrameRateMeter {
public:
    void Restart();
    /// Call it once a frame: gives the rate each time that more than `interval` seconds have passed.
    std::optional<float> Tick(float interval);

private:
    double since_ = 0;
    int frames_ = 0;
};

/// Shows the frame rate near the top left of the screen.
class ShowFPS final : public Engine::Component {
public:
    void Start() override { meter_.Restart(); }
    void Update() override { fps_ = meter_.Tick(f_UpdateInterval).value_or(fps_); }
    void OnGUI() override;

    float f_UpdateInterval = 0.5f;

private:
    FrameRateMeter meter_;
    float fps_ = 0;
};

/// The frame rate and the memory in use, in debug builds only.
class ShowInfo final : public Engine::Component {
public:
    /// By the width of the screen.
    static int GetFontSize();

    void Awake() override;
    void Start() override { meter_.Restart(); }
    void Update() override { CalculateFPS(); }
    void OnGUI() override;

    float updateInterval = 0.5f;
    bool debug = false;  ///< Whether too much memory is logged as an error.

private:
    void CalculateFPS();

    FrameRateMeter meter_;
    std::string fpsText_;
    Engine::Color fpsColor_ = Engine::Color::black;
};
