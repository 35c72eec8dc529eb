/*
 * Awake records the settings of the particle systems and trails below the object, before any use
 * changes them. OnDespawned stops and hides the effect, and OnSpawned restarts the animations,
 * then restores trails and particles a moment later from those records. The handles are tested
 * before each use, since a child may have been destroyed in between.
 */
#include "media/effects/object_pool_component.h"

#include <algorithm>

#include "media/effects/effect_lifetime.h"
#include "platform/animation/effect_animation.h"
#include "platform/pools/follow_constraint.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

/// Whoever spawned the effect has placed it by then, so no trail stretches from where it was.
constexpr float kRestoreDelay = 0.001f;

void Rewind(ParticleSystem& system, bool visible) {
    system.Stop();
    system.Clear();
    system.time = 0;
    if (auto* renderer = system.GetComponent<Renderer>()) renderer->SetEnabled(visible);
}

}  // namespace

void ObjectPoolComponent::Awake() {
    const SceneObject& root = GetSceneObject();
    for (auto* animation : root.GetComponentsInChildren<EffectAnimation>()) animations_.emplace_back(animation);
    for (auto* system : root.GetComponentsInChildren<ParticleSystem>()) particles_.emplace_back(*system);
    for (auto* trail : root.GetComponentsInChildren<TrailRenderer>()) {
        m_tcs.emplace_back(trail);
        trails_.emplace_back(*trail);
    }
    // Inactive objects are searched too, since these timers switch off the very objects they sit
    // on.
    for (auto* timer : root.GetComponentsInChildren<DelayDeactiveObjects>(true)) deactivators_.emplace_back(timer);
    ActivateDeactivators();
}

void ObjectPoolComponent::OnSpawned() {
    for (const auto& animation : animations_) {
        if (animation) animation->Restart();
    }
    CallLater(kRestoreDelay, [this] {
        ResetTrails();
        RestoreParticles();
    });
}

void ObjectPoolComponent::OnDespawned() {
    // Without this, a despawn within the 0.001 seconds after a spawn would still let the pending
    // call play the particles of a despawned effect.
    CancelDelayedCalls();
    for (const auto& system : particles_) {
        if (system.target) Rewind(*system.target, false);
    }
    for (const auto& trail : m_tcs) {
        if (!trail) continue;
        trail->time = -1;
        trail->Clear();
    }
    ActivateDeactivators();
    // At once: the effect may be spawned, and tied to another target, within this frame.
    DestroyImmediate(GetComponent<FollowConstraint>());
}

void ObjectPoolComponent::ResetTrails() {
    for (const auto& trail : trails_) {
        // Scripts can change m_tcs: a trail taken out of it is not restored, and one added later
        // has no snapshot to restore from.
        if (trail.target && std::ranges::find(m_tcs, trail.target) != m_tcs.end()) trail.Restore();
    }
}

void ObjectPoolComponent::RestoreParticles() {
    for (const auto& system : particles_) {
        if (!system.target) continue;
        // Settings go back while nothing new has been emitted; Rewind then empties the system and
        // shows the renderer hidden at despawn, and Play has to come last because Rewind stops the
        // system.
        system.Restore();
        Rewind(*system.target, true);
        system.target->Play();
    }
}

void ObjectPoolComponent::ActivateDeactivators() {
    for (const auto& timer : deactivators_) {
        if (timer) timer->GetSceneObject().SetActive(true);
    }
}

}  // namespace Velk
