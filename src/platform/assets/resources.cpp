/*
 * Serves the built-in resources from a folder or from a package, and the project's own assets in
 * the editor. BuiltInSource tells the two forms apart by whether the data path is a file, and
 * hides the difference behind the source's file list and its read function. Load and LoadAsync
 * then work on the same AssetCollection.
 */
#include "platform/assets/resources.h"

#include "platform/archive/local_address.h"
#include "platform/archive/zip_reader.h"
#include "platform/assets/asset_collection.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/bundle_request.h"
#include "platform/binding/registry.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/host.h"

namespace Engine {

namespace {

/// A built-in resource is held whole as it decodes, as a bundle read from the package is, and so within the same bound.
std::int64_t MaxResourceBytes() {
    return Local<BundleRequestLimits>().maxBytes;
}

AssetCollection::Source BuiltInSource() {
    const std::string& dataPath = Host().dataPath;
    if (!Files::IsFile(dataPath)) {
        AssetCollection::Source source =
            AssetCollection::FolderSource(AssetNames::kResourcesRoot, Paths::Join(dataPath, "Resources"));
        // A pipe or a device that took a file's place is refused as it is opened, never waited on.
        source.read = [](const std::string& path) {
            // The bound is looked up at each read, so a changed limit holds from the next resource
            // on.
            std::optional<std::string> bytes = Files::ReadIfPresent(path, MaxResourceBytes());
            if (!bytes) throw Error("there is no file \"{}\"", path);
            return std::move(*bytes);
        };
        return source;
    }

    const std::shared_ptr<const ZipReader> package = SharedArchive(dataPath);
    AssetCollection::Source source{.root = std::string(AssetNames::kResourcesRoot)};
    for (const ZipEntry& entry : package->Entries()) {
        // The full entry name is kept in both places, because the read function below looks it up
        // in the package as it stands.
        if (entry.name.starts_with(source.root)) source.files.push_back({entry.name, entry.name});
    }
    // Capturing the package keeps it alive for as long as the source can be read. The name must be
    // one listed above, since the result of Find is used at once.
    source.read = [package](const std::string& name) {
        const ZipEntry& entry = *package->Find(name);
        // The entry never gives more than it declares.
        if (entry.size > static_cast<std::uint64_t>(MaxResourceBytes()))
            throw Error("\"{}\" is too large: {} bytes, more than {}", name, entry.size, MaxResourceBytes());
        return package->Read(entry);
    };
    return source;
}

// A type of its own, as is ProjectAssets: Local is asked by type, and both hold an
// AssetCollection.
struct BuiltInResources {
    AssetCollection assets{BuiltInSource()};
};

struct ProjectAssets {
    AssetCollection assets{
        AssetCollection::FolderSource(AssetNames::kBundleRoot, Paths::Join(Host().dataPath, "GameAssets"))};
};

}  // namespace

AssetCollection& Resources::BuiltIn() {
    return Local<BuiltInResources>().assets;
}

Object* Resources::Load(std::string_view path, const ClassInfo* type) {
    return BuiltIn().Load(path, type);
}

Object* Resources::Load(std::string_view path, const std::type_info& type) {
    return Load(path, &Registry::Get().Require(type));
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string path, const ClassInfo* type) {
    // The request owns the path, since the work runs after the caller's string may be gone.
    return AssetRequest::StartOne([path = std::move(path), type] { return Load(path, type); });
}

std::shared_ptr<AssetRequest> Resources::UnloadUnusedAssets() {
    // The assets are destroyed during this call. The request only gives callers something to wait
    // for, and ends without an asset.
    DestroyUnusedAssets();
    return AssetRequest::StartOne([] { return nullptr; });
}

Object* LoadProjectAsset(std::string_view path) {
    // Outside the editor this is null without a look at the disk. The null type accepts an asset
    // of any class.
    return Host().IsEditor() ? Local<ProjectAssets>().assets.Load(path, nullptr) : nullptr;
}

std::string StreamingAssetsPath() {
    const HostSettings& host = Host();
    return host.platform == HostPlatform::Android ? "jar:file://" + host.dataPath + "!/assets"
                                                  : Paths::Join(host.dataPath, "StreamingAssets");
}

}  // namespace Engine
