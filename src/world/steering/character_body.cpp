/*
 * Helpers that work on a character's transform alone, so different kinds of mover can share them.
 */
#include "world/steering/character_body.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace Velk::CharacterBody {

using Engine::Transform;

void ShowSpeed(const Transform& body, float speed) {
    constexpr Engine::ParameterKey kMove = "Move";
    // A body without an animator is left alone.
    if (auto* animator = body.GetComponent<Engine::Animator>()) animator->SetFloat(kMove, speed);
}

void CatchFall(Transform& body, float height) {
    constexpr float kLowestHeight = -10;
    const Engine::Vector3 position = body.Position();
    // Only the height changes: with a height of 10, a body at y = -10.5 goes to 10, while one at
    // exactly -10 stays.
    if (position.y < kLowestHeight) body.SetPosition({position.x, height, position.z});
}

Transform& NewSteerTarget(const Engine::Component& owner, const Transform& body) {
    // The target hangs under the body's parent, not the body, so it does not move along as the
    // body walks towards it.
    Transform& target = Engine::SceneObject::New(owner.Name() + "_SteerTarget", body.Parent()).GetTransform();
    target.SetPosition(body.Position());
    return target;
}

}  // namespace Velk::CharacterBody
