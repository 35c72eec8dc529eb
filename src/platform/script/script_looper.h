#pragma once

#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Engine {

class ScriptState;

/// Raises Engine.FixedUpdateEvent, Engine.UpdateEvent and Engine.LateUpdateEvent in the scripts.
class ScriptLooper : public Component {
public:
    /// The binding layer's own scripts must have run on the state.
    void Attach(ScriptState& state);

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    ScriptHandler fixedUpdate_, update_, lateUpdate_;
};

}  // namespace Engine
