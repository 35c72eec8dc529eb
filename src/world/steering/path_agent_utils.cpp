/*
 * Writes navigation settings straight into the components of a character. The functions for the
 * seeker's path ends and for the agent's gravity go through Require, so they need the component to
 * be there already. The three that set the end of the path write the same field, so the latest
 * call wins; the start is set separately.
 */
#include "world/steering/path_agent_utils.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/path_seeker.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using Engine::PathEnd;
using Engine::PathSeeker;
using Engine::SceneObject;

namespace {

template <class T>
T& Require(const SceneObject& character) {
    T* component = character.GetComponent<T>();
    if (!component) throw Engine::Error("'{}' has no {}", character.Name(), Engine::TypeName(typeid(T)));
    return *component;
}

}  // namespace

void PathAgentUtils::OriginalEndModifier(SceneObject& character) {
    Require<PathSeeker>(character).endMode = PathEnd::Exact;
}

void PathAgentUtils::SetSeekerStartPointOriginal(SceneObject& character) {
    Require<PathSeeker>(character).startMode = PathEnd::Exact;
}

void PathAgentUtils::SetSeekerEndClosest(SceneObject& character) {
    Require<PathSeeker>(character).endMode = PathEnd::ClosestOnNode;
}

void PathAgentUtils::SetSeekerEndPointToNode(SceneObject& character) {
    Require<PathSeeker>(character).endMode = PathEnd::SnapToNode;
}

// Changes the NavAgent alone; SimpleMove and CharacterMotor keep gravity settings of their own.
void PathAgentUtils::DontUseGravity(SceneObject& character) {
    Require<Engine::NavAgent>(character).gravity = {};
}

void PathAgentUtils::AddSimpleSmooth(SceneObject& character, bool uniformLength, float maxSegmentLength, int iterations,
                                     float strength) {
    // A repeated call overwrites the settings of the modifier found rather than adding a second
    // one.
    auto& smoothing = character.GetOrAddComponent<Engine::SmoothingModifier>();
    smoothing.uniformLength = uniformLength;
    smoothing.maxSegmentLength = maxSegmentLength;
    smoothing.iterations = iterations;
    smoothing.strength = strength;
}

}  // namespace Velk
