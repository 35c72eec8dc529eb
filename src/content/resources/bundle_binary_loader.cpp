#include "content/resources/bundle_binary_loader.h"

#include "content/paths/file_utils.h"
#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/wait_web_request_with_timeout.h"
#include "core/logging/clogger.h"
#include "platform/assets/bundle_request.h"
#include "platform/diagnostics/debug.h"
#include "platform/text/numbers.h"
#include "platform/web/web_request.h"

namespace Framework {

using Engine::Routine;

namespace {

// One try, without a limit on its whole length: the request itself fails when the server falls silent.
Routine FetchFile(Resource::Ptr res, std::string url) {
    const auto request = Engine::WebRequest::Send(url);
    co_await Engine::NextFrame{};
    co_await request;
    res->ErrorText = request->ErrorText();
    try {
        if (res->ErrorText.empty()) res->SetWWWAsset(*request);
    } catch (const std::exception& error) {
        res->ErrorText = error.what();
    }
    if (!res->ErrorText.empty())
        CLogger::LogError(fmt::format("Load resource [{}] failed,errorMsg={}", url, res->ErrorText));
}

/// Gives the resource the request's bundle; the result is why there is none.
std::string TakeBundle(Resource& res, Engine::BundleRequest& request) {
    if (!request.IsDone()) return fmt::format("{} time out cause not doned", res.ResPath);
    if (!request.ErrorText().empty()) return request.ErrorText();
    res.SetAssetBundle(request.TakeBundle());
    return res.Bundle() ? "" : fmt::format("{} is not a valid asset bundle.", res.ResPath);
}

}  // namespace

void BundleBinaryLoader::RequestAsset(Resource& res) {
    waiting_.emplace_back(SharedFrom(res));
    if (HasIdleLoader()) StartLastingRoutine(Work());
}

Routine BundleBinaryLoader::Work() {
    ++running_;
    while (!waiting_.empty()) {
        Hold held = std::move(waiting_.front());
        waiting_.pop_front();
        const Resource::Ptr res = held.Get();
        try {
            const std::string url = FileUtils::Instance().FullPathForFile(res->ResPath, res->ResType);
            Routine fetch = res->IsBundle() ? FetchBundle(res, url) : FetchFile(res, url);
            co_await std::move(fetch);
        } catch (const std::exception& error) {
            res->ErrorText = error.what();
        }
        held.LetGo();
        Engine::Guard([&] { onLoaded_(*res); });
    }
    --running_;
}

// A routine that is reporting when its object is destroyed runs on until its next wait; it starts no other transfer.
void BundleBinaryLoader::TearDown() {
    Component::TearDown();
    waiting_.clear();
    Engine::DestroyImmediate(whole_.Get());
}

Routine BundleBinaryLoader::FetchBundle(Resource::Ptr res, std::string url) {
    // An unlisted bundle has the zero hash, which bypasses the cache.
    Engine::Hash128 version;
    if (usesCache_)
        version =
            AssetBundleDependency::Instance().GetAssetBundleHash128(FileUtils::BundleFileName(res->ResPath)).second;

    for (int attempt = 0; attempt < RETRY_TIME; ++attempt) {
        const auto request = Engine::BundleRequest::Send(url, version);
        co_await WaitWebRequestWithTimeout(request, TIMEOUT);
        res->ErrorText = TakeBundle(*res, *request);
        if (attempt > 0) {
            const bool isDone = res->Bundle() || !request->ErrorText().empty();
            CLogger::LogWarn(fmt::format("Load resource {}, isDone = {}, RetryTime = {}", url,
                                         Engine::Numbers::ToText(isDone), attempt));
        }
        if (res->Bundle()) break;
    }
}

}  // namespace Framework
