#include "platform/assets/scene_loading.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/resources.h"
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

}  // namespace

void LoadScene(std::string_view name, LoadSceneMode mode) {
    Scene::Get().Load(SceneNameOf(name), ReadScene(name), mode);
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
