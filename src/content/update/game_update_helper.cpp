#include "content/update/game_update_helper.h"

#include "content/download/download_task.h"
#include "content/update/game_update_mgr.h"
#include "content/update/zip_util.h"

namespace Framework::HotUpdate {

using Event = HotUpdateEventType;

namespace {

struct Helpers {
    std::shared_ptr<GameUpdateHelper> instance = std::make_shared<GameUpdateHelper>();
    /// The bus calls these for the rest of the run, also after a script has dropped them.
    std::vector<std::shared_ptr<Engine::Shared>> subscribed;
};

}  // namespace

std::shared_ptr<GameUpdateHelper>& GameUpdateHelper::Instance() {
    return Engine::Local<Helpers>().instance;
}

void GameUpdateHelper::AddListener(int event, Engine::ScriptFunction handler, Engine::ScriptTable receiver) {
    relay_.AddListener(static_cast<Event>(event), {std::move(handler), std::move(receiver)});
}

void GameUpdateHelper::StartUpdate(const UpdateQuery& query) {
    AddUpdateListeners();
    GameUpdateMgr::Instance().CheckUpdate(query);
}

void GameUpdateHelper::StartUpdate(std::string versionManifestUrl, std::string projectManifestUrl) {
    AddUpdateListeners();
    GameUpdateMgr::Instance().CheckUpdate(std::move(versionManifestUrl), std::move(projectManifestUrl));
}

void GameUpdateHelper::RequestRemoteVersion(const UpdateQuery& query) {
    GameUpdateMgr::Instance().RequestRemoteVersion({this, &GameUpdateHelper::OnVersionFailure},
                                                   {this, &GameUpdateHelper::OnVersion}, query);
}

void GameUpdateHelper::AddUpdateListeners() {
    if (std::exchange(subscribed_, true)) return;
    Engine::Local<Helpers>().subscribed.push_back(shared_from_this());

    for (const Event event :
         {Event::RequestRemoteProjectManifestSuccess, Event::HotUpdateAllDownloadSuccess, Event::StartUnzipNotify,
          Event::DiskSpaceInsufficient, Event::UnzipSuccess, Event::HotUpdateComplete}) {
        relay_.Forward(event);
    }
    relay_.Forward<std::string>(Event::NeedPackageUpdate);
    relay_.Forward<std::int64_t, std::int64_t, std::string, std::int64_t>(Event::HotUpdateDownloadProgress);
    relay_.Forward<float>(Event::UnzipProgress);
    relay_.Forward<std::vector<std::string>>(Event::UnzipFileNotify);
    relay_.ForwardAndKeepAction<std::string>(Event::RequestRemoteVersionFail);
    relay_.ForwardAndKeepAction<std::string>(Event::RequestRemoteProjectManifestFail);
    relay_.ForwardAndKeepAction<std::int64_t, std::int64_t>(Event::StartHotUpdateNotify);
    relay_.ForwardAndKeepAction<UnzipStatus>(Event::UnzipFail);

    relay_.Listen<ResponseVersionManifestData>(
        Event::RequestRemoteVersionSuccess,
        [this](const ResponseVersionManifestData& manifest) { OnVersion(manifest); });
    relay_.Listen<Download::DownloadTask, std::string, Engine::Callback<>>(
        Event::HotUpdateDownloadFail,
        [this](const Download::DownloadTask& task, const std::string& text, Engine::Callback<> retry) {
            relay_.SetNext(std::move(retry));
            relay_.Call(Event::HotUpdateDownloadFail, task.url, task.errorCode, task.file, task.fileLength, text);
        });
}

void GameUpdateHelper::OnVersionFailure(const std::string& error) {
    relay_.Call(Event::RequestRemoteVersionFail, error);
}

void GameUpdateHelper::OnVersion(const ResponseVersionManifestData& manifest) {
    relay_.Call(Event::RequestRemoteVersionSuccess, manifest.version, manifest.zoneId, manifest.review,
                manifest.loginUrl, manifest.force);
}

}  // namespace Framework::HotUpdate
