/*
 * Tracks whether the application is running and in front, and carries out its quit work. The
 * life-cycle calls set two atomic flags in state reached through State(), and the static queries
 * read them. At quit the running flag falls first, then each step runs inside its own catch, so
 * one that throws a standard exception does not stop the next.
 */
#include "core/device/game_device.h"

#include "core/logging/clogger.h"
#include "core/settings/local_storage.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

namespace {

constexpr std::string_view kGreen = "#00ff00";

struct DeviceState {
    std::atomic<bool> isRunning = false;
    std::atomic<bool> isFront = false;
    std::function<void()> disposeSockets;
};

DeviceState& State() {
    return Engine::Local<DeviceState>();
}

void WarnOnFailure(const std::function<void()>& step) {
    try {
        if (step) step();
    } catch (const std::exception& error) {
        CLogger::LogWarn(error.what());
    }
}

}  // namespace

bool GameDevice::IsRunning() {
    return State().isRunning;
}

bool GameDevice::IsFront() {
    return State().isFront;
}

void GameDevice::SetSocketDisposal(std::function<void()> dispose) {
    State().disposeSockets = std::move(dispose);
}

void GameDevice::Awake() {
    // Set before isRunning, so a thread that sees the application start does not still read the
    // initial false here.
    State().isFront = true;
    State().isRunning = true;
    CLogger::TryForceLog("Start App", kGreen);
}

void GameDevice::OnApplicationPause(bool paused) {
    if (!IsRunning()) return;
    State().isFront = !paused;
    CLogger::Log("GameDevice isFront = " + Engine::Numbers::ToText(!paused));
}

void GameDevice::OnApplicationQuit() {
    State().isRunning = false;
    WarnOnFailure([] { CLogger::Log("Quit App!", kGreen); });
    WarnOnFailure(State().disposeSockets);
    WarnOnFailure([] { LocalStorage::Instance().Save(); });
}

void GameDevice::OnDestroy() {
    CLogger::Log("Destroy App!", kGreen);
}

}  // namespace Framework
