#pragma once

#include "platform/animation/playhead.h"
#include "platform/animation/pose_mixer.h"
#include "platform/scene/component.h"

namespace Engine {

/// A component that plays clips on its object and the descendants. While it is enabled it is stepped once a frame, in
/// game time, between the updates and the late updates.
class AnimationPlayer : public Component {
public:
    /// The frame loop's step.
    static void StepAll();

    /// Plays `seconds` on at once; with 0 it only shows the present pose. Does nothing from within its own notices.
    void Advance(float seconds);

    void OnEnable() override;

    float speed = 1;  ///< Clips do not run backwards: below 0 they stand still.

protected:
    virtual void Step(float seconds) = 0;

    /// Returns the root motion on the way; the events wait for ShowPose.
    Vector3 Move(Playhead& playhead, float seconds) { return playhead.Advance(seconds, events_); }
    void AddToPose(const Playhead& playhead, float weight);
    /// Writes the pose, then sends the events.
    void ShowPose();

private:
    PoseMixer mixer_;
    std::vector<AnimationEvent> events_;
    bool listed_ = false;
    bool advancing_ = false;
};

}  // namespace Engine
