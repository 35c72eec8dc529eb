#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "world/fog/fow_map.h"

// Both look for the scene's fog on their first frame, and do nothing without one.
namespace Velk {

class FOWEffect;

/// Clears the fog around its object. It reports when it moves into another cell; the world's origin counts as where it
/// has been before its first frame.
class FOWExplorer : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    float radius = 5;

protected:
    void OnDestroy() override;

private:
    Engine::Handle<FOWEffect> effect_;
    std::shared_ptr<FOWFieldData> field_ = std::make_shared<FOWFieldData>();
    Engine::Vector3 lastPosition_;
    std::optional<FOWMapPos> reportedCell_;
};

/// Switches the renderers of its object and its active descendants off while its cell is not visible.
class FOWStalker : public Engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    static constexpr float kPollInterval = 0.3f;

    void SetVisible(bool visible);

    Engine::Handle<FOWEffect> effect_;
    float sincePoll_ = 0;
    bool visible_ = true;
};

}  // namespace Velk
