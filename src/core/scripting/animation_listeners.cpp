/*
 * Spreads one relay over a tree of animated objects and lets scripts wait for the end of a frame,
 * either through a native routine or through a body they start themselves.
 */
#include "core/scripting/animation_listeners.h"

#include "core/scripting/end_of_frame.h"
#include "platform/animation/animator.h"
#include "platform/animation/simple_animation.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

namespace {

Routine CallAtEndOfFrame(ScriptFunction callback) {
    co_await EndOfFrame{};
    callback();
}

template <class Player>
void ListenToEach(AnimationRelay& relay) {
    for (Player* player : relay.GetSceneObject().GetComponentsInChildren<Player>(true)) {
        SceneObject& animated = player->GetSceneObject();
        // An object with both kinds of player gets one listener, and the second pass merely sets
        // the same callback again, so its events are not relayed twice.
        animated.GetOrAddComponent<AnimationEventListener>().AddListener({&relay, &AnimationRelay::Relay});
    }
}

}  // namespace

void AnimationEventListenerIncludingChildren::Start() {
    ListenToEach<Animator>(*this);
    ListenToEach<SimpleAnimation>(*this);
}

void AnimatorStateEventListener::WaitForEndOfFrame(ScriptFunction callback) {
    StartRoutine(CallAtEndOfFrame(std::move(callback)));
}

ScriptFunction AnimatorStateEventListener::WaitForEndOfFrameCO(const ScriptFunction& callback) const {
    return EndOfFrameRoutine(callback);
}

}  // namespace Framework
