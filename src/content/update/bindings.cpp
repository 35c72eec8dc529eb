#include "content/update/bindings.h"

#include "content/download/download_task.h"
#include "content/update/game_update_helper.h"
#include "content/update/game_update_mgr.h"
#include "platform/binding/registry.h"

namespace Framework::HotUpdate {

using namespace Engine;
using Download::DownloadError;

namespace {

using Text = const std::string&;

/// The three forms in which scripts name the update server.
template <class T>
auto StartForms(std::string_view name, void (T::*byQuery)(const UpdateQuery&),
                void (T::*byUrls)(std::string, std::string)) {
    return [=](ClassBuilder<T>& declaration) {
        declaration.Method(name, byUrls)
            .Method(name,
                    [=](T& self, Text domain, Text appCode, int platform, Text channel) {
                        (self.*byQuery)({domain, appCode, platform, channel});
                    })
            .Method(name, [=](T& self, Text domain, Text appCode, int platform, Text channel, int versionCode,
                              Text packageName, Text cps) {
                (self.*byQuery)({domain, appCode, platform, channel, {{versionCode, packageName, cps}}});
            });
    };
}

void DeclareEnums(Registry& registry) {
    using Event = HotUpdateEventType;
    registry.Enum<Event>("Framework.HotUpdate.HotUpdateEventType",
                         {{"RequestRemoteVersionFail", Event::RequestRemoteVersionFail},
                          {"RequestRemoteVersionSuccess", Event::RequestRemoteVersionSuccess},
                          {"RequestRemoteProjectManifestFail", Event::RequestRemoteProjectManifestFail},
                          {"RequestRemoteProjectManifestSuccess", Event::RequestRemoteProjectManifestSuccess},
                          {"NeedPackageUpdate", Event::NeedPackageUpdate},
                          {"StartHotUpdateNotify", Event::StartHotUpdateNotify},
                          {"HotUpdateDownloadProgress", Event::HotUpdateDownloadProgress},
                          {"HotUpdateDownloadFail", Event::HotUpdateDownloadFail},
                          {"HotUpdateAllDownloadSuccess", Event::HotUpdateAllDownloadSuccess},
                          {"StartUnzipNotify", Event::StartUnzipNotify},
                          {"DiskSpaceInsufficient", Event::DiskSpaceInsufficient},
                          {"UnzipProgress", Event::UnzipProgress},
                          {"UnzipFail", Event::UnzipFail},
                          {"UnzipSuccess", Event::UnzipSuccess},
                          {"HotUpdateComplete", Event::HotUpdateComplete},
                          {"UnzipFileNotify", Event::UnzipFileNotify},
                          {"Max", Event::Max}});

    registry.Enum<DownloadError>("Framework.Download.DownloadError",
                                 {{"NetworkDisconnect", DownloadError::NetworkDisconnect},
                                  {"NotFound", DownloadError::NotFound},
                                  {"ServerMaintenance", DownloadError::ServerMaintenance},
                                  {"DiskFull", DownloadError::DiskFull},
                                  {"Timeout", DownloadError::Timeout},
                                  {"Unknown", DownloadError::Unknown}});
}

}  // namespace

void BindHotUpdate(Registry& registry) {
    DeclareEnums(registry);

    registry.Class<GameUpdateMgr>("Framework.HotUpdate.GameUpdateMgr", kScripts)
        .With(kSingletonMembers)
        .With(StartForms<GameUpdateMgr>("CheckUpdate", &GameUpdateMgr::CheckUpdate, &GameUpdateMgr::CheckUpdate))
        /// Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the server's answer, or
        /// `onFailure(error: string)`.
        .Method("RequestRemoteVersion",
                [](GameUpdateMgr& self, VersionMgr::OnFailure onFailure, VersionMgr::OnVersion onSuccess, Text domain,
                   Text appCode, int platform, Text channel, int versionCode, Text packageName) {
                    self.RequestRemoteVersion(onFailure, onSuccess,
                                              {domain, appCode, platform, channel, {{versionCode, packageName}}});
                })
        /// Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the server's answer, or
        /// `onFailure(error: string)`.
        .Method("RequestRemoteVersionCode", &GameUpdateMgr::RequestRemoteVersionCode)
        .Method("SetDownloadFromSourceResServer", &GameUpdateMgr::SetDownloadFromSourceResServer);

    registry.Class<GameUpdateHelper>("Framework.HotUpdate.GameUpdateHelper", kScripts)
        .Constructor()
        .StaticProperty(
            "Instance", [] { return GameUpdateHelper::Instance(); },
            [](std::shared_ptr<GameUpdateHelper> helper) { GameUpdateHelper::Instance() = std::move(helper); })
        .With(
            StartForms<GameUpdateHelper>("StartUpdate", &GameUpdateHelper::StartUpdate, &GameUpdateHelper::StartUpdate))
        /// Calls `handler(...: any)` at each raising of the event, the receiver first where there is one, with the
        /// arguments that the event carries. An event has one listener.
        .Method("AddListener", &GameUpdateHelper::AddListener, Defaults(nullptr))
        .Method("ClearListeners", &GameUpdateHelper::ClearListeners)
        .Method("DoNext", &GameUpdateHelper::DoNext)
        .Method("RequestRemoteVersion", [](GameUpdateHelper& self, Text domain, Text appCode, int platform,
                                           Text channel, int versionCode, Text packageName) {
            self.RequestRemoteVersion({domain, appCode, platform, channel, {{versionCode, packageName}}});
        });
}

}  // namespace Framework::HotUpdate
