#pragma once

#include "platform/binding/convert.h"
#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Engine {

class ScriptState;

/// Raises Engine.FixedUpdateEvent, Engine.UpdateEvent, Engine.LateUpdateEvent and Engine.GuiEvent in the scripts.
class ScriptLooper : public Component {
public:
    /// The binding layer's own scripts must have run on the state.
    void Attach(ScriptState& state);

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override { gui_(); }

private:
    ScriptHandler fixedUpdate_, update_, lateUpdate_, gui_;
};

}  // namespace Engine
