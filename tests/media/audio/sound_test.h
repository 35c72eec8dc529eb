#pragma once

#include "content/bundles/bundle_manager.h"
#include "content/expansion/persistent_obb_file_config.h"
#include "content/paths/file_utils.h"
#include "core/native/native_mgr.h"
#include "media/bindings.h"
#include "platform/binding/registry.h"
#include "support/bundles.h"
#include "support/client_test.h"
#include "support/sounds.h"

namespace Testing {

/// A base of its own, so that it is there before the client is.
struct PackageFolder {
    TempFolder install;
};

/// A client whose mix is captured, on a screen of 64 x 64. Scripts have `root`, and
///   level(hertz [, side])    MixCapture::Level
///   hears(levels)            lets a tenth of a second pass; each frequency must then have its level
class SoundTest : protected PackageFolder, public ClientTest {
protected:
    SoundTest()
        : ClientTest(Declare,
                     {.dataPath = install / "game.apk", .debugBuild = true, .screenWidth = 64, .screenHeight = 64}) {
        Framework::FileUtils::Instance().Init();
        root = Engine::SceneObject::New("Root");
        root->AddComponent<Framework::NativeMgr>();
        SetGlobal("root", root);
        Engine::Local<MixCapture>();
        Lua(R"lua(
            level = Test.Mix.Level
            function hears(levels)
                wait(5)
                for hertz, expected in pairs(levels) do
                    local actual = level(hertz)
                    if math.abs(actual - expected) > 0.03 + 0.05 * expected then
                        error(("%d Hz is at %.3f, not %.3f"):format(hertz, actual, expected), 2)
                    end
                end
            end
        )lua");
    }

    /// Writes the package and starts the resource cache on it.
    void Boot(const BundleSet& bundles, FileMap entries = {}) {
        install.Write("game.apk", bundles.Package(std::move(entries)));
        Framework::PersistentObbFileConfig::Instance().LoadConfig();
        Velk::BundleManager::Init(&root->GetTransform(), true, {.startupLua = [this] { booted_ = true; }});
        RunUntil([&] { return booted_; });
        Lua(R"lua(
            local loaded
            Framework.ResourceCache.Instance:LoadMainManifest("main_manifest", function(ok) loaded = ok end)
            waitUntil(function() return loaded end)
        )lua");
    }

    Engine::Handle<Engine::SceneObject> root;

private:
    static void Declare(Engine::Registry& registry) {
        registry.Include(Bindings::Media);
        const auto level = [](float hertz, int side) {
            return Engine::Local<MixCapture>().Level(hertz, static_cast<MixCapture::Side>(side));
        };
        registry.StaticClass("Test.Mix").Static("Level", level, Engine::Defaults(0));
    }

    bool booted_ = false;
};

}  // namespace Testing
