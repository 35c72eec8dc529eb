#include "app/startup/services.h"

#include "content/http/http_connection.h"
#include "core/device/game_device.h"
#include "core/native/native_mgr.h"
#include "media/audio/audio_mgr.h"
#include "media/audio/outer_audio_mgr.h"
#include "media/capture/snapshot_taker.h"
#include "net/connections/socket_mgr.h"
#include "platform/scene/scene_object.h"

namespace Nimcorax {

using namespace Framework;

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
