#include "platform/assets/resources.h"

#include "platform/archive/local_address.h"
#include "platform/archive/zip_reader.h"
#include "platform/assets/asset_collection.h"
#include "platform/assets/asset_names.h"
#include "platform/binding/registry.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/host.h"

namespace Engine {

namespace {

AssetCollection::Source BuiltInSource() {
    const std::string& dataPath = Host().dataPath;
    if (!Files::IsFile(dataPath))
        return AssetCollection::FolderSource(AssetNames::kResourcesRoot, Paths::Join(dataPath, "Resources"));

    const std::shared_ptr<const ZipReader> package = SharedArchive(dataPath);
    AssetCollection::Source source{.root = std::string(AssetNames::kResourcesRoot)};
    for (const ZipEntry& entry : package->Entries()) {
        if (entry.name.starts_with(source.root)) source.files.push_back({entry.name, entry.name});
    }
    source.read = [package](const std::string& name) { return package->Read(*package->Find(name)); };
    return source;
}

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
    return AssetRequest::StartOne([path = std::move(path), type] { return Load(path, type); });
}

std::shared_ptr<AssetRequest> Resources::UnloadUnusedAssets() {
    DestroyUnusedAssets();
    return AssetRequest::StartOne([] { return nullptr; });
}

Object* LoadProjectAsset(std::string_view path) {
    return Host().IsEditor() ? Local<ProjectAssets>().assets.Load(path, nullptr) : nullptr;
}

std::string StreamingAssetsPath() {
    const HostSettings& host = Host();
    return host.platform == HostPlatform::Android ? "jar:file://" + host.dataPath + "!/assets"
                                                  : Paths::Join(host.dataPath, "StreamingAssets");
}

}  // namespace Engine
