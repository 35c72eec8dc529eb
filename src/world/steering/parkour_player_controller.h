/*
 * Forwards trigger contacts and frame updates to script functions as they arrive, with no
 * filtering or queueing. The functions are held until they are replaced or removed, and
 * destruction releases them.
 */
#pragma once

#include "platform/binding/convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"

namespace Velk::Parkour {

/// Hands a runner's trigger contacts and frames to the scripts. It keeps one function for each.
class ParkourPlayerController final : public Engine::Component, public Engine::TriggerListener {
public:
    // A second call replaces the earlier function rather than adding to it.
    void AddTriggerEnterListener(Engine::ScriptFunction function) { triggerEnter_ = std::move(function); }
    void AddTriggerExitListener(Engine::ScriptFunction function) { triggerExit_ = std::move(function); }
    void SetUpdateFunc(Engine::ScriptFunction function) { update_ = std::move(function); }
    // Clears the update function as well as the two trigger functions.
    void RemoveListener() { triggerEnter_ = triggerExit_ = update_ = {}; }

    void OnTriggerEnter(Engine::Collider& other) override { triggerEnter_(other); }
    void OnTriggerExit(Engine::Collider& other) override { triggerExit_(other); }
    void Update() override { update_(); }

private:
    void OnDestroy() override { RemoveListener(); }

    Engine::ScriptFunction triggerEnter_, triggerExit_, update_;
};

}  // namespace Velk::Parkour
