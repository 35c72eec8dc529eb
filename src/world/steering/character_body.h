#pragma once

#include "platform/scene/transform.h"

/// What the agents and the direct mover do alike for the body that they move.
namespace Velk::CharacterBody {

/// Sets the float "Move" of the body's animator, if it has one.
void ShowSpeed(const Engine::Transform& body, float speed);
/// Puts a body that has fallen through the floor back at `height`.
void CatchFall(Engine::Transform& body, float height);
/// A new object named after `owner`, beside the body and at its position.
Engine::Transform& NewSteerTarget(const Engine::Component& owner, const Engine::Transform& body);

}  // namespace Velk::CharacterBody
