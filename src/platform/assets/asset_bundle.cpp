/*
 * Unpacks zip archives into bundles of assets held in memory and keeps a registry of the loaded
 * ones. The load functions go through `TryLoad`, which constructs the bundle, and so unpacks it,
 * and then enters it in the shared `LoadedBundles`. Construction reads out each held entry, so the
 * archive is not needed afterwards. The registry lets an asset in one bundle refer to an asset in
 * another, and `OnDestroy` takes the bundle out of it again.
 */
#include "platform/assets/asset_bundle.h"

#include <unordered_map>

#include "platform/archive/local_address.h"
#include "platform/archive/zip_reader.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/bundle_request.h"
#include "platform/binding/registry.h"
#include "platform/diagnostics/debug.h"
#include "platform/math/saturating.h"
#include "platform/text/strings.h"

namespace Engine {

namespace {

/// Which loaded bundle has which asset.
class LoadedBundles {
public:
    void Add(AssetBundle& bundle) {
        byAge_[bundle.InstanceId()] = &bundle;
        for (const auto& file : bundle.Assets().Files()) byAsset_[file.name].push_back(&bundle);
    }

    void Remove(AssetBundle& bundle) {
        ++removals_;
        byAge_.erase(bundle.InstanceId());
        for (const auto& file : bundle.Assets().Files()) {
            auto& owners = byAsset_[file.name];
            std::erase(owners, &bundle);
            // Drops empty lists, since `FindOwner` takes the front of whatever list it finds.
            if (owners.empty()) byAsset_.erase(file.name);
        }
    }

    // The front is the bundle added first: when two bundles have an asset of one name, the older
    // serves it until it is removed, and then the next one does.
    AssetCollection* FindOwner(const std::string& assetName) const {
        const auto found = byAsset_.find(assetName);
        return found == byAsset_.end() ? nullptr : &found->second.front()->Assets();
    }

    uint64_t Removals() const { return removals_; }

    std::vector<AssetBundle*> All() const {
        std::vector<AssetBundle*> all;
        for (const auto& [id, bundle] : byAge_) all.push_back(bundle);
        return all;
    }

private:
    std::map<int, AssetBundle*> byAge_;
    std::unordered_map<std::string, std::vector<AssetBundle*>> byAsset_;
    uint64_t removals_ = 0;
};

AssetCollection::Source Unpack(std::string bytes, const std::string& name) {
    const ZipReader zip = ZipReader::FromMemory(std::move(bytes), name);
    AssetCollection::Source source{.root = std::string(AssetNames::kBundleRoot), .allowsBareNames = true};
    std::unordered_map<std::string, std::string> contents;
    // Comes before any entry is read, so that an archive which declares too much is refused before
    // its contents take memory.
    AssetBundle::CheckSize(zip);
    for (const ZipEntry* entry : AssetBundle::HeldEntries(zip)) {
        contents.emplace(entry->name, zip.Read(*entry));
        source.files.push_back({Strings::ToLower(entry->name), entry->name});
    }
    source.read = [contents = std::move(contents)](const std::string& location) { return contents.at(location); };
    // Asks the registry at each call, so bundles loaded after this one are found too.
    source.findElsewhere = [](const std::string& assetName) { return Local<LoadedBundles>().FindOwner(assetName); };
    return source;
}

// `read` runs inside the try block, so that a failure to read is logged like a failure to unpack.
// The bundle is registered after its constructor has succeeded, so a bad one leaves no entry.
AssetBundle* TryLoad(const std::string& name, const std::function<std::string()>& read) {
    try {
        AssetBundle& bundle = Create<AssetBundle>(read(), name);
        Local<LoadedBundles>().Add(bundle);
        return &bundle;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Cannot load the bundle {}: {}", name, error.what()));
        return nullptr;
    }
}

}  // namespace

AssetBundle* AssetBundle::LoadFromMemory(std::string bytes, const std::string& name) {
    // Moves the bytes out, which works because `TryLoad` calls this once.
    return TryLoad(name, [&] { return std::move(bytes); });
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& address) {
    return TryLoad(address, [&] { return ReadLocalAddress(address, Local<BundleRequestLimits>().maxBytes); });
}

std::shared_ptr<AssetRequest> AssetBundle::LoadFromFileAsync(std::string address) {
    return AssetRequest::StartOne([address = std::move(address)] { return LoadFromFile(address); });
}

std::vector<AssetBundle*> AssetBundle::AllLoaded() {
    return Local<LoadedBundles>().All();
}

uint64_t AssetBundle::UnloadedCount() {
    const auto* loaded = FindLocal<LoadedBundles>();
    return loaded ? loaded->Removals() : 0;
}

void AssetBundle::CheckSize(const ZipReader& zip) {
    const uint64_t bound = Local<AssetBundleLimits>().maxUnpackedBytes;
    uint64_t size = 0;
    // A plain sum could wrap: entries of 2^64 - 1 and 2 bytes would add up to 1 and pass the
    // bound. A total of exactly the bound is accepted.
    for (const ZipEntry* entry : HeldEntries(zip)) size = SaturatingAdd(size, entry->size);
    if (size > bound) throw Error("it unpacks to more than {} bytes", bound);
}

std::vector<const ZipEntry*> AssetBundle::HeldEntries(const ZipReader& zip) {
    std::vector<const ZipEntry*> held;
    std::unordered_map<std::string, const ZipEntry*> byAssetName;
    for (const ZipEntry& entry : zip.Entries()) {
        // `Find` gives the first entry of a name, so a later copy fails the pointer comparison.
        // With a.png, a.png and A.png, the second is skipped here and the third raises below. The
        // pointers kept are into `zip`, which must outlive them.
        if (entry.name.ends_with('/') || zip.Find(entry.name) != &entry) continue;
        const auto [other, isNew] = byAssetName.try_emplace(Strings::ToLower(entry.name), &entry);
        if (!isNew) throw Error(R"(its entries "{}" and "{}" name one asset)", other->second->name, entry.name);
        held.push_back(&entry);
    }
    return held;
}

AssetBundle::AssetBundle(std::string bytes, const std::string& name) : assets_(Unpack(std::move(bytes), name)) {
    SetName(std::string(AssetNames::FileName(name)));
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& file : assets_.Files()) names.push_back(file.name);
    return names;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string name, const ClassInfo* type) {
    return AssetRequest::StartOne(
        [self = Handle(this), name = std::move(name), type] { return self ? self->LoadAsset(name, type) : nullptr; });
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync(const ClassInfo* type) {
    return AssetRequest::Start(
        [self = Handle(this), type] { return self ? self->LoadAllAssets(type) : std::vector<Object*>(); });
}

void AssetBundle::Unload(bool destroyLoaded) {
    // Must come first: the next line ends the bundle, and with it the record of what it loaded.
    if (destroyLoaded) assets_.DestroyLoaded();
    DestroyImmediate(this);
}

const ClassInfo& AssetBundle::ClassOf(const std::type_info& type) {
    return Registry::Get().Require(type);
}

void AssetBundle::OnDestroy() {
    // Done here and not in `Unload`, so that a bundle destroyed without it leaves no dangling
    // pointer in the registry.
    Local<LoadedBundles>().Remove(*this);
}

}  // namespace Engine
