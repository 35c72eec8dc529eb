#pragma once

#include "platform/scene/component.h"

namespace Velk {

/// The start-up component of a game: it starts the framework's services and builds the managers under the scene's
/// object "Root". From there the bundle loader starts the scripts. If it fails, the client ends with a failure status.
/// It starts the client once: another in a scene that is loaded later does nothing.
class Startup : public Engine::Component {
public:
    /// Whether content goes through the framework's bundle loader rather than the simulation loader.
    static bool& UseFramework();

    void Start() override;
    /// In a debug build whose start has failed, holding the pointer down for a second opens the debug panel.
    void Update() override;
    void OnGUI() override;
    void OnApplicationQuit() override;

    /// Each does nothing once it has run to its end in this process.
    void InitFramework();
    void BuildRoot();

private:
    bool hasFailed_ = false;
    bool showGUI_ = false;
    float pressTime_ = 0;
};

}  // namespace Velk
