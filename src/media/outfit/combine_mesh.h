#pragma once

#include "platform/scene/component.h"

/// For the root of static scenery. On its first frame it replaces the active meshes on and below its object by one mesh
/// for each material name, under a new child "Combine". Only first sub-meshes are taken, and one unreadable mesh leaves
/// everything as it is.
class CombineMesh : public Engine::Component {
public:
    void Start() override;
};
