/*
 * Gets copies of scenery out of step, and restarts an animator when its object is enabled again.
 * The first component stops everything in `Start` and lets it all go in one delayed call, after a
 * single random wait.
 */
#include "media/tools/scenery/animation_restarters.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/simple_animation.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

void AnimationRandomDelay_ForArtist::Start() {
    const Handle<SimpleAnimation> animation = GetComponent<SimpleAnimation>();
    if (animation) animation->Stop();
    std::vector<Handle<ParticleSystem>> systems;
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
        system->Pause(false);
        systems.emplace_back(system);
    }
    // Captures handles and tests each one again, since anything may have been destroyed during the
    // wait.
    CallLater(Random::Range(0.0f, 1.0f), [animation, systems] {
        if (animation) animation->Play();
        for (const auto& system : systems) {
            if (system) system->Play(false);
        }
    });
}

void EnableRestartAnimation_ForArtist::OnEnable() {
    // The exchange stands first, so the first enable is used up even when no animator is set.
    if (std::exchange(firstEnable_, false) || !animators || !animators->GetSceneObject().IsActiveSelf()) return;
    const AnimationClip* clip = animators->CurrentClip();
    if (!clip) return;
    animators->Play(clip->Name(), 0);
    animators->Advance(0);
}

}  // namespace Framework
