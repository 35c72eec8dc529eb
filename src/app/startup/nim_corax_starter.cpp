#include "app/startup/nim_corax_starter.h"

#include "app/client/exit_status.h"
#include "app/startup/services.h"
#include "content/paths/file_utils.h"
#include "content/resources/resource_cache.h"
#include "content/resources/resource_load_mode_parser.h"
#include "core/logging/clogger.h"
#include "core/scheduling/main_thread_runner.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/application.h"
#include "platform/scene/scene_object.h"
#include "platform/script/resource_script_loader.h"
#include "platform/script/script_client.h"
#include "platform/text/numbers.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr std::string_view kWhite = "#ffffff";
constexpr std::string_view kBootstrap = "bootstrap";

struct LoadSettings {
    ResourceLoadMode mode = ResourceLoadMode::AssetBundle;
    bool scriptsFromBundles = true;
};

/// Only the editor can do without bundles.
LoadSettings ReadLoadSettings() {
    const auto* text = Resources::Load<TextAsset>("IgnorePreferences/ResourceLoadMode");
    if (!text) return {};
    ResourceLoadModeParser parser;
    parser.Parse(text->Text());
    const ResourceLoadMode mode = parser.ResLoadMode();
    const bool isDirect = mode == ResourceLoadMode::Direct;
    if (Host().IsEditor()) return {mode, parser.IsLuaBundle() && !isDirect};
    return {isDirect ? ResourceLoadMode::AssetBundle : mode, true};
}

std::string NameOf(ResourceLoadMode mode) {
    switch (mode) {
        case ResourceLoadMode::Direct: return "Direct";
        case ResourceLoadMode::AssetBundle: return "AssetBundle";
        case ResourceLoadMode::RemoteAssetBundle: return "RemoteAssetBundle";
    }
    return std::to_string(static_cast<int>(mode));
}

std::vector<std::string> SearchFolders() {
    const std::string& dataPath = Host().dataPath;
    const std::string project = dataPath.substr(0, dataPath.size() - std::string_view("Assets").size());
    return {fmt::format("{}/Assets/nimcorax-framework/{}/Lua", project, kBindingName),
            project + "/Assets/nimcorax-framework/Scripts/Lua", project + "/Assets/Scripts/Lua"};
}

}  // namespace

void NimCoraxStarter::Start() {
    if (!Nimcorax::ClaimTheStart("NimCoraxStarter")) return;
    CLogger::TryForceLog("NimCoraxStarter Start", "#00ff00");
    if (!Guard([&] { InitFramework(); })) return Application::Get().Quit(Nimcorax::kFailureStatus);

    ResourceCache& cache = ResourceCache::Instance();
    CLogger::TryForceLog("ResourceCache.Instance.resLoadMode=" + NameOf(cache.ResLoadMode()), kWhite);
    CLogger::TryForceLog("ResourceCache.Instance.isLuaBundle=" + Numbers::ToText(loader_->fromBundles), kWhite);
    if (!loader_->fromBundles) return StartLua();

    cache.GetResource(fmt::format("luascripts/{}", kBindingName),
                      Resource::Handler(this, &NimCoraxStarter::OnBindingBundleLoaded));
    cache.GetResource(fmt::format("luascripts/{}", kBootstrap),
                      Resource::Handler(this, &NimCoraxStarter::OnBootstrapBundleLoaded));
}

void NimCoraxStarter::InitFramework() {
    Application::Get().keepAwake = true;
    Application::Get().targetFrameRate = TargetFrameRate;
    FileUtils::Instance().Init();
    CLogger::Init();
    Nimcorax::AddDeviceManagers(GetSceneObject());
    GetSceneObject().GetOrAddComponent<MainThreadRunner>();
    Nimcorax::AddConnectionManagers(GetSceneObject());

    loader_ = ScriptLoader::Install<ResourceScriptLoader>();
    const LoadSettings settings = ReadLoadSettings();
    ResourceCache::Instance().Init(GetSceneObject(), settings.mode, true);
    loader_->fromBundles = settings.scriptsFromBundles;
}

void NimCoraxStarter::OnBindingBundleLoaded(Resource& resource) {
    KeepScriptBundle(resource, kBindingName, bindingBundle_);
}

void NimCoraxStarter::OnBootstrapBundleLoaded(Resource& resource) {
    KeepScriptBundle(resource, kBootstrap, bootstrapBundle_);
}

void NimCoraxStarter::KeepScriptBundle(Resource& resource, std::string_view shortName,
                                       std::shared_ptr<Resource>& kept) {
    CLogger::TryForceLog(fmt::format("{} {}", resource.ResPath, Numbers::ToText(resource.IsSuccess())), kWhite);
    if (!resource.IsSuccess() || !resource.Bundle()) return Application::Get().Quit(Nimcorax::kFailureStatus);

    kept = SharedFrom(resource);
    resource.Retain();
    loader_->AddSearchBundle(std::string(shortName), *resource.Bundle());
    // The cache would log a failing start script as its listener's fault, and not as an uncaught error.
    if (bindingBundle_ && bootstrapBundle_) Guard([&] { StartLua(); });
}

void NimCoraxStarter::StartLua() {
    CLogger::TryForceLog("NimCoraxStarter StartLua", kWhite);
    GetSceneObject().AddComponent<ScriptClient>().Run(SearchFolders(), "bootstrap/starter_lua.lua");
}

}  // namespace Framework
