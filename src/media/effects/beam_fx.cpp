#include "media/effects/beam_fx.h"

#include "platform/math/random.h"
#include "platform/particles/ribbon_renderers.h"
#include "platform/render/material.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr float kMuzzleDistance = 0.1f;

/// Adds the frame's time to `elapsed`; once that exceeds `step`, starts it again and returns true.
bool IsDue(float& elapsed, float step) {
    const bool due = (elapsed += Time::DeltaTime()) > step;
    if (due) elapsed = 0;
    return due;
}

}  // namespace

void BeamFX::Awake() {
    line_ = GetComponent<LineRenderer>();
    if (!AnimateUV && FrameCount() > 0) ShowFrame(0);
    initialBeamOffset_ = Random::Range(0.0f, 5.0f);
}

void BeamFX::OnEnable() {
    if (FrameCount() <= 1) return;
    ShowFrame(0);
    frameNo_ = 1;
}

void BeamFX::Update() {
    if (!line_) return;
    if (Material* material = line_->OwnMaterial()) {
        if (AnimateUV) material->SetTextureOffset("_MainTex", {Time::GameTime() * UVTime + initialBeamOffset_, 0});
        material->SetTextureScale("_MainTex", {MaxBeamLength * beamScale / 10, 1});
    }
    if (FrameCount() > 1 && IsDue(lastFrameTime_, FrameStep)) StepFrame();
    if (Oscillate && Points > 0 && IsDue(lastOscillateTime_, OscillateStep)) RebuildPoints();
    LayOut();
}

void BeamFX::ShowFrame(int frame) {
    if (Material* material = line_ ? line_->OwnMaterial() : nullptr) material->SetMainTexture(BeamFrames[frame].Get());
}

void BeamFX::StepFrame() {
    if (RandomizeFrames) frameNo_ = Random::Range(0, FrameCount());
    ShowFrame(frameNo_);
    frameNo_ = (frameNo_ + 1) % FrameCount();
}

void BeamFX::RebuildPoints() {
    int count = Math::TruncateToInt(beamLength_ / oscillateStrengthBase * static_cast<float>(Points));
    if (count < 2 || count > LineRenderer::kMostPoints) count = 2;
    std::vector<Vector3> points{Vector3::zero};
    for (int i = 1; i < count - 1; ++i) {
        points.push_back({Random::Range(-Amplitude, Amplitude), Random::Range(-Amplitude, Amplitude),
                          static_cast<float>(i) * beamLength_ / static_cast<float>(count - 1)});
    }
    points.push_back({0, 0, beamLength_});
    line_->SetPositions(std::move(points));
}

void BeamFX::LayOut() {
    beamLength_ = MaxBeamLength;
    if (!Oscillate) {
        std::vector<Vector3> points = line_->Positions();
        if (points.size() < 2) points.resize(2);
        points[1] = {0, 0, beamLength_};
        line_->SetPositions(std::move(points));
    }
    const Vector3 origin = GetTransform().Position(), forward = GetTransform().Forward();
    if (rayImpact) rayImpact->SetPosition(origin + forward * beamLength_);
    if (rayMuzzle) rayMuzzle->SetPosition(origin + forward * kMuzzleDistance);
}

}  // namespace Velk
