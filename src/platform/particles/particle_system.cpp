/*
 * Runs the life of a particle system: Play arms a cycle, and each Update ages and moves the
 * particles, drops the expired and then lets Emit spawn new ones. Emission and particles are
 * separate states, so a stopped system goes on moving what it has until that expires. Pausing
 * freezes both.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/math/random.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

constexpr int kMostParticles = 100'000;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Reach(bool withChildren) const {
    if (withChildren) return GetSceneObject().GetComponentsInChildren<ParticleSystem>();
    return {const_cast<ParticleSystem*>(this)};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Reach(withChildren)) {
        // A paused system only resumes, since the first exchange cuts the second short, and one
        // that is already emitting is left alone. Only a stopped, unpaused one goes on to the
        // reset below.
        if (std::exchange(system->paused_, false) || std::exchange(system->emitting_, true)) continue;
        system->time = system->owed_ = 0;
        system->delayLeft_ = system->startDelay;
        system->burstDue_ = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    // A system with no life is not marked as paused, or the next Play would merely resume it and
    // start nothing.
    for (ParticleSystem* system : Reach(withChildren)) system->paused_ = system->HasLife(false);
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Reach(withChildren)) system->emitting_ = system->paused_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Reach(withChildren)) system->particles_.clear();
}

bool ParticleSystem::HasLife(bool withChildren) const {
    const auto hasLife = [](const ParticleSystem* system) { return system->emitting_ || !system->particles_.empty(); };
    return withChildren ? std::ranges::any_of(Reach(true), hasLife) : hasLife(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::Update() {
    const float deltaTime = Time::DeltaTime() * simulationSpeed;
    // The negated test also turns away a deltaTime that is NaN, which would otherwise spoil each
    // position.
    if (paused_ || !(deltaTime > 0)) return;
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity += acceleration * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    // Negated so that a NaN age or lifetime removes the particle instead of keeping it for good.
    // The lifetime is read afresh, so lowering it also ends living particles.
    std::erase_if(particles_, [this](const Particle& particle) { return !(particle.age < startLifetime); });
    // The delay runs down only while emitting. Spawning comes after the movement, so new particles
    // are first drawn at age 0.
    if (emitting_ && !((delayLeft_ -= deltaTime) > 0)) Emit(deltaTime);
}

void ParticleSystem::Emit(float deltaTime) {
    if (std::exchange(burstDue_, false)) Spawn(burstCount);
    // Fractions carry over between frames: at 10 a second and steps of 0.25 s, 2.5 are owed, 2
    // spawn and 0.5 stays, so the next step spawns 3.
    owed_ += emissionRate * deltaTime;
    Spawn(Math::FloorToInt(owed_));
    // A debt that is not finite would stop the emission for good: what could not be spawned is forgiven.
    owed_ = std::isfinite(owed_) ? owed_ - std::floor(owed_) : 0;

    if ((time += deltaTime) < duration) return;
    // A looping system goes on with a new burst due; any other stops emitting here, with `time`
    // resting at `duration`.
    emitting_ = burstDue_ = loop;
    // A time or duration that is not a number would end every later cycle at once: the next one starts from 0.
    const float timeLeft = loop ? Math::Repeat(time, duration) : duration;
    time = std::isnan(timeLeft) ? 0 : timeLeft;
}

void ParticleSystem::Spawn(int count) {
    // At the cap the rest of the count is dropped, not owed. A count of zero or less spawns
    // nothing.
    for (; count > 0 && ParticleCount() < std::min(maxParticles, kMostParticles); --count) {
        // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the
        // cone instead of crowding them at its axis. At 180 degrees the cosine runs from -1 to 1,
        // the whole sphere.
        const float tilt = std::acos(Random::Range(std::cos(coneAngle * Math::kDeg2Rad), 1.0f)) * Math::kRad2Deg;
        const Vector3 direction = Quaternion::Euler(tilt, Random::Range(0.0f, 360.0f), 0) * Vector3::up;
        particles_.push_back({Random::InsideUnitSphere() * radius, direction * startSpeed});
    }
}

}  // namespace Engine
