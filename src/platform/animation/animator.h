#pragma once

#include <string_view>

#include "platform/animation/animation_player.h"
#include "platform/animation/state_behaviour.h"

namespace Engine {

class AnimatorController;
class StateMachine;

/// Names a parameter by its name or by the id of its name.
struct ParameterKey {
    constexpr ParameterKey(int id) : id(id) {}
    constexpr ParameterKey(const char* name) : ParameterKey(std::string_view(name)) {}
    ParameterKey(const std::string& name) : ParameterKey(std::string_view(name)) {}
    constexpr ParameterKey(std::string_view name) : name(name) {
        uint32_t hash = 2166136261u;  // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        id = static_cast<int>(hash);
    }

    int id = 0;
    std::string_view name;
};

/// Plays the states of a controller. There is one layer, number 0. While the animator is disabled it keeps its place.
/// Without a controller it does nothing; a parameter that the controller lacks reads 0, and is warned of once.
class Animator : public AnimationPlayer {
public:
    static constexpr int IdOf(std::string_view parameter) { return ParameterKey(parameter).id; }

    AnimatorController* Controller() const;
    /// Starts afresh in the new controller's first state.
    void SetController(Handle<AnimatorController> controller);

    float GetFloat(ParameterKey parameter) { return static_cast<float>(GetParameter(parameter)); }
    int GetInteger(ParameterKey parameter) { return Math::TruncateToInt(GetParameter(parameter)); }
    bool GetBool(ParameterKey parameter) { return GetParameter(parameter) != 0; }
    void SetFloat(ParameterKey parameter, float value) { SetParameter(parameter, value); }
    void SetInteger(ParameterKey parameter, int value) { SetParameter(parameter, value); }
    void SetBool(ParameterKey parameter, bool value) { SetParameter(parameter, value); }
    void SetTrigger(ParameterKey parameter) { SetBool(parameter, true); }
    void ResetTrigger(ParameterKey parameter) { SetBool(parameter, false); }

    /// Both take effect in the animator's next step. For an unknown state they warn and return false.
    bool Play(std::string_view state, float normalizedTime = 0) { return CrossFade(state, 0, normalizedTime); }
    bool CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// During a cross-fade, the current state is the one being left.
    AnimatorStateInfo CurrentState();
    bool IsInTransition();
    /// Null for a state without a clip.
    AnimationClip* CurrentClip();
    /// The clip being faded in; null outside a cross-fade.
    AnimationClip* EnteringClip();

    /// The root motion of the last step, in the world.
    Vector3 DeltaPosition() const { return deltaPosition_; }

    /// Whether root motion that no state behaviour takes is added to the transform.
    bool applyRootMotion = false;

private:
    /// Null without a controller.
    StateMachine* Machine();
    void Step(float seconds) override;
    double GetParameter(ParameterKey parameter);
    void SetParameter(ParameterKey parameter, double value);

    Handle<AnimatorController> controller_;
    std::shared_ptr<StateMachine> machine_;
    Vector3 deltaPosition_;
};

}  // namespace Engine
