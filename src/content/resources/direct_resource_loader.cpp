/*
 * Loads resources as project assets, one at a time in the order of the requests. LoadResource
 * queues a resource and starts Work if nothing is loading; Work then takes the queue from the
 * front, lets Read store the asset or an error text, and reports each outcome.
 */
#include "content/resources/direct_resource_loader.h"

#include <algorithm>

#include "content/paths/file_utils.h"
#include "core/logging/clogger.h"
#include "platform/assets/resources.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

namespace {

constexpr float kReadDelaySeconds = 0.01f;
constexpr int kMaxRetries = 1;

Engine::Routine Read(Resource::Ptr res) {
    const std::string path = FileUtils::Instance().FullPathForFile(res->ResPath, ResourceType::ASSET_BUNDLE);
    for (;; ++res->TryLoadCount) {
        co_await Engine::RealSeconds{kReadDelaySeconds};
        res->SetDirectAsset(Engine::LoadProjectAsset(path));
        if (res->DirectObject()) co_return;
        // The count starts at 0: a first miss raises it to 1, and a second miss ends the loop, so
        // there are two reads at most.
        if (res->TryLoadCount >= kMaxRetries) break;
    }
    res->ErrorText = fmt::format("Load resource [{}] failed", path);
    CLogger::LogError(res->ErrorText);
}

}  // namespace

void DirectResourceLoader::LoadResource(Resource& res) {
    if (IsLoading(res) || IsWaitting(res)) return;
    res.Retain();
    waiting_.push_back(SharedFrom(res));
    if (HasIdleLoader()) StartLastingRoutine(Work());
}

bool DirectResourceLoader::IsWaitting(const Resource& res) const {
    return std::ranges::count(waiting_, &res, &Resource::Ptr::get);
}

void DirectResourceLoader::RemoveResource(Resource& res) {
    if (std::erase(waiting_, SharedFrom(res))) res.Release();
}

std::vector<Resource::Ptr> DirectResourceLoader::TakeUnreported() {
    std::vector<Resource::Ptr> taken;
    if (loading_) taken.push_back(std::move(loading_));
    std::ranges::move(waiting_, std::back_inserter(taken));
    waiting_.clear();
    return taken;
}

Engine::Routine DirectResourceLoader::Work() {
    while (!waiting_.empty()) {
        loading_ = std::move(waiting_.front());
        waiting_.pop_front();
        try {
            co_await Read(loading_);
        } catch (const std::exception& error) {
            loading_->ErrorText = error.what();
        }
        Engine::Guard([&] { Report(*loading_); });
    }
    // Cleared only when the queue is empty. Until then HasIdleLoader is false, so a request made
    // during a report just joins the queue and no second Work starts.
    loading_ = nullptr;
}

}  // namespace Framework
