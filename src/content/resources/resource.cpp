/*
 * Holds the content of one resource and its links to the resources that it needs. The setters
 * store what a load brought, and the getters choose between stored content, a project asset and
 * the live bundle by kind and load mode. A bundle's single asset may be cached, after which the
 * bundle itself may be unloaded. Two counters shared by all resources tell whether anything was
 * lost since a resource was last found whole, so that repeated success checks seldom need to walk
 * the dependencies.
 */
#include "content/resources/resource.h"

#include <algorithm>
#include <unordered_set>

#include "content/paths/file_utils.h"
#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/resource_cache.h"
#include "core/logging/clogger.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/text_asset.h"
#include "platform/binding/registry.h"
#include "platform/runtime/time.h"
#include "platform/web/web_request.h"

namespace Framework {

using Engine::Object;
using Engine::Routine;

namespace {

constexpr std::string_view kTextureClass = "Engine.Texture2D";
constexpr std::string_view kAudioClipClass = "Engine.AudioClip";

bool IsAudioClip(Object* asset) {
    const Engine::ClassInfo* clip = Engine::Registry::Get().Find(kAudioClipClass);
    return asset && clip && clip->IsInstance(*asset);
}

}  // namespace

// A resource freed without being destroyed no longer counts on its dependencies. A chain of them may be too long for
// one destructor to run inside the other.
Resource::~Resource() {
    while (!dependencies_.empty()) {
        const Ptr last = std::move(dependencies_.back());
        dependencies_.pop_back();
        last->Release();
        if (last.use_count() > 1) continue;
        // A dependency that nobody else owns hands over its own list before it dies, so its
        // destructor finds nothing to do. With A needing B and B needing C, A's loop frees B and
        // then C. The counts that B held move along and are released here in turn.
        for (Ptr& next : std::exchange(last->dependencies_, {})) dependencies_.push_back(std::move(next));
    }
}

void Resource::SetDependencies(std::vector<Ptr> dependencies) {
    NoteLoss();
    // Nulls must go first, as the next line dereferences each entry.
    std::erase(dependencies, nullptr);
    for (const Ptr& dependency : dependencies) dependency->Retain();
    dependencies_ = std::move(dependencies);
}

Resource::Ptr Resource::FindDependency(std::string_view path) const {
    const auto found = std::ranges::find(dependencies_, path, &Resource::ResPath);
    return found == dependencies_.end() ? nullptr : *found;
}

void Resource::SetWWWAsset(Engine::WebRequest& download) {
    const auto decode = [&](std::string_view className) {
        return &Engine::AssetDecoders::Get().DecodeLoose(ResPath, std::string(download.Bytes()), className);
    };
    switch (ResType) {
        case ResourceType::ASSET_BUNDLE:
            return SetAssetBundle(Engine::AssetBundle::LoadFromMemory(std::string(download.Bytes()), download.Url()));
        case ResourceType::BYTES: return SetBytes(std::string(download.Bytes()));
        case ResourceType::TEXT: return SetText(std::string(download.Text()));
        case ResourceType::TEXTURE: return SetAssetObject(decode(kTextureClass));
        case ResourceType::AUDIO_CLIP: return SetAssetObject(decode(kAudioClipClass));
        default: return;
    }
}

void Resource::SetAssetBundle(Engine::AssetBundle* bundle) {
    // Only replacing a live bundle is a loss. A first bundle takes nothing from those that depend
    // on this resource.
    if (bundle_ && bundle_.Get() != bundle) NoteLoss();
    bundle_ = bundle;
    // Stays set for good, so that IsGone can tell a bundle that was unloaded from one that never
    // came.
    hadBundle_ |= bundle != nullptr;
}

Engine::AssetBundle* Resource::Bundle() const {
    return bundle_.Get();
}

std::optional<std::string> Resource::GetText() const {
    if (!HasLoaded() || ResType != ResourceType::TEXT) return std::nullopt;
    const auto* direct = Engine::Cast<Engine::TextAsset>(DirectObject());
    // Text that was set wins over the project asset; with neither, the result is empty.
    return !text_ && direct ? std::string(direct->Text()) : text_;
}

std::optional<std::string> Resource::GetBytes() const {
    if (!HasLoaded() || ResType != ResourceType::BYTES) return std::nullopt;
    const auto* direct = Engine::Cast<Engine::TextAsset>(DirectObject());
    return !bytes_ && direct ? direct->Bytes() : bytes_;
}

Object* Resource::GetAsset(const AssetQuery& query) {
    if (!HasLoaded()) return nullptr;
    if (!ReadsFromBundle()) return IsBundle() ? DirectObject() : StoredObject();
    // A cached asset answers even after its bundle has been unloaded. With neither bundle nor
    // cached asset, this gives null.
    if (!bundle_ || asset_) return AssetObject();

    Object* asset = nullptr;
    for (const AssetQuery& candidate : Candidates(query)) {
        if ((asset = bundle_->LoadAsset(*candidate.name, candidate.type))) break;
    }
    if (MayCacheAsset()) CacheAsset(asset);
    return asset;
}

std::optional<std::vector<Object*>> Resource::GetAllAssets() {
    // Without a live bundle, as after its single asset was cached and the bundle unloaded, the
    // list holds just the main asset.
    if (HasLoaded() && ReadsFromBundle() && bundle_) return bundle_->LoadAllAssets();
    Object* main = GetMainAsset();
    return main ? std::optional(std::vector{main}) : std::nullopt;
}

Routine Resource::GetAssetAsync(AssetQuery query, AssetHandler callback) {
    // The routine gets its own shared pointer, which keeps the resource alive through the waits
    // even if the cache drops it.
    return LoadAsset(SharedFrom(*this), std::move(query), std::move(callback));
}

Routine Resource::PreloadAssetBundleAsset(Handler callback) {
    return Preload(SharedFrom(*this), std::move(callback));
}

void Resource::UnloadBinaryBytes() {
    if (!bundle_ || bytesUnloaded_) return;
    bundle_->Unload(false);
    bytesUnloaded_ = true;
}

void Resource::Destroy() {
    // The flag is set before anything is released, so a second or nested call does nothing.
    if (std::exchange(isDestroyed_, true)) return;
    NoteLoss();
    for (const Ptr& dependency : std::exchange(dependencies_, {})) dependency->Release();
    ReleaseContent();
}

void Resource::ReleaseContent() {
    // A texture or audio clip belongs to the resource. An asset cached from a bundle may still be
    // in use by those who were given it, so it is only let go.
    if (!IsBundle()) Engine::Destroy(asset_.Get());
    if (bundle_) bundle_->Unload(false);
    asset_ = directAsset_ = nullptr;
    assetRequest_ = nullptr;
    text_ = bytes_ = std::nullopt;
    bytesUnloaded_ = true;
}

// The bundle may be unloaded during any of the waits.
Routine Resource::LoadAsset(Ptr self, AssetQuery query, AssetHandler callback) {
    if (!self->HasLoaded()) {
        callback(nullptr);
        co_return;
    }
    if (self->ReadsFromBundle()) {
        // Walks a copy, because Destroy or SetDependencies may change the list during a wait. A
        // destroyed dependency ends its wait too, as it might never be done.
        for (const Ptr& dependency : std::vector(self->dependencies_)) {
            while (!dependency->IsDone && !dependency->IsDestroy()) co_await Engine::NextFrame{};
        }
        while (self->IsLoadingAsset()) co_await Engine::NextFrame{};
    }
    // Checked after the waits: another routine may have cached the asset meanwhile, or the bundle
    // may be gone, and GetAsset then answers without loading.
    if (!self->ReadsFromBundle() || !self->bundle_ || self->asset_) {
        callback(self->GetAsset(query));
        co_return;
    }

    Engine::Handle<Object> asset;
    for (const AssetQuery& candidate : self->Candidates(query)) {
        // Kept in the member too, so that other routines see the load through IsLoadingAsset and
        // wait for it.
        const auto request = self->assetRequest_ = self->bundle_->LoadAssetAsync(*candidate.name, candidate.type);
        co_await request;
        asset = self->bundle_ ? request->Asset() : self->AssetObject();
        // Without the bundle, the next candidate would have nothing to load from.
        if (asset || !self->bundle_) break;
    }
    if (self->MayCacheAsset()) self->CacheAsset(asset.Get());
    callback(asset.Get());
}

Routine Resource::Preload(Ptr self, Handler callback) {
    // Evaluated again after the waits, since another load may have cached the asset or the bundle
    // may have been unloaded. It also ensures that the bundle has exactly one asset, which the
    // call to front() below relies on.
    const auto isWanted = [&] { return self->NeedPreLoad && self->MayCacheAsset() && !self->asset_; };
    while (isWanted() && self->IsLoadingAsset()) co_await Engine::NextFrame{};
    if (isWanted()) {
        const double start = Engine::Time::PreciseRealTime();
        const auto request = self->assetRequest_ =
            self->bundle_->LoadAssetAsync(self->bundle_->AllAssetNames().front());
        co_await request;
        if (self->bundle_) self->CacheAsset(request->Asset());
        CLogger::Log(
            fmt::format("{} instance: @{:.0f}ms", self->ResPath, (Engine::Time::PreciseRealTime() - start) * 1000));
    }
    // Called whether or not anything was preloaded.
    callback(*self);
}

Resource::Losses Resource::LossesSoFar() {
    return {resourceLosses_, Engine::AssetBundle::UnloadedCount()};
}

// What was not whole at the last losses is reached by nothing that is, so its change need not be told to the others.
void Resource::NoteLoss() {
    // Raising the count makes every mark stale at once. With the count at 5 and this resource
    // marked at 5, it becomes 6; a second change finds no mark and leaves it at 6.
    if (wholeAt_ == LossesSoFar()) ++resourceLosses_;
    wholeAt_.reset();
}

// A walk rather than recursion, for long chains and for bundles that need each other in a loop. Whatever a whole
// resource needs is whole too, so a walk that finds no loss marks all that it saw, and the next stops at them: checks
// of every bundle of a long chain take a time that grows with the chain, not with its square.
bool Resource::HasLostDependency() const {
    const Losses now = LossesSoFar();
    if (wholeAt_ == now) return false;
    std::vector<const Resource*> next{this};
    std::unordered_set<const Resource*> seen{this};
    while (!next.empty()) {
        const Resource* res = next.back();
        next.pop_back();
        for (const Ptr& dependency : res->dependencies_) {
            if (dependency->IsGone()) return true;
            // Skips what is already marked at the present counts, and what this walk has met,
            // which is what ends it in a loop of bundles.
            if (dependency->wholeAt_ != now && seen.insert(dependency.get()).second) next.push_back(dependency.get());
        }
    }
    // Reached only when no loss was found. After a check of A in the chain A, B, C, all three are
    // marked, and a check of B returns at once.
    for (const Resource* whole : seen) whole->wholeAt_ = now;
    return false;
}

bool Resource::ReadsFromBundle() const {
    return IsBundle() && ResourceCache::Instance().ResLoadMode() != ResourceLoadMode::Direct;
}

bool Resource::IsLoadingAsset() const {
    return assetRequest_ && !assetRequest_->IsDone();
}

/// The full names to try in turn.
std::vector<Resource::AssetQuery> Resource::Candidates(const AssetQuery& query) const {
    const FileUtils& files = FileUtils::Instance();
    if (query.name) return {{files.GetAssetNameInBundle(*query.name), query.type}};
    std::vector<AssetQuery> candidates;
    // Unnamed queries need a live bundle. With three assets, the one named as the bundle is tried
    // and then the first; with one asset, just that; with none, the list is empty and nothing is
    // loaded.
    if (bundle_->AssetCount() > 1) candidates.push_back({files.GetAssetNameInBundle(ResPath)});
    if (bundle_->AssetCount() > 0) candidates.push_back({bundle_->Assets().Files().front().name});
    return candidates;
}

bool Resource::MayCacheAsset() const {
    const auto& manifest = AssetBundleDependency::Instance();
    return bundle_ && bundle_->AssetCount() == 1 && manifest.IsUseBundleReference() &&
           manifest.GetReferencedCount(ResPath) <= 1;
}

// With its one asset cached, a bundle that no other needs has nothing more to give.
void Resource::CacheAsset(Object* asset) {
    asset_ = asset;
    // A count of 1 still allows caching, but the bundle stays loaded for the one that needs it.
    // The bundle of an audio clip stays loaded as well.
    if (AssetBundleDependency::Instance().GetReferencedCount(ResPath) == 0 && !IsAudioClip(asset)) UnloadBinaryBytes();
}

}  // namespace Framework
