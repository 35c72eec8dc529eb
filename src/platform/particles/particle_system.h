#pragma once

#include <array>

#include "platform/math/gradient.h"
#include "platform/math/matrix.h"
#include "platform/render/batch_source.h"
#include "platform/scene/component.h"

namespace Engine {

/// All the settings of a particle system, as one value that can be copied to another.
struct ParticleSettings {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float simulationSpeed = 1;

    float emissionRate = 10;  ///< Particles a second.
    int burstCount = 0;       ///< At the start of each cycle.
    int maxParticles = 1000;
    float coneAngle = 25;  ///< Around the local y axis, in degrees; 180 is every direction.
    float radius = 0;

    float startLifetime = 5, startSpeed = 5, startSize = 1;
    Color startColor = Color::white;
    Gradient colorOverLifetime;
    Vector3 acceleration;
};

/// Emits and moves particles in its object's own space, in game time. A ParticleRenderer or a UiParticles on the same
/// object draws them. `withChildren` also reaches the systems on active descendants.
class ParticleSystem final : public Component, public ParticleSettings {
public:
    /// Resumes a paused system, and starts a stopped one from the beginning.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Whether it is still emitting or has particles.
    bool HasLife(bool withChildren) const;

    bool IsPlaying() const { return HasLife(false) && !paused_; }
    bool IsPaused() const { return paused_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Calls `add(corners)` with a quad for each particle, clockwise, spanned by `right` and `up` around its place.
    template <class Add>
    void ForEachQuad(const Matrix4x4& placement, Vector3 right, Vector3 up, Add add) const {
        for (const Particle& particle : particles_) {
            const Vector3 center = placement.MultiplyPoint(particle.position);
            const Color32 color = ToColor32(startColor * colorOverLifetime.Evaluate(particle.age / startLifetime));
            const auto corner = [&](float u, float v) {
                return BatchVertex{center + (right * (u - 0.5f) + up * (v - 0.5f)) * startSize, color, {u, v}};
            };
            add(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float time = 0;  ///< Within the current cycle.

private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0;
    };

    std::vector<ParticleSystem*> Reach(bool withChildren) const;
    void Emit(float deltaTime);
    void Spawn(int count);

    std::vector<Particle> particles_;
    float delayLeft_ = 0, owed_ = 0;
    bool emitting_ = false, paused_ = false, burstDue_ = false;
};

}  // namespace Engine
