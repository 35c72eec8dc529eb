/*
 * Times how loading and unloading many bundles grows with their number. `PackageOf` builds the
 * package, `SecondsToLoadAndUnload` starts a new runtime on it and loads the manifest, and only
 * then does the clock run. The script starts the loads, while the frames run from C++ carry them
 * to their end. The benchmark reports a ratio of two counts, so the machine's speed largely
 * cancels out.
 */
#include "content/bindings.h"
#include "content/bundles/bundle_manager.h"
#include "content/paths/file_utils.h"
#include "content/resources/resource_cache.h"
#include "core/logging/clogger.h"
#include "core/native/native_mgr.h"
#include "measure.h"
#include "platform/binding/registry.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/runtime/runtime.h"
#include "platform/script/script_state.h"
#include "support/bundles.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;

constexpr int kDependencies = 5;

// Nothing is unloaded before the last callback has come, so all `count` bundles are held at once.
// `done` stays nil until the manifest's callback.
constexpr std::string_view kScript = R"lua(
    local manager = Velk.BundleManager
    function loadManifest() Framework.ResourceCache.Instance:LoadMainManifest("main_manifest", function(ok) done = assert(ok) end) end

    function loadAndUnload(count)
        local loaded = 0
        local function onLoaded(bundle)
            assert(bundle:Contains("asset"))
            loaded = loaded + 1
            if loaded < count then return end
            for i = 0, count - 1 do manager.UnloadAssetBundle(tostring(i)) end
        end
        for i = 0, count - 1 do manager.LoadAssetBundleAsync(tostring(i), onLoaded) end
    end
)lua";

/// Each bundle needs the five after it, which makes the longest chain that so many bundles can form.
std::string PackageOf(int count) {
    Testing::BundleSet bundles;
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> dependencies;
        // With 200 bundles, 0 needs 1 to 5, 198 needs just 199, and 199 needs none; pointing only
        // at later ones rules out a cycle.
        for (int next = i + 1; next < count && next <= i + kDependencies; ++next)
            dependencies.push_back(std::to_string(next));
        bundles.Add(std::to_string(i), {{fmt::format("{}/asset.txt", i), "content"}}, dependencies);
    }
    return bundles.Package();
}

double SecondsToLoadAndUnload(int count) {
    // Declared before the runtime so that it outlives it.
    const Testing::TempFolder folder;
    Runtime runtime({.dataPath = folder.Write("game.apk", PackageOf(count)), .persistentDataPath = folder.Path()},
                    Bindings::Content);
    Local<LogListeners>().printToConsole = false;
    Framework::CLogger::Switches().enableLog = false;
    Framework::FileUtils::Instance().Init();
    SceneObject::New("Startup").AddComponent<Framework::NativeMgr>();
    Velk::BundleManager::Init(nullptr, true);
    runtime.RunFrame(0.01f);

    ScriptState scripts;
    scripts.Bind(Registry::Get());
    scripts.Run(kScript, "benchmark");
    scripts.Globals().FindFunction("loadManifest")();
    while (scripts.Find("done").IsNil()) runtime.RunFrame(0.01f);

    return Bench::Seconds([&] {
        scripts.Globals().FindFunction("loadAndUnload")(count);
        while (Framework::ResourceCache::Instance().Count() > 1) runtime.RunFrame(0.01f);
    });
}

void LoadingBundlesScalesLinearly(benchmark::State& state) {
    // Ten times the bundles give about 10 if the cost is linear and about 100 if it is quadratic,
    // so 15 tells them apart.
    for (auto _ : state)
        Bench::ReportAtMost(state, "2000 bundles / 200", SecondsToLoadAndUnload(2000) / SecondsToLoadAndUnload(200),
                            15);
}
BENCHMARK(LoadingBundlesScalesLinearly)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
