#include "core/scripting/animation_listeners.h"

#include "platform/animation/animator.h"
#include "platform/animation/simple_animation.h"
#include "platform/scene/scene_object.h"
#include "platform/script/script_state.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr std::string_view kEndOfFrameRoutine = R"lua(
    local callback = ...
    return function()
        Engine.Routine.WaitEndOfFrame()
        local once = callback
        callback = nil
        if once then once() end
    end)lua";

Routine CallAtEndOfFrame(ScriptFunction callback) {
    co_await EndOfFrame{};
    callback();
}

template <class Player>
void ListenToEach(AnimationRelay& relay) {
    for (Player* player : relay.GetSceneObject().GetComponentsInChildren<Player>(true)) {
        SceneObject& animated = player->GetSceneObject();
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
    ScriptState* state = ScriptState::Current();
    return state ? state->Load(kEndOfFrameRoutine, "WaitForEndOfFrameCO").Call<ScriptFunction>(callback)
                 : ScriptFunction();
}

}  // namespace Framework
