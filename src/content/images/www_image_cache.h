#pragma once

#include <chrono>
#include <deque>
#include <unordered_map>

#include "core/singletons/singleton_component.h"
#include "platform/binding/callback.h"

namespace Engine {
class Texture2D;
}

namespace Framework {

/// The bounds of the URL image loads, as an `Engine::Local`.
struct WwwImageLimits {
    /// For a load as a whole: a server that trickles just fast enough not to stall must not hold a slot for good.
    std::chrono::milliseconds loadDeadline{60'000};
};

/// The texture of one URL. The cache counts once on it, as do its load and each user who keeps it.
class WWWImageResource : public Engine::Shared {
public:
    explicit WWWImageResource(std::string address) : url(std::move(address)) {}

    bool IsSuccess() const { return IsDone && ErrorText.empty(); }
    bool IsDestroy() const { return isDestroyed_; }
    int RefCount() const { return refCount_; }
    void Retain() { ++refCount_; }
    void Release() { refCount_ -= refCount_ > 0; }
    /// The texture itself goes with the other assets that nothing refers to.
    void Destroy();

    const std::string url;
    bool IsDone = false;
    std::string ErrorText;
    Engine::Handle<Engine::Texture2D> tex2D;

private:
    bool isDestroyed_ = false;
    int refCount_ = 0;
};

/// One texture for each URL, a few loading at a time. Whoever needs it adds it to an object that stays active.
class WWWImageCache : public SingletonComponent<WWWImageCache> {
public:
    using Entry = std::shared_ptr<WWWImageResource>;
    using LoadHandler = Engine::Callback<WWWImageResource&>;

    static constexpr int MAX_CONCUR_COUNT = 3;

    /// For an entry that is done, the handler is called inside this call. A failed entry is then forgotten.
    Entry GetResource(const std::string& url, LoadHandler onComplete);
    void RemoveListener(const std::string& url, const LoadHandler& onComplete);
    bool IsLoading(const WWWImageResource& res) const;
    bool HasIdleLoader() const { return std::ssize(loading_) < MAX_CONCUR_COUNT; }

    /// Refused, with an error line, while others count on the entry. One that is loading only loses its listeners.
    void DestroyResource(WWWImageResource& res);
    void DestroyResource(const std::string& url);
    void DestroyUnusedResources();

protected:
    /// The loads under way or waiting end as failed, once the routines have stopped, so that those who wait hear it and
    /// may ask the next cache.
    void TearDown() override;

private:
    void LoadNext();
    Engine::Routine Load(Entry res);
    void OnResourceDone(const Entry& res);

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<Entry, Engine::CallbackList<WWWImageResource&>> listeners_;
    std::deque<Entry> waiting_;
    std::vector<Entry> loading_;
};

}  // namespace Framework
