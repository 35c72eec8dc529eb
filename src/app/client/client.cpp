#include "app/client/client.h"

#include <cstdlib>
#include <filesystem>

#include "app/bindings.h"
#include "app/client/wiring.h"
#include "app/scripting/lua_manager.h"
#include "app/startup/project_layers.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/files/files.h"
#include "platform/input/input_replay.h"
#include "platform/render/screen.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/storage/preferences.h"
#include "platform/window/window.h"

namespace Nimcorax {

using namespace Engine;

namespace {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    throw Error("there is no home folder to keep the game's data in: give one with --data");
}

/// A package is known without its ending, and a project folder by its whole name: "quest-1.2" is not "quest-1.3".
/// A name of dots, as "...zip" has, would put the data beside or above the other games' folders.
fs::path GameName(const std::string& game) {
    const fs::path path = fs::canonical(game);
    fs::path name = fs::is_directory(path) ? path.filename() : path.stem();
    if (name.empty() || name == "." || name == "..") {
        throw Error("{} names no folder for the game's data: give one with --data", game);
    }
    return name;
}

std::string MakeDataFolder(const ClientOptions& options) {
    fs::path folder = options.dataFolder;
    if (folder.empty()) folder = UserDataFolder() / "nimcorax" / GameName(options.game);
    Files::CreateFolders(folder);
    return fs::canonical(folder);
}

HostSettings SettingsFor(const ClientOptions& options, const Package& package) {
    return {.dataPath = package.Path(),
            .persistentDataPath = MakeDataFolder(options),
            .debugBuild = options.debug,
            .headless = options.headless,
            .screenWidth = options.width,
            .screenHeight = options.height};
}

/// A process's status is one byte, so a code beyond one would be cut to another, 256 to the 0 of success.
int ExitStatusOf(int code) {
    constexpr int kLargestStatus = 255;
    return code >= 0 && code <= kLargestStatus ? code : kFailureStatus;
}

/// A script bundle takes several frames and almost no time, so the player is not kept waiting for those frames.
int FrameRate() {
    constexpr int kRateWhileLoadingScripts = 500;
    const Velk::LuaManager* scripts = Velk::LuaManager::Instance();
    return scripts && scripts->IsLoadingScripts() ? kRateWhileLoadingScripts : Application::Get().targetFrameRate;
}

/// A replay's million events, one to a line, fit in this bound; a longer file, or a device that never ends, is refused
/// before it fills the memory.
void LoadReplay(const std::string& file) {
    constexpr std::int64_t kMaxReplayBytes = 64 << 20;
    InputReplay::Get().Load(Files::ReadWithin(file, kMaxReplayBytes), file);
}

}  // namespace

Client::Client(ClientOptions options)
    : options_(std::move(options)), package_(options_.game), runtime_(SettingsFor(options_, package_), Bindings::App) {
    ConnectLayers();
    if (!options_.headless) Local<Window>().OpenContext();
    if (!options_.inputFile.empty()) LoadReplay(options_.inputFile);
    try {
        DefineProjectLayers(Resources::BuiltIn());
        LoadScene(kStartupScene);
    } catch (const Error& error) {
        throw Error("{}: {}", options_.game, error.what());
    }
}

bool Client::IsRunning() const {
    return !Application::Get().ExitCode() && (!options_.frames || Time::FrameCount() < *options_.frames);
}

void Client::RunFrame() {
    runtime_.RunFrame(options_.step ? *options_.step : pacer_.WaitForNextFrame(FrameRate()));
}

int Client::Finish() {
    if (!options_.screenshotFile.empty()) Files::Replace(options_.screenshotFile, Screen::CapturePng());
    runtime_.Quit();
    // The store's save at exit comes after the status is given, so a failure to keep what the game wrote, the quit
    // handlers' last values among it, is met here, where it counts.
    if (auto* preferences = FindLocal<Preferences>()) Guard([&] { preferences->Save(); });
    if (options_.strict && Local<LogListeners>().exceptionCount > 0) return kFailureStatus;
    return ExitStatusOf(Application::Get().ExitCode().value_or(0));
}

int Client::Run(const std::function<bool()>& shouldQuit) {
    while (IsRunning() && !shouldQuit()) RunFrame();
    return Finish();
}

}  // namespace Nimcorax
