#pragma once

#include "content/bindings.h"
#include "content/bundles/bundle_manager.h"
#include "content/expansion/persistent_obb_file_config.h"
#include "content/paths/file_utils.h"
#include "core/native/native_mgr.h"
#include "platform/binding/registry.h"
#include "support/bundles.h"
#include "support/client_test.h"
#include "support/http_server.h"

namespace Testing {

/// A component that refers to an asset: "Test.Holder".
struct AssetHolder : Engine::Component {
    Engine::Handle<Engine::Object> asset;
};

/// A base of its own, so that it is there before the client is.
struct InstallFolder {
    TempFolder install;
};

/// A client whose package holds `bundles`. Scripts have the globals `cache`, `files`, `manifest` and `manager`, and
///   await(start)     calls start(done), runs frames until `done` is called, and gives its arguments
class ContentTest : protected InstallFolder, public ClientTest {
protected:
    explicit ContentTest(const std::string& packageName = "game.apk",
                         Engine::HostPlatform platform = Engine::HostPlatform::Android)
        : ClientTest(Declare, {.platform = platform, .dataPath = install / packageName, .debugBuild = true}),
          packageName_(packageName) {
        Framework::FileUtils::Instance().Init();
        root = Engine::SceneObject::New("Root");
        root->AddComponent<Framework::NativeMgr>();
        SetGlobal("root", root);
        Lua(R"lua(
            cache, files = Framework.ResourceCache.Instance, Framework.FileUtils.Instance
            manifest, manager = Framework.AssetBundleDependency.Instance, Velk.BundleManager
            function await(start)
                local results
                start(function(...) results = {count = select("#", ...), ...} end)
                waitUntil(function() return results end)
                return unpack(results, 1, results.count)
            end
        )lua");
    }

    /// Writes the package, and runs the bundle manager until it asks for the scripts.
    void Boot(FileMap entries = {}, bool useFramework = true) {
        install.Write(packageName_, bundles.Package(std::move(entries)));
        Framework::PersistentObbFileConfig::Instance().LoadConfig();
        Velk::BundleManager::Init(&root->GetTransform(), useFramework, {.startupLua = [this] { ++scriptStarts; }});
        RunUntil([&] { return scriptStarts > 0; });
    }

    void BootWithManifest(FileMap entries = {}) {
        Boot(std::move(entries));
        Lua("assert(await(function(done) cache:LoadMainManifest('main_manifest', done) end))");
    }

    void ServeBundles() {
        for (const auto& [name, bytes] : bundles.Files()) server.Serve("/Android/" + name, bytes);
    }

    /// From now on, the cache loads from the server.
    void GoRemote() {
        ServeBundles();
        SetGlobal("serverUrl", server.Url());
        Lua("files:SetRemoteResRootPath(serverUrl) cache:Init(root, Framework.ResourceLoadMode.RemoteAssetBundle, "
            "false)");
    }

    static std::string HolderOf(const std::string& assetPath) {
        return R"({"components": [{"type": "Test.Holder", "asset": {"asset": ")" + assetPath + "\"}}]}";
    }

    BundleSet bundles;
    HttpServer server;
    Engine::Handle<Engine::SceneObject> root;
    int scriptStarts = 0;

private:
    static void Declare(Engine::Registry& registry) {
        registry.Include(Bindings::Content);
        registry.Class<AssetHolder, Engine::Component>("Test.Holder")
            .Field("asset", &AssetHolder::asset, Engine::kScriptsAndContent);
    }

    std::string packageName_;
};

}  // namespace Testing
