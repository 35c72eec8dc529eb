#include "content/images/www_image_cache.h"

#include <algorithm>

#include "core/logging/clogger.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/web/web_request.h"

namespace Framework {

void WWWImageResource::Destroy() {
    isDestroyed_ = true;
    tex2D = nullptr;
}

WWWImageCache::Entry WWWImageCache::GetResource(const std::string& url, LoadHandler onComplete) {
    if (url.empty()) CLogger::LogError("[url=], www image path is empty!");
    auto [slot, isNew] = entries_.try_emplace(url);
    // A failed entry is still the URL's while its listeners hear of it, and one of them may ask again.
    if (!isNew && slot->second->IsDone && !slot->second->IsSuccess()) isNew = true;
    if (isNew) slot->second = std::make_shared<WWWImageResource>(url);
    const Entry res = slot->second;
    if (res->IsDone) {
        onComplete(*res);
        return res;
    }
    listeners_[res].Add(std::move(onComplete));
    if (isNew) {
        res->Retain();  // The cache's own count.
        res->Retain();  // That of the load.
        waiting_.push_back(res);
        LoadNext();
    }
    return res;
}

void WWWImageCache::RemoveListener(const std::string& url, const LoadHandler& onComplete) {
    const auto entry = entries_.find(url);
    if (entry != entries_.end() && listeners_.contains(entry->second)) listeners_[entry->second].Remove(onComplete);
}

bool WWWImageCache::IsLoading(const WWWImageResource& res) const {
    return std::ranges::count(loading_, &res, &Entry::get);
}

void WWWImageCache::DestroyResource(WWWImageResource& res) {
    if (res.IsDestroy()) return;
    const Entry kept = SharedFrom(res);
    if (res.IsDone && res.RefCount() > 1)
        return CLogger::LogError(fmt::format("DestroyWWWImageResource[url={}],RefCount>1.", res.url));
    listeners_.erase(kept);
    if (IsLoading(res)) return;
    if (std::erase(waiting_, kept)) res.Release();
    if (const auto entry = entries_.find(res.url); entry != entries_.end() && entry->second == kept)
        entries_.erase(entry);
    res.Destroy();
}

void WWWImageCache::DestroyResource(const std::string& url) {
    if (const auto entry = entries_.find(url); entry != entries_.end()) DestroyResource(*entry->second);
}

void WWWImageCache::DestroyUnusedResources() {
    for (const auto& [url, res] : std::unordered_map(entries_)) {
        if (res->RefCount() <= 1) DestroyResource(*res);
    }
}

void WWWImageCache::LoadNext() {
    while (HasIdleLoader() && !waiting_.empty()) {
        loading_.push_back(std::move(waiting_.front()));
        waiting_.pop_front();
        StartLastingRoutine(Load(loading_.back()));
    }
}

Engine::Routine WWWImageCache::Load(Entry res) {
    const auto deadline = std::chrono::duration<float>(Engine::Local<WwwImageLimits>().loadDeadline);
    const auto request = Engine::WebRequest::Send(res->url, {.timeoutSeconds = deadline.count()});
    co_await request;
    res->ErrorText = request->ErrorText();
    try {
        if (res->ErrorText.empty())
            res->tex2D = Engine::Create<Engine::Texture2D>(Engine::Bitmap::Decode(request->Bytes()));
    } catch (const std::exception& error) {
        res->ErrorText = error.what();
    }
    res->IsDone = true;
    res->Release();
    std::erase(loading_, res);
    Engine::Guard([&] { OnResourceDone(res); });
    LoadNext();
}

void WWWImageCache::TearDown() {
    SingletonComponent::TearDown();
    waiting_.clear();
    loading_.clear();
    for (const auto& entry : std::exchange(listeners_, {})) {
        const auto& res = entry.first;
        res->ErrorText = "the image cache went before the image loaded";
        res->IsDone = true;
        for (const LoadHandler& listener : *entry.second.Snapshot()) Engine::Guard([&] { listener(*res); });
    }
}

void WWWImageCache::OnResourceDone(const Entry& res) {
    if (!res->IsSuccess()) CLogger::LogError(fmt::format("Load www image [{}] failed", res->url));
    const auto listeners = listeners_[res].Snapshot();
    listeners_.erase(res);
    for (const LoadHandler& listener : *listeners) {
        try {
            listener(*res);
        } catch (const std::exception& error) {
            CLogger::LogError(fmt::format("WWWImageResource Handle Error=====>{}@{}@{}", res->url, error.what(),
                                          Engine::StackOf(error)));
        }
    }
    if (!res->IsSuccess()) DestroyResource(*res);
}

}  // namespace Framework
