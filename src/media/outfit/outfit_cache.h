#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {
class Material;
class Mesh;
class Texture2D;
}  // namespace Engine

namespace Velk {

/// An outfit as the characters that wear it share it.
struct SkinnedMeshCombineData {
    static constexpr int kNotCached = -1;

    /// The same texts, each as often, in any order. An empty configuration matches nothing, and nor does an outfit
    /// whose mesh, atlas or material a script has destroyed: the next wearer gets one made anew.
    bool IsMatching(const std::vector<std::string>& list) const;
    /// None of its mesh, atlas and material destroyed by a script.
    bool IsWhole() const { return mesh && texture && material; }
    /// Destroys the three assets at the end of the frame.
    void Free() const;

    std::vector<std::string> configuration;
    std::vector<std::string> boneNames;  ///< In the mesh's order, which a later wearer's parts need not have.
    Engine::Handle<Engine::Mesh> mesh;
    Engine::Handle<Engine::Texture2D> texture;
    Engine::Handle<Engine::Material> material;
    int referenceCount = 0;
    int configurationId = kNotCached;
};

/// The combined outfits, each with the count of its wearers. It is a Local.
class OutfitCache {
public:
    /// Keeps the record, though not its assets, through a callback that has it taken out of the cache.
    using Entry = std::shared_ptr<SkinnedMeshCombineData>;

    /// Frees, on the way, each outfit that nobody wears and that lacks an asset, which nobody can be handed again.
    Entry Find(const std::vector<std::string>& configuration);
    /// Gives the entry its identifier.
    void Add(const Entry& entry);
    /// Counts one more wearer; false for an unknown identifier.
    bool Share(int configurationId);
    /// An unknown identifier is ignored.
    void Release(int configurationId);
    /// Whether outfits that nobody wears are kept, but for those that lack an asset. Switching it off frees those.
    void SetKeepsUnworn(bool keeps);
    /// Frees every entry, worn or not, and starts the identifiers again.
    void Clear();

    /// Rises with each Clear: an identifier means something only in the generation that gave it out.
    int Generation() const { return generation_; }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    bool FreeIfUnwanted(const SkinnedMeshCombineData& entry) const;

    std::vector<Entry> entries_;
    int lastId_ = 1;
    int generation_ = 0;
    bool keepsUnworn_ = false;
};

/// On a character's "body": holds one reference to the outfit that it shows. A copy of the character shows the same
/// outfit, so it holds a reference of its own.
class SkinCombinerRef : public Engine::Component {
public:
    /// 0 when it holds none, also once the cache has been cleared since.
    int ConfigurationId() const;
    /// Takes over a reference that has been counted already, and releases the one held so far.
    void SetConfigurationId(int id);
    /// Counts a reference of its own to the outfit that a copy's original holds; an unknown identifier holds nothing.
    void ShareConfiguration(int id);

protected:
    void TearDown() override;

private:
    int configurationId_ = 0;
    int generation_ = 0;
};

}  // namespace Velk
