#pragma once

#include "platform/binding/callback.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"

namespace Velk {

struct TriggerRule;

/// Reports the colliders that enter and leave its object's first collider, if every filter on the object accepts them
/// at that moment. The filters are those of its first frame. It gives the object a rigid body if there is none.
class ZoneTrigger : public Engine::Component, public Engine::TriggerListener {
public:
    using Listener = Engine::Callback<Engine::Collider&>;

    void AddTriggerEnterListener(Listener listener) { enterEvent.Add(std::move(listener)); }
    void AddTriggerExitListener(Listener listener) { exitEvent.Add(std::move(listener)); }
    void RemoveTriggerEnterListener(const Listener& listener) { enterEvent.Remove(listener); }
    void RemoveTriggerExitListener(const Listener& listener) { exitEvent.Remove(listener); }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::CallbackList<Engine::Collider&> enterEvent, exitEvent;

private:
    bool CanTrigger(const Engine::Collider& other) const;

    std::vector<std::shared_ptr<const TriggerRule>> rules_;
};

}  // namespace Velk
