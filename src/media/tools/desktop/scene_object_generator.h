#pragma once

#include "platform/scene/component.h"

namespace Framework {

/// Builds towers of copies for the level artists: `clip` rings, one above the other, of `side` copies each.
class SceneObjectGenerateor_ForArtist : public Engine::Component {
public:
    /// Adds one tower as a new child. Settings that make none are logged as an error.
    void Genarate();
    /// Replaces all children by one tower.
    void Modify();

    Engine::Handle<Engine::SceneObject> toCopy;
    float radius = 0;
    float height = 0;
    int side = 1;
    int clip = 1;
    int GenCount = 0;  ///< The number in the next tower's name.
};

}  // namespace Framework
