#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Engine {
class LineRenderer;
class Texture;
}  // namespace Engine

namespace Velk {

/// Animates the line renderer on its object as a beam along the forward direction. No ray is cast: the beam always
/// has its full length.
class BeamFX final : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { frameNo_ = 0; }
    void Update() override;

    std::vector<Engine::Handle<Engine::Texture>> BeamFrames;
    float FrameStep = 0;
    bool RandomizeFrames = false;
    int Points = 0;  ///< For each `oscillateStrengthBase` of length.
    float MaxBeamLength = 0;
    float beamScale = 0;
    bool AnimateUV = false;
    float UVTime = 0;
    bool Oscillate = false;
    float oscillateStrengthBase = 10;
    float Amplitude = 0;
    float OscillateStep = 0;
    Engine::Handle<Engine::Transform> rayImpact, rayMuzzle;

private:
    int FrameCount() const { return static_cast<int>(BeamFrames.size()); }
    void ShowFrame(int frame);
    void StepFrame();
    void RebuildPoints();
    void LayOut();

    Engine::Handle<Engine::LineRenderer> line_;
    int frameNo_ = 0;
    float beamLength_ = 0, initialBeamOffset_ = 0, lastFrameTime_ = 0, lastOscillateTime_ = 0;
};

}  // namespace Velk
