/*
 * Decides how long an effect stays visible or alive. A DelayTimer holds one countdown, and its end
 * reaches the subclass through OnDelay, while SelfDespawn polls its particles and sound from
 * routines started at enable. Despawning through InstanceManager destroys the object.
 */
#include "media/effects/effect_lifetime.h"

#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

/// Lets a system emit before it is first asked whether it lives.
constexpr float kParticleGrace = 0.25f;

}  // namespace

Transform& InstanceManager::Spawn(std::string_view /*poolName*/, Transform& original, Vector3 position,
                                  Quaternion rotation) {
    return Instantiate(original.GetSceneObject(), position, rotation).GetTransform();
}

void InstanceManager::Despawn(std::string_view /*poolName*/, Transform& instance) {
    Destroy(&instance.GetSceneObject());
}

void DelayTimer::StartTimer(float seconds, Runs runs) {
    // The old countdown goes first, because the id overwritten below is the only hold on it.
    StopRoutine(timer_);
    timer_ = runs == Runs::WhileActive ? StartRoutine(CountDown(seconds)) : CallLater(seconds, [this] { OnDelay(); });
}

Routine DelayTimer::CountDown(float seconds) {
    co_await Seconds{seconds};
    OnDelay();
}

void DelayDeactiveObjects::OnDelay() {
    GetSceneObject().SetActive(false);
}

// The flag picks exactly one trigger, Start or OnSpawned, so a first spawn does not hide the
// object twice.
void DelayActiveObjects::Start() {
    if (dontUseSpawned) Hide();
}

void DelayActiveObjects::OnSpawned() {
    if (!dontUseSpawned) Hide();
}

void DelayActiveObjects::Hide() {
    // Has to outlast the deactivation below: a WhileActive countdown would end with it, and
    // OnDelay would never show the object again.
    StartTimer(m_delayTime, Runs::EvenIfInactive);
    GetSceneObject().SetActive(false);
}

void DelayActiveObjects::OnDelay() {
    GetSceneObject().SetActive(true);
}

void SelfDespawn::Awake() {
    particles_ = GetComponent<ParticleSystem>();
    audioSource_ = GetComponent<AudioSource>();
}

void SelfDespawn::OnEnable() {
    if (particles_) StartRoutine(WatchParticles());
    if (audioSource_) StartRoutine(WatchSound());
}

// Deactivation ends the watch, and the systems then clear themselves.
Routine SelfDespawn::WatchParticles() {
    // With a startDelay of 2, the first check comes 2.25 seconds after the enable.
    co_await Seconds{particles_->startDelay + kParticleGrace};
    while (particles_ && particles_->HasLife(true)) co_await NextFrame{};
    InstanceManager::Despawn(poolName, GetTransform());
}

Routine SelfDespawn::WatchSound() {
    // Leaves a frame for the sound to start, which would otherwise count as ended already.
    co_await NextFrame{};
    while (audioSource_ && audioSource_->IsPlaying()) co_await NextFrame{};
    InstanceManager::Despawn(poolName, GetTransform());
}

}  // namespace Velk
