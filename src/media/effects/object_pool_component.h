#pragma once

#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon_renderers.h"
#include "platform/pools/instance_pool.h"

namespace Engine {
class EffectAnimation;
}

namespace Velk {

class DelayDeactiveObjects;

/// Puts a pooled effect back as it was authored each time that its pool hands it out.
class ObjectPoolComponent final : public Engine::Component, public Engine::PoolListener {
public:
    void Awake() override;
    void OnSpawned() override;
    void OnDespawned() override;

    /// Of these trails, only the ones that were there at Awake can be restored.
    std::vector<Engine::Handle<Engine::TrailRenderer>> m_tcs;

private:
    template <class Target, class Settings>
    struct Snapshot {
        explicit Snapshot(Target& from) : target(from), settings(from), enabled(from.IsEnabled()) {}

        void Restore() const {
            static_cast<Settings&>(*target) = settings;
            target->SetEnabled(enabled);
        }

        Engine::Handle<Target> target;
        Settings settings;
        bool enabled;
    };

    void ResetTrails();
    void RestoreParticles();
    void ActivateDeactivators();

    std::vector<Snapshot<Engine::ParticleSystem, Engine::ParticleSettings>> particles_;
    std::vector<Snapshot<Engine::TrailRenderer, Engine::TrailSettings>> trails_;
    std::vector<Engine::Handle<Engine::EffectAnimation>> animations_;
    std::vector<Engine::Handle<DelayDeactiveObjects>> deactivators_;
};

}  // namespace Velk
