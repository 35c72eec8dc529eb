#pragma once

#include "core/scripting/generic_list.h"
#include "platform/animation/state_behaviour.h"

namespace Velk {

/// Binds a script file to a state of an animator. The file is run when the state is first entered and must return a
/// table, whose functions are taken once and called with (table, animator, state information, layer).
class LuaStateBehaviour final : public Engine::StateBehaviour {
public:
    std::string script;
    /// Set on the table before its first call.
    GenericList injections;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    void Bind();

    Engine::ScriptTable self_;
    Engine::ScriptFunction enterFunc_, updateFunc_, exitFunc_;
};

}  // namespace Velk
