#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/object/handle.h"

namespace Engine {
struct AtlasSettings;
class Material;
class Mesh;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;
}  // namespace Engine

// What the skinned combiners share. Parts refer to their bones by name, so that they fit any skeleton that has those.
namespace Framework {

/// Whether there is a mesh with at least one sub-mesh, and a material to draw it with.
bool IsDrawable(const Engine::Mesh* mesh, const Engine::Material* material);

/// For each name the first object of that name, depth first from `root`, inactive ones too. An object whose name starts
/// with an excluded prefix is passed over with all below it. A name without a match gives the root, so that later bones
/// keep their numbers.
std::vector<Engine::Handle<Engine::Transform>> MatchBones(Engine::Transform& root, std::span<const std::string> names,
                                                          std::span<const std::string_view> excludedPrefixes = {});

/// Sub-meshes on their way into one skinned mesh. The sources are only read; use it within one frame.
class SkinParts {
public:
    /// Raises for a mesh that is not readable.
    void Add(const Engine::Mesh& mesh, int subMesh, Engine::Material* material, std::span<const std::string> boneNames);
    /// Adds every sub-mesh of a renderer that has a mesh.
    void Add(const Engine::SkinnedMeshRenderer& renderer);

    /// One for each part.
    std::vector<Engine::Handle<Engine::Material>> Materials() const;
    /// One for each bind pose of the merged mesh.
    const std::vector<std::string>& BoneNames() const { return boneNames_; }

    /// Packs the parts' main textures into a new one with mipmaps, at which Merge then aims the texture coordinates.
    /// Raises if one of them is unreadable.
    Engine::Texture2D& PackTextures(const Engine::AtlasSettings& settings);
    /// A new mesh with one sub-mesh, or with one for each part. Raises if a part's mesh is unreadable.
    Engine::Mesh& Merge(bool mergeSubMeshes = true) const;

    /// White for a material without a two-dimensional main texture, which is how it is drawn.
    static const Engine::Texture2D& MainTextureOf(const Engine::Material* material);

private:
    struct Part {
        const Engine::Mesh* mesh;
        int subMesh;
        Engine::Material* material;
        Engine::Rect uvRect{0, 0, 1, 1};
    };

    std::vector<Part> parts_;
    std::vector<std::string> boneNames_;
};

}  // namespace Framework
