#pragma once

#include <cstdint>

#include "platform/assets/asset_collection.h"
#include "platform/assets/asset_request.h"

namespace Engine {

class ZipReader;
struct ZipEntry;

/// What a bundle may hold, as an `Engine::Local`. A bundle is held unpacked, so a small archive must not be able to
/// claim all memory.
struct AssetBundleLimits {
    std::uint64_t maxUnpackedBytes = std::uint64_t{1} << 30;
};

/// A loaded bundle. Its assets may refer to those of any other bundle that is loaded when they are first used. It keeps
/// what was loaded from it until it is unloaded, and then tests as absent. One file may be loaded more than once.
///
/// An asset's name may leave out its folders and its ending. A nil class stands for any. An asset that is missing,
/// or that does not decode, gives nil; the second is logged.
class AssetBundle final : public Object {
public:
    /// Bad bytes are logged and give null.
    static AssetBundle* LoadFromMemory(std::string bytes, const std::string& name = "bundle");
    /// From a plain path, or a "file://" or "jar:file://" address.
    static AssetBundle* LoadFromFile(const std::string& address);
    static std::shared_ptr<AssetRequest> LoadFromFileAsync(std::string address);
    /// Oldest first.
    static std::vector<AssetBundle*> AllLoaded();
    /// Rises with every bundle unloaded or destroyed: while it stands still, no handle of a bundle has been cut.
    static uint64_t UnloadedCount();

    /// Raises on bad bytes: every entry is checked here, so none can fail to read later.
    AssetBundle(std::string bytes, const std::string& name);
    /// Raises unless what the archive holds fits in a bundle unpacked: one that does not would never load.
    static void CheckSize(const ZipReader& zip);
    /// The entries that a bundle holds, in archive order: folders and later copies of a name are left out. Raises,
    /// naming both, for two entries whose names differ only in case: they are one asset's name, and either would
    /// hide the other.
    static std::vector<const ZipEntry*> HeldEntries(const ZipReader& zip);

    /// The full names, in lower case and in the bundle's order.
    std::vector<std::string> AllAssetNames() const;
    size_t AssetCount() const { return assets_.Files().size(); }
    bool Contains(std::string_view name) const { return assets_.Contains(name); }

    Object* LoadAsset(std::string_view name, const ClassInfo* type = nullptr) { return assets_.Load(name, type); }
    template <class T>
    T* LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadAsset(name, &ClassOf(typeid(T))));
    }
    std::vector<Object*> LoadAllAssets(const ClassInfo* type = nullptr) { return assets_.LoadAll(type); }

    /// These give nothing if the bundle is unloaded before their turn.
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name, const ClassInfo* type = nullptr);
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync(const ClassInfo* type = nullptr);
    template <class T>
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync() {
        return LoadAllAssetsAsync(&ClassOf(typeid(T)));
    }

    /// Without `destroyLoaded`, what was loaded from the bundle lives on until nothing refers to it.
    void Unload(bool destroyLoaded);

    AssetCollection& Assets() { return assets_; }
    bool IsSweepable() const override { return false; }

private:
    static const ClassInfo& ClassOf(const std::type_info& type);
    void OnDestroy() override;

    AssetCollection assets_;
};

}  // namespace Engine
