/*
 * Fetches a bundle from its cached copy if there is one, and from its URL otherwise. The state
 * advances only when IsDone is called, directly or through Progress: a finished transfer goes to
 * FinishCopy or FinishDownload, and FinishCopy may start a second transfer. The request owns the
 * bundle until TakeBundle hands it over.
 */
#include "platform/assets/bundle_request.h"

#include <algorithm>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/diagnostics/debug.h"
#include "platform/math/saturating.h"
#include "platform/runtime/local.h"
#include "platform/web/web_request.h"

namespace Engine {

namespace {

/// The most that a bundle, or its copy in the bundle cache, may hold. A copy that the cache stored unpacked holds what
/// the bundle unpacks to beside the headers that the download held, and would be fetched anew at every request if it
/// were held to the download's bound.
std::int64_t MaxBytes(bool readsCopy) {
    const std::int64_t download = Local<BundleRequestLimits>().maxBytes;
    // Capped before the cast below, which would otherwise turn a huge limit negative. The sum
    // saturates for the same reason.
    const auto unpacked = std::min<std::uint64_t>(Local<AssetBundleLimits>().maxUnpackedBytes, INT64_MAX);
    return readsCopy ? SaturatingAdd(download, static_cast<std::int64_t>(unpacked)) : download;
}

}  // namespace

std::shared_ptr<BundleRequest> BundleRequest::Send(std::string url, Hash128 version, float timeoutSeconds) {
    return std::make_shared<BundleRequest>(std::move(url), std::move(version), timeoutSeconds);
}

BundleRequest::BundleRequest(std::string url, Hash128 version, float timeoutSeconds)
    : url_(std::move(url)), version_(std::move(version)), timeoutSeconds_(timeoutSeconds) {
    const auto copy = version_.IsValid() ? BundleCache::Get().Use(url_, version_) : std::nullopt;
    // Must be set before Fetch, which takes the size bound from it.
    readsCopy_ = copy.has_value();
    Fetch(copy ? "file://" + *copy : url_);
}

BundleRequest::~BundleRequest() {
    if (bundle_) bundle_->Unload(true);
}

bool BundleRequest::IsDone() {
    if (transfer_ && transfer_->IsDone()) {
        // Both members are cleared before the call, since FinishCopy may set `transfer_` anew;
        // clearing it afterwards would drop the download. IsDone then returns false again.
        const auto transfer = std::exchange(transfer_, nullptr);
        std::exchange(readsCopy_, false) ? FinishCopy(*transfer) : FinishDownload(*transfer);
    }
    return !transfer_;
}

float BundleRequest::Progress() {
    return IsDone() ? 1 : transfer_->Progress();
}

AssetBundle* BundleRequest::TakeBundle() {
    return std::exchange(bundle_, nullptr).Get();
}

void BundleRequest::Fetch(std::string url) {
    transfer_ =
        WebRequest::Send(std::move(url), {.timeoutSeconds = timeoutSeconds_, .maxBodyBytes = MaxBytes(readsCopy_)});
}

void BundleRequest::FinishCopy(WebRequest& transfer) {
    if (transfer.ErrorText().empty()) bundle_ = AssetBundle::LoadFromMemory(transfer.TakeBytes(), url_);
    if (bundle_) return;
    // A copy that cannot be read or opened is dropped, so later requests do not try it again.
    BundleCache::Get().Remove(url_, version_);
    Fetch(url_);
}

void BundleRequest::FinishDownload(WebRequest& transfer) {
    errorText_ = transfer.ErrorText();
    if (!errorText_.empty()) return;
    std::string bytes = transfer.TakeBytes();
    if (!version_.IsValid()) {
        bundle_ = AssetBundle::LoadFromMemory(std::move(bytes), url_);
        return;
    }
    // Not moved, as the cache still needs the bytes.
    bundle_ = AssetBundle::LoadFromMemory(bytes, url_);
    try {
        // Only bytes that opened as a bundle are stored. A failure here, such as a version that
        // does not match, costs the copy but not the bundle.
        if (bundle_) BundleCache::Get().Store(url_, version_, bytes);
    } catch (const Error& error) {
        Debug::LogWarning(fmt::format("The bundle {} was not cached: {}", url_, error.what()));
    }
}

}  // namespace Engine
