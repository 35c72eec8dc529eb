#pragma once

namespace Engine {
class SceneObject;
}

namespace Velk {

/// Settings of a character's seeker and agent. Each raises when the character lacks the component that it sets.
class PathAgentUtils {
public:
    /// Paths end at the very point asked for.
    static void OriginalEndModifier(Engine::SceneObject& character);
    /// Paths start at the very point where the character is.
    static void SetSeekerStartPointOriginal(Engine::SceneObject& character);
    static void SetSeekerEndClosest(Engine::SceneObject& character);
    static void SetSeekerEndPointToNode(Engine::SceneObject& character);
    static void DontUseGravity(Engine::SceneObject& character);
    /// Adds the smoothing modifier if there is none.
    static void AddSimpleSmooth(Engine::SceneObject& character, bool uniformLength, float maxSegmentLength,
                                int iterations, float strength);
};

}  // namespace Velk
