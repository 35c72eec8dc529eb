#pragma once

#include "platform/ui/graphics/mesh_modifier.h"

namespace Framework {

/// Colours each glyph of a text from its top to its bottom. New colours show at the next rebuild.
class UIGradient final : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::UiMesh& mesh) override;

    Engine::Color topColor = Engine::Color::white;
    Engine::Color bottomColor{1, 0.6f, 0};
    bool useGraphicAlpha = true;
};

/// Draws a simple or sliced image from the art for its left half, its lower half or its lower-left quarter.
class UIMirror final : public Engine::MeshModifier {
public:
    enum class MirrorType { Horizontal = 0, Vertical = 1, Quarter = 2 };

    MirrorType GetMirrorType() const { return type_; }
    void SetMirrorType(MirrorType type);
    /// The size at which the sprite and its mirror images show unscaled.
    void SetNativeSize();

    void ModifyMesh(Engine::UiMesh& mesh) override;

private:
    bool Mirrors(int axis) const { return type_ == MirrorType::Quarter || static_cast<int>(type_) == axis; }

    MirrorType type_ = MirrorType::Horizontal;
};

}  // namespace Framework

/// Tells shaders which corner a vertex is: the first quad's second UVs are (0, 0), (0, 1), (1, 1), (1, 0).
class VertIndexAsUV1 final : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::UiMesh& mesh) override;
};
