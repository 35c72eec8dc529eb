#include "platform/assets/scene_loading.h"

#include <deque>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/resources.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"

namespace Engine {

namespace {

std::string_view WithoutSceneEnding(std::string_view name) {
    return Strings::ToLower(name).ends_with(AssetNames::kSceneEnding) ? AssetNames::WithoutEnding(name) : name;
}

std::string SceneNameOf(std::string_view name) {
    return std::string(AssetNames::FileName(WithoutSceneEnding(name)));
}

SceneObject& ReadScene(std::string_view name, const Handle<AssetBundle>& from) {
    const std::string tail = fmt::format("/{}{}", Strings::ToLower(WithoutSceneEnding(name)), AssetNames::kSceneEnding);
    std::vector<AssetCollection*> places;
    if (from) places.push_back(&from->Assets());
    for (AssetBundle* bundle : AssetBundle::AllLoaded()) places.push_back(&bundle->Assets());
    places.push_back(&Resources::BuiltIn());

    for (AssetCollection* place : places) {
        for (const AssetCollection::File& file : place->Files()) {
            if (("/" + file.name).ends_with(tail)) return static_cast<SceneObject&>(place->DecodeUnshared(file));
        }
    }
    throw Error("The scene \"{}\" is neither in a loaded bundle nor among the built-in resources", name);
}

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    /// An asynchronous load's, which it ends; a plain load has none, and raises its failure to its caller.
    std::shared_ptr<AssetRequest> request;
    Handle<AssetBundle> from;
};

/// Loads asked for while another load delivers its notice, or while earlier ones still wait. They start in the order
/// asked, once the load before them has returned, so that loads never nest.
struct SceneLoadQueue {
    bool isLoading = false;
    std::deque<PendingLoad> waiting;

    bool IsBusy() const { return isLoading || !waiting.empty(); }
};

/// Marks a load as under way for as long as it lives.
class LoadTurn {
public:
    explicit LoadTurn(SceneLoadQueue& queue) : queue_(queue) { queue_.isLoading = true; }
    ~LoadTurn() { queue_.isLoading = false; }
    LoadTurn(const LoadTurn&) = delete;
    LoadTurn& operator=(const LoadTurn&) = delete;

private:
    SceneLoadQueue& queue_;
};

/// How many waiting loads may follow a load in its frame; the rest start in the next, so that a notice that always
/// asks for another load still lets frames pass.
constexpr int kMaxChainedLoads = 16;
/// How many loads may wait at once. One asked for beyond that is refused, as a scene that is missing would be.
constexpr std::size_t kMaxWaitingLoads = 256;

void LoadNow(const PendingLoad& load) {
    Scene::Get().Load(SceneNameOf(load.name), ReadScene(load.name, load.from), load.mode);
}

/// A plain load's failure reaches its caller; an asynchronous one's ends its request.
void Run(const PendingLoad& load) {
    if (!load.request) return LoadNow(load);
    load.request->Complete([&] {
        LoadNow(load);
        return std::vector<Object*>();
    });
}

// A waiting plain load's caller has returned long ago, so its failure can only be logged.
void LoadWaiting(SceneLoadQueue& queue) {
    const LoadTurn turn(queue);
    for (int chained = 0; !queue.waiting.empty(); ++chained) {
        if (chained == kMaxChainedLoads) {
            Application::Get().Post([] { LoadWaiting(Local<SceneLoadQueue>()); });
            return;
        }
        const PendingLoad next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        Guard([&] { Run(next); });
    }
}

void Wait(SceneLoadQueue& queue, PendingLoad load) {
    if (queue.waiting.size() < kMaxWaitingLoads) return queue.waiting.push_back(std::move(load));
    const auto refuse = [&]() -> std::vector<Object*> {
        throw Error("The scene \"{}\" is not loaded: {} scene loads wait already", load.name, kMaxWaitingLoads);
    };
    if (load.request) return load.request->Complete(refuse);
    refuse();
}

void Ask(PendingLoad load) {
    SceneLoadQueue& queue = Local<SceneLoadQueue>();
    if (queue.IsBusy()) return Wait(queue, std::move(load));
    {
        const LoadTurn turn(queue);
        Run(load);
    }
    LoadWaiting(queue);
}

}  // namespace

void LoadScene(std::string_view name, LoadSceneMode mode) {
    Ask({std::string(name), mode, nullptr});
}

std::shared_ptr<AssetRequest> LoadSceneAsync(std::string name, LoadSceneMode mode) {
    return LoadBundleSceneAsync(nullptr, std::move(name), mode);
}

std::shared_ptr<AssetRequest> LoadBundleSceneAsync(Handle<AssetBundle> bundle, std::string name, LoadSceneMode mode) {
    auto request = std::make_shared<AssetRequest>();
    Application::Get().Post([load = PendingLoad{std::move(name), mode, request, std::move(bundle)}] { Ask(load); });
    return request;
}

std::shared_ptr<AssetRequest> UnloadSceneAsync(std::string name) {
    return AssetRequest::StartOne([name = std::move(name)] {
        if (!Scene::Get().Unload(SceneNameOf(name))) throw Error("The scene \"{}\" is not loaded", name);
        return nullptr;
    });
}

}  // namespace Engine
