/*
 * Holds the counts and the download queue that the concrete loaders share. A script's request
 * counts as undelivered until TakeDelivery turns it into a hold, which one unload gives back; an
 * unload that comes too early is remembered and takes effect at the delivery. Downloads into the
 * cache go through Schedule, which starts or queues them by the number running, and each one that
 * ends takes the next from the queue.
 */
#include "content/bundles/bundle_loader.h"

#include "content/paths/file_utils.h"
#include "core/logging/clogger.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/resources.h"
#include "platform/binding/convert.h"

namespace Velk {

void IBundleLoader::UnloadUnusedAssets() {
    Engine::Resources::UnloadUnusedAssets();
}

Engine::Hash128 IBundleLoader::GetAssetBundleHash(const std::string& assetBundleName) const {
    return RequireManifest().GetAssetBundleHash(Framework::FileUtils::BundleFileName(assetBundleName));
}

std::vector<std::string> IBundleLoader::GetAllAssetBundles() const {
    return RequireManifest().GetAllAssetBundles();
}

bool IBundleLoader::GiveBackForScripts(const std::string& key) {
    const auto held = scriptHolds_.find(key);
    if (held == scriptHolds_.end()) return false;
    // The entry goes with its last hold, so a key that is found has a count of at least one.
    if (--held->second == 0) scriptHolds_.erase(held);
    return true;
}

bool IBundleLoader::TakeDelivery(const std::string& key) {
    ++scriptHolds_[key];
    const auto waiting = undelivered_.find(key);
    if (waiting == undelivered_.end()) return false;
    const bool isUnloaded = waiting->second.unloaded > 0;
    // With two requests and one early unload, the first delivery returns true and leaves one
    // request and no unload; the second returns false and erases the entry.
    waiting->second.unloaded -= isUnloaded;
    if (--waiting->second.requests == 0) undelivered_.erase(waiting);
    return isUnloaded;
}

void IBundleLoader::UnloadBeforeDelivery(const std::string& key, const std::string& assetBundleName) {
    const auto waiting = undelivered_.find(key);
    if (waiting == undelivered_.end() || waiting->second.unloaded == waiting->second.requests)
        return RefuseUnload(assetBundleName);
    ++waiting->second.unloaded;
}

void IBundleLoader::RefuseUnload(const std::string& assetBundleName) {
    Framework::CLogger::LogWarn(
        fmt::format("UnloadAssetBundle {}: the scripts hold no load of it that is not unloaded", assetBundleName));
}

// Before the function is kept, so that a request that raises is none; and at once, so that a download that waits for
// a slot starts whatever became of the manifest meanwhile.
void IBundleLoader::DownloadAndCacheAssetBundleAsync(std::string assetBundleName, Engine::ScriptFunction func) {
    Engine::Hash128 version = GetAssetBundleHash(assetBundleName);
    std::string url = GetDownloadingURL(assetBundleName);
    Schedule({{std::move(assetBundleName), AnswerOnce(std::move(func))}, std::move(url), std::move(version)});
}

std::function<void(bool)> IBundleLoader::AnswerOnce(Engine::ScriptFunction func) {
    const PendingAnswers::Answer answered = downloads_.Await([func] { func(false); });
    return [answered, func](bool cached) {
        answered();
        func(cached);
    };
}

void IBundleLoader::Schedule(Queued queued) {
    if (currTaskCount_ >= maxTaskCount_) return taskQueue_.push_back(std::move(queued));
    // The slot is taken here but given back by Download, through FreeSlot.
    ++currTaskCount_;
    StartLastingRoutine(RunTask(Download(std::move(queued.task), std::move(queued.url), queued.version)));
}

Engine::Routine IBundleLoader::RunTask(Engine::Routine download) {
    co_await std::move(download);
    if (taskQueue_.empty()) co_return;
    Queued next = std::move(taskQueue_.front());
    taskQueue_.pop_front();
    // The limit is checked again, since a new request may have taken the slot in the frame
    // between.
    Schedule(std::move(next));
}

// The routines stop first, so that none answers after the list is taken.
void IBundleLoader::TearDown() {
    Component::TearDown();
    // Queued tasks never start, but AnswerOnce registered their answers at the request, so FailAll
    // reaches them too.
    taskQueue_.clear();
    downloads_.FailAll();
}

}  // namespace Velk
