/*
 * Keeps one runtime for the whole process, shared by every input. StartRuntime builds it on the
 * first call, and SweepObjects, which needs it to exist, clears leftovers between inputs by
 * destroying unused assets and then running a frame.
 */
#include "support/client_runtime.h"

#include <filesystem>
#include <memory>

#include "platform/bindings.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/object/object.h"
#include "platform/runtime/local.h"
#include "platform/runtime/runtime.h"

namespace Fuzzing {

namespace {

std::unique_ptr<Engine::Runtime>& TheRuntime() {
    static std::unique_ptr<Engine::Runtime> runtime;
    return runtime;
}

}  // namespace

void StartRuntime(void (*declare)(Engine::Registry&), int screenSide) {
    // Later calls return here, so the classes and screen size of the first call stay in force
    // whatever they pass.
    if (TheRuntime()) return;
    Engine::HostSettings settings;
    if (screenSide > 0) settings.screenWidth = settings.screenHeight = screenSide;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "nimcorax-fuzz-data";
    std::filesystem::create_directories(data);
    settings.persistentDataPath = data.string();
    TheRuntime() = std::make_unique<Engine::Runtime>(std::move(settings), declare ? declare : Bindings::Platform);
    Engine::Local<Engine::LogListeners>().printToConsole = false;
}

void SweepObjects() {
    Engine::DestroyUnusedAssets();
    TheRuntime()->RunFrame(0);
}

}  // namespace Fuzzing
