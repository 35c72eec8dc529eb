#pragma once

#include "platform/ui/graphics/mesh_modifier.h"

namespace Engine {

/// Draws four tinted copies of the graphic behind it, moved diagonally.
class Outline : public MeshModifier {
public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color color);
    Vector2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(UiMesh& mesh) override;

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
};

}  // namespace Engine
