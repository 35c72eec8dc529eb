#include "core/scripting/lua_state_behaviour.h"

#include "platform/animation/animator.h"
#include "platform/script/script_environment.h"
#include "platform/script/script_state.h"

namespace Velk {

using namespace Engine;

void LuaStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!self_ && !script.empty()) Bind();
    enterFunc_(self_, animator, state, layer);
}

void LuaStateBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    updateFunc_(self_, animator, state, layer);
}

void LuaStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    exitFunc_(self_, animator, state, layer);
}

void LuaStateBehaviour::Bind() {
    ScriptState* state = ScriptState::Current();
    if (!state) throw Error("{} cannot be run before the scripts have started", script);
    const Value result = RunScriptFile(*state, script);
    const auto* table = result.If<ScriptTable>();
    if (!table) throw Error("the state behaviour {} returned {} instead of a table", script, result.Describe());

    for (const Item& item : injections.itemList) table->Set(item.name, injections.GetItemValue(item));
    enterFunc_ = table->FindFunction("OnStateEnter");
    updateFunc_ = table->FindFunction("OnStateUpdate");
    exitFunc_ = table->FindFunction("OnStateExit");
    self_ = *table;
}

}  // namespace Velk
