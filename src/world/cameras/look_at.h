#pragma once

#include "platform/scene/transform.h"

namespace Velk {

/// A billboard: keeps its object facing a target, for as long as there is a main camera.
class LookAt final : public Engine::Component {
public:
    void Update() override;

    Engine::Handle<Engine::Transform> target;  ///< None: the main camera is adopted.
    bool lockY = false;                        ///< Turns about the vertical axis only.
};

}  // namespace Velk
