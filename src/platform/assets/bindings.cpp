/*
 * Declares the asset classes, bundles, scenes and built-in resources in the binding registry, and
 * adds the decoders for templates, data assets and manifests. BindAssets is the way in and calls
 * the other two Bind functions. The decoders run only later, when a file is decoded, and take
 * their JSON and resolver from the AssetInput they are given.
 */
#include "platform/assets/bindings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/assets/text_asset.h"
#include "platform/binding/registry.h"
#include "platform/diagnostics/debug.h"

namespace Engine {

namespace {

// The file's "name" key decides, not the name the object has after reading: without the key,
// "ui/door.prefab" gives "door" whatever the reader set. Should the file give an empty name,
// AssetDecoder::Run still puts the stem in its place.
Object& DecodeTemplate(AssetInput& input) {
    SceneObject& root = ReadTemplate(input.Json(), input.Resolver());
    if (!input.Json().contains("name")) root.SetName(std::string(AssetNames::Stem(input.Path())));
    return root;
}

/// An asset of whichever declared class its "type" names.
Object& DecodeDataAsset(AssetInput& input) {
    // Comparing with the end of a second Json() call works because both calls return the same
    // cached document.
    const auto type = input.Json().find("type");
    if (type == input.Json().end() || !type->is_string()) throw Error("type: expected the name of a class");
    const ClassInfo* info = Registry::Get().Find(type->get<std::string>());
    // Refuses unknown names, classes that cannot be created and types that are not objects, before
    // anything is made. The last matters because the result is returned as an Object.
    if (!info || !info->create || info->type->kind != TypeInfo::Kind::Object)
        throw Error("type: {} is not a class of assets", type->dump());
    const Value asset = info->create();
    // The object exists before its fields are read, so an error in a field is raised after the
    // object was made.
    ReadFields(input.Json(), asset, input.Resolver());
    return *asset.AsObject();
}

Object& DecodeManifest(AssetInput& input) {
    return Create<AssetBundleManifest>(AssetBundleManifest::ReadEntries(input.Json()));
}

// The lambdas settle which parameters a binding takes. LoadFromMemory, for one, can also be given
// the bundle's origin, as BundleRequest does, but here it takes the bytes alone.
void BindBundles(Registry& registry) {
    registry.Class<AssetBundle, Object>("Engine.AssetBundle")
        .Static("LoadFromFile", &AssetBundle::LoadFromFile)
        .Static("LoadFromFileAsync", &AssetBundle::LoadFromFileAsync)
        .Static("LoadFromMemory", [](std::string bytes) { return AssetBundle::LoadFromMemory(std::move(bytes)); })
        .Static("GetAllLoaded", &AssetBundle::AllLoaded)
        .Method("GetAllAssetNames", &AssetBundle::AllAssetNames)
        .Method("Contains", &AssetBundle::Contains)
        .Method("LoadAsset", [](AssetBundle& self, std::string_view name,
                                const ClassInfo* type) { return self.LoadAsset(name, type); })
        .Method("LoadAssetAsync", &AssetBundle::LoadAssetAsync)
        .Method("LoadAllAssets", &AssetBundle::LoadAllAssets)
        .Method("LoadAllAssetsAsync",
                [](AssetBundle& self, const ClassInfo* type) { return self.LoadAllAssetsAsync(type); })
        .Method("Unload", &AssetBundle::Unload);

    // With `__eq` and `__tostring`, hashes compare by their digits and print as them, rather than
    // by the identity of the object that holds them.
    registry.Class<Hash128>("Engine.Hash128", kScripts)
        .ReadOnly("isValid", &Hash128::IsValid)
        .Method("ToString", &Hash128::ToString)
        .Method("__tostring", &Hash128::ToString)
        .Method("__eq", &Hash128::operator==);

    registry.Class<AssetBundleManifest, Object>("Engine.AssetBundleManifest")
        .Method("GetAllAssetBundles", &AssetBundleManifest::GetAllAssetBundles)
        .Method("GetAllAssetBundlesWithVariant", &AssetBundleManifest::GetAllAssetBundlesWithVariant)
        .Method("GetAssetBundleHash", &AssetBundleManifest::GetAssetBundleHash)
        .Method("GetDirectDependencies", &AssetBundleManifest::GetDirectDependencies)
        .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies);
}

void BindScenes(Registry& registry) {
    // Both load functions below fall back on Single when no mode is given.
    registry.Enum<LoadSceneMode>("Engine.LoadSceneMode",
                                 {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
    /// Loads and unloads scenes by name, which is the name of the scene's file.
    registry.StaticClass("Engine.SceneManager")
        .Static("LoadScene", &LoadScene, Defaults(LoadSceneMode::Single))
        .Static("LoadSceneAsync", &LoadSceneAsync, Defaults(LoadSceneMode::Single))
        .Static("UnloadSceneAsync", &UnloadSceneAsync)
        .Static("IsLoaded", [](std::string_view name) { return Scene::Get().IsLoaded(name); })
        .StaticProperty("activeSceneName", [] { return Scene::Get().ActiveName(); });
}

}  // namespace

// Meant to run once for each AssetDecoders: a second call would append the same decoders again,
// and AssetDecoders::For would then list each of them twice.
void BindAssets(Registry& registry) {
    registry.Class<TextAsset, Object>("Engine.TextAsset")
        .ReadOnly("text", &TextAsset::Text)
        .ReadOnly("bytes", &TextAsset::Bytes);

    registry.Class<AssetRequest, AsyncOperation>("Engine.AssetRequest", kScripts)
        .ReadOnly("asset", &AssetRequest::Asset)
        .ReadOnly("allAssets", &AssetRequest::AllAssets)
        .ReadOnly("error", [](AssetRequest& self) {
            // No error is reported as no value rather than as an empty string, so a plain test for
            // presence is enough. A request that still runs has none either.
            return self.ErrorText().empty() ? std::nullopt : std::optional(self.ErrorText());
        });

    registry.StaticClass("Engine.Resources")
        .Static("Load",
                [](std::string_view path, const ClassInfo* type) {
                    // The warning belongs to this binding alone: Resources::Load itself returns
                    // null to C++ callers, and LoadAsync below is bound without one.
                    Object* asset = Resources::Load(path, type);
                    if (!asset)
                        Debug::LogWarning(fmt::format("Resources.Load: no built-in resource {} was found", path));
                    return asset;
                })
        .Static("LoadAsync", &Resources::LoadAsync)
        .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets);

    BindBundles(registry);
    BindScenes(registry);

    AssetDecoders& decoders = AssetDecoders::Get();
    // Scenes and prefabs share a format and a decoder. They are Linked, as the resolver may be
    // asked for other assets.
    decoders.AddJson<SceneObject>({".prefab", std::string(AssetNames::kSceneEnding)}, DecodeTemplate);
    // The class is known only once the file's "type" is read, so the decoder is declared for
    // Object. Makes therefore refuses it for a narrower class, and Container tells that its
    // objects may still be of one.
    decoders.AddContainer<Object>({".asset"}, DecodeDataAsset);
    // This ending is a whole name without a dot. Of the three decoders here it is the only Plain
    // one, and so the only one that DecodeLoose can choose.
    decoders.Add<AssetBundleManifest>({std::string(AssetNames::kManifestAsset)}, DecodeManifest);
}

}  // namespace Engine
