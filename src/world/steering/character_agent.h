#pragma once

#include "platform/navigation/nav_agent.h"

namespace Velk {

/// A path-following character: it drives the animator's "Move" and is caught when it falls through the floor.
/// An error of the walking step, one of an arrival handler among them, is logged and ends only that step.
class CharacterAgent : public Engine::NavAgent {
public:
    void Start() override;
    void Update() override;

protected:
    /// What "Move" is set to.
    virtual float ShownSpeed() const = 0;
};

}  // namespace Velk
