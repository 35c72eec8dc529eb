/*
 * Steps the enabled players once a frame from a shared list. Advance runs the derived class's
 * Step, which collects events through Move and delivers them through ShowPose.
 */
#include "platform/animation/animation_player.h"

#include "platform/binding/convert.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

struct EnabledPlayers {
    std::vector<Handle<AnimationPlayer>> all;
};

}  // namespace

void AnimationPlayer::StepAll() {
    auto& players = Local<EnabledPlayers>().all;
    // By index, because a notice may enable more players. Those start in the next frame.
    for (size_t i = 0, count = players.size(); i < count; ++i) {
        AnimationPlayer* player = players[i].Get();
        if (player && player->IsActiveAndEnabled()) player->Advance(Time::DeltaTime());
    }
    std::erase_if(players, [](const Handle<AnimationPlayer>& player) {
        // Clearing listed_ along with the entry lets a later OnEnable add the player again; one
        // that was disabled and re-enabled in between keeps its single entry.
        return !player || !(player->listed_ = player->IsActiveAndEnabled());
    });
}

void AnimationPlayer::OnEnable() {
    if (!std::exchange(listed_, true)) Local<EnabledPlayers>().all.emplace_back(this);
}

void AnimationPlayer::Advance(float seconds) {
    // A message handler that calls Advance returns here, so events_ cannot change while ShowPose
    // walks it.
    if (std::exchange(advancing_, true)) return;
    const float scaled = seconds * speed;
    Guard([&] { Step(scaled > 0 && std::isfinite(scaled) ? scaled : 0); });
    events_.clear();
    advancing_ = false;
}

void AnimationPlayer::AddToPose(const Playhead& playhead, float weight) {
    if (playhead.Clip()) mixer_.Add(GetTransform(), *playhead.Clip(), playhead.ClipTime(), weight);
}

void AnimationPlayer::ShowPose() {
    mixer_.Apply();
    for (const AnimationEvent& event : events_) {
        // Checked for each event, because an earlier one's handler may have destroyed this player.
        if (IsAlive()) GetSceneObject().TrySendMessage(event.functionName, ToValue(event));
    }
}

}  // namespace Engine
