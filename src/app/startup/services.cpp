#include "app/startup/services.h"

#include "content/http/http_connection.h"
#include "core/device/game_device.h"
#include "core/native/native_mgr.h"
#include "media/audio/audio_mgr.h"
#include "media/audio/outer_audio_mgr.h"
#include "media/capture/snapshot_taker.h"
#include "net/connections/socket_mgr.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Nimcorax {

using namespace Framework;

namespace {

struct StartClaim {
    bool claimed = false;
};

}  // namespace

bool ClaimTheStart(std::string_view starter) {
    if (!std::exchange(Engine::Local<StartClaim>().claimed, true)) return true;
    Engine::Debug::LogWarning(fmt::format("{}: the client has started already, and is not started again", starter));
    return false;
}

void AddDeviceManagers(Engine::SceneObject& starter) {
    starter.GetOrAddComponent<GameDevice>();
    starter.GetOrAddComponent<SnapshotTaker>();
    starter.GetOrAddComponent<AudioMgr>();
    starter.GetOrAddComponent<OuterAudioMgr>();
    starter.GetOrAddComponent<HttpConnnection>();
}

void AddConnectionManagers(Engine::SceneObject& starter) {
    starter.GetOrAddComponent<SocketMgr>();
    starter.GetOrAddComponent<NativeMgr>();
}

}  // namespace Nimcorax
