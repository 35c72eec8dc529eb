#pragma once

#include "platform/animation/animation_event.h"
#include "platform/binding/callback.h"
#include "platform/scene/component.h"

namespace Framework {

/// Passes clip events on to one native callback and then to one script function. A new listener replaces the old.
class AnimationRelay : public Engine::Component {
public:
    void AddListener(Engine::Callback<const Engine::AnimationEvent&> handler) { slot_.native = std::move(handler); }
    void AddListener(const Engine::ScriptFunction& luaHandler, const Engine::ScriptTable& luaHandlerObj) {
        slot_.script = {luaHandler, luaHandlerObj};
    }
    void RemoveListener() { slot_ = {}; }

    void Relay(const Engine::AnimationEvent& event) { slot_(event); }

private:
    Engine::HandlerSlot<const Engine::AnimationEvent&> slot_;
};

/// Relays the events named "OnAnimationEvent" of its own object.
class AnimationEventListener final : public AnimationRelay {};

/// Relays those of every animated object that is at or below it on its first frame.
class AnimationEventListenerIncludingChildren final : public AnimationRelay {
public:
    void Start() override;
};

/// Relays the events named "OnAnimatorStateEvent".
class AnimatorStateEventListener final : public AnimationRelay {
public:
    /// Calls the function once, after this frame has been drawn.
    void WaitForEndOfFrame(Engine::ScriptFunction callback);
    /// The same as a body for the scripts' `Engine.Routine.Start`.
    Engine::ScriptFunction WaitForEndOfFrameCO(const Engine::ScriptFunction& callback) const;
};

}  // namespace Framework
