#include "platform/assets/scene_loading.h"

#include <deque>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/resources.h"
#include "platform/diagnostics/debug.h"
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

SceneObject& ReadScene(std::string_view name) {
    const std::string tail = fmt::format("/{}{}", Strings::ToLower(WithoutSceneEnding(name)), AssetNames::kSceneEnding);
    std::vector<AssetCollection*> places;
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
};

/// Loads asked for while another load delivers its notice. They start once it returns, so that loads never nest.
struct SceneLoadQueue {
    bool isLoading = false;
    std::deque<PendingLoad> waiting;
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

void LoadNow(std::string_view name, LoadSceneMode mode) {
    Scene::Get().Load(SceneNameOf(name), ReadScene(name), mode);
}

// A waiting load's caller has returned long ago, so its failure can only be logged.
void LoadWaiting(SceneLoadQueue& queue) {
    const LoadTurn turn(queue);
    for (int chained = 0; !queue.waiting.empty(); ++chained) {
        if (chained == kMaxChainedLoads) {
            AssetRequest::StartOne([] {
                LoadWaiting(Local<SceneLoadQueue>());
                return nullptr;
            });
            return;
        }
        const PendingLoad next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        Guard([&] { LoadNow(next.name, next.mode); });
    }
}

}  // namespace

void LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneLoadQueue& queue = Local<SceneLoadQueue>();
    if (queue.isLoading) return queue.waiting.push_back({std::string(name), mode});
    {
        const LoadTurn turn(queue);
        LoadNow(name, mode);
    }
    LoadWaiting(queue);
}

std::shared_ptr<AssetRequest> LoadSceneAsync(std::string name, LoadSceneMode mode) {
    return AssetRequest::StartOne([name = std::move(name), mode] {
        LoadScene(name, mode);
        return nullptr;
    });
}

std::shared_ptr<AssetRequest> UnloadSceneAsync(std::string name) {
    return AssetRequest::StartOne([name = std::move(name)] {
        if (!Scene::Get().Unload(SceneNameOf(name))) throw Error("The scene \"{}\" is not loaded", name);
        return nullptr;
    });
}

}  // namespace Engine
