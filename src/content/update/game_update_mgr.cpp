#include "content/update/game_update_mgr.h"

#include <algorithm>

#include "content/download/download_mgr.h"
#include "content/update/installer.h"
#include "content/versions/record_names.h"
#include "core/events/event_center.h"
#include "core/logging/clogger.h"
#include "core/scheduling/main_thread_runner.h"
#include "platform/diagnostics/debug.h"

namespace Framework::HotUpdate {

using Download::DownloadMgr;
using Event = HotUpdateEventType;

namespace {

std::string GetProtocolDomain(const std::string& domain) {
    const bool hasScheme = domain.find("http://") != std::string::npos || domain.find("https://") != std::string::npos;
    return domain.empty() || hasScheme ? domain : "http://" + domain;
}

std::string ManifestUrl(const UpdateQuery& query, std::string_view manifest) {
    std::string url =
        fmt::format("{}/manifest/{}/{}.manifest?p={}&c1={}&v={}", GetProtocolDomain(query.domain), query.appCode,
                    manifest, query.platform, query.channel, VersionMgr::Instance().LocalVersion());
    if (const auto& package = query.package) {
        url += fmt::format("&vc={}&pn={}", package->versionCode, package->packageName);
        if (package->cps) url += "&c2=" + *package->cps;
    }
    return url;
}

}  // namespace

GameUpdateMgr::GameUpdateMgr() = default;
GameUpdateMgr::~GameUpdateMgr() = default;

template <class... Args>
bool GameUpdateMgr::Raise(Event event, Args... args) {
    const StepGuard::Step step = steps_.Current();
    EventCenter::Broadcast(event, args...);
    return steps_.IsAt(step);
}

void GameUpdateMgr::CheckUpdate(const UpdateQuery& query) {
    if (!VersionMgr::Instance().LoadLocalVersionCode()) return;
    CheckUpdate(ManifestUrl(query, query.package ? "version_v3" : "version"),
                ManifestUrl(query, query.package ? "project_v3" : "project_v2"));
}

void GameUpdateMgr::CheckUpdate(std::string versionManifestUrl, std::string projectManifestUrl) {
    Dispose();
    if (!VersionMgr::Instance().LoadLocalVersionCode()) return;
    isDownloadFromSourceResServer_ = false;
    versionManifestUrl_ = std::move(versionManifestUrl);
    projectManifestUrl_ = std::move(projectManifestUrl);

    const auto onFailure = [this](const std::string& error) {
        Raise(Event::RequestRemoteVersionFail, error,
              steps_.Once([this] { CheckUpdate(versionManifestUrl_, projectManifestUrl_); }));
    };
    MainThreadRunner::Run(VersionMgr::Instance().LoadRemoteVersionCode(
        versionManifestUrl_, steps_.Once<const std::string&>(onFailure),
        steps_.Once<const ResponseVersionManifestData&>([this](const auto& manifest) { OnVersion(manifest); })));
}

void GameUpdateMgr::RequestRemoteVersion(VersionMgr::OnFailure onFailure, VersionMgr::OnVersion onSuccess,
                                         const UpdateQuery& query) {
    VersionMgr& versions = VersionMgr::Instance();
    if (!versions.LoadLocalVersionCode())
        return onFailure("VersionMgr::LoadLocalVersionCode(), LocalVersionCode is null!");
    MainThreadRunner::Run(versions.RequestRemoteVersionCode(ManifestUrl(query, "version_v3"), onFailure, onSuccess));
}

void GameUpdateMgr::RequestRemoteVersionCode(VersionMgr::OnFailure onFailure, VersionMgr::OnVersion onSuccess) {
    if (versionManifestUrl_.empty()) throw Engine::Error("there is no manifest address before CheckUpdate");
    MainThreadRunner::Run(VersionMgr::Instance().RequestRemoteVersionCode(versionManifestUrl_, onFailure, onSuccess));
}

void GameUpdateMgr::OnVersion(const ResponseVersionManifestData& manifest) {
    targetVersion_ = manifest.version;
    if (!Raise(Event::RequestRemoteVersionSuccess, manifest)) return;
    if (!VersionMgr::Instance().IsClientNew()) return UpdateVersion();

    CLogger::Log("GameUpdateMgr::CheckUpdate() - 已经是最新版本，不需要更新.");
    // A process that was killed right after storing the new version has left its downloads behind.
    const CacheLayout layout = CacheLayout::Current();
    Installer::ClearTempDir(layout, layout.tempRoot);
    OnUpdateComplete();
}

void GameUpdateMgr::UpdateVersion() {
    const auto onFailure = [this](const std::string& error) {
        Raise(Event::RequestRemoteProjectManifestFail, error, steps_.Once([this] { UpdateVersion(); }));
    };
    MainThreadRunner::Run(VersionMgr::Instance().RequestVersionUpdateInfo(
        projectManifestUrl_, steps_.Once<const std::string&>(onFailure), steps_.Once([this] { OnProjectManifest(); })));
}

void GameUpdateMgr::OnProjectManifest() {
    const VersionMgr& versions = VersionMgr::Instance();
    manifest_ = versions.ProjectManifestInfo();
    if (!Raise(Event::RequestRemoteProjectManifestSuccess)) return;
    if (!versions.IsPackageNew()) return UpdatePackage();
    if (versions.IsNeedHotUpdate()) return UpdateResource();
    CLogger::Log("GameUpdateMgr::UpdateVersion() - 已经是最新版本，不需要更新.");
    OnUpdateComplete();
}

void GameUpdateMgr::UpdatePackage() {
    CLogger::Log("GameUpdateMgr::UpdatePackage() - Update latest package, url: " + manifest_->appUrl);
    Raise(Event::NeedPackageUpdate, manifest_->appUrl);
}

void GameUpdateMgr::UpdateResource(const std::vector<std::string>& foreign) {
    if (manifest_->assets.empty()) {
        CLogger::Log("GameUpdateMgr::UpdateResource() - No need hot update.");
        return OnUpdateComplete();
    }
    CLogger::Log("GameUpdateMgr::UpdateResource() - Start hot update resource.");
    cacheGeneration_ = VersionMgr::Instance().CacheGeneration();
    DownloadMgr::Listener listener{
        .onProgress = [this] { OnDownloadProgress(); },
        .onFailure = [this](const Download::DownloadTask& task, int index) { OnDownloadFailed(task, index); },
        .onComplete = [this] { OnAllDownloaded(); },
    };
    download_ =
        std::make_shared<DownloadMgr>(CacheLayout::Current().tempRoot, HotUpdateDefs::kBreakpointTransferInfoFile,
                                      manifest_->assets, std::move(listener), foreign);

    if (download_->RemainingBytes() <= 0) {
        DownloadUpdateList();
    } else if (download_->HasRoom("GameUpdateMgr::UpdateResource()")) {
        Raise(Event::StartHotUpdateNotify, download_->Record().TotalReceivedBytes(),
              download_->Record().TotalBytesToReceive(), steps_.Once([this] { DownloadUpdateList(); }));
    } else {
        Raise(Event::DiskSpaceInsufficient);
    }
}

void GameUpdateMgr::DownloadUpdateList() {
    download_->StartService(isDownloadFromSourceResServer_ ? manifest_->packageUrl_backup : manifest_->packageUrl);
}

void GameUpdateMgr::OnDownloadProgress() {
    const auto [name, size] = download_->CurrentFile();
    Raise(Event::HotUpdateDownloadProgress, download_->Record().TotalReceivedBytes(),
          download_->Record().TotalBytesToReceive(), name, size);
}

void GameUpdateMgr::OnDownloadFailed(const Download::DownloadTask& task, int index) {
    const std::string text =
        fmt::format("GameUpdateMgr::OnFileDownload() - Failed:{}#{},{}", task.url, index, NameOf(task.errorCode));
    Download::WarnAndGoOn(text);
    Raise(Event::HotUpdateDownloadFail, task, text, steps_.Once([this] { DownloadUpdateList(); }));
}

void GameUpdateMgr::OnAllDownloaded() {
    steps_.Advance();
    if (Raise(Event::HotUpdateAllDownloadSuccess)) StartUnzip();
}

void GameUpdateMgr::StartUnzip() {
    if (!Raise(Event::StartUnzipNotify)) return;
    VersionMgr& versions = VersionMgr::Instance();
    const CacheLayout layout = CacheLayout::Current();
    Installer::Job job{
        .layout = layout,
        .tempRoot = download_->Record().TempRoot(),
        .files = manifest_->assets,
        .unpacksArchives = true,
        .onPlaced =
            [this](std::vector<std::string> names) {
                MainThreadRunner::RunOnMainThread(
                    "UnzipFileNotify", [this, names = std::move(names)] { Raise(Event::UnzipFileNotify, names); });
            },
        .listVersion = targetVersion_,
        .records = {{std::string(HotUpdateDefs::kPackageVersionFile), VersionMgr::VersionRecordText(targetVersion_)}},
        .cacheGeneration = cacheGeneration_,
        .freeBytes = Download::FreeInternalBytes(),
    };
    std::ranges::stable_sort(job.files, {}, &Download::DownloadFileInfo::ver);
    installer_ = std::make_unique<Installer>(std::move(job), versions);
    MainThreadRunner::Run(WatchUnzip(steps_.Advance()));
}

Engine::Routine GameUpdateMgr::WatchUnzip(StepGuard::Step step) {
    do {
        Raise(Event::UnzipProgress, installer_->Progress());
        co_await Engine::NextFrame{};
        if (!steps_.IsAt(step)) co_return;
    } while (installer_->IsRunning());

    VersionMgr& versions = VersionMgr::Instance();
    // A deletion of the cache after the records were written has taken them with it.
    const bool wasCacheDeleted = versions.CacheGeneration() != cacheGeneration_;
    const UnzipStatus status = wasCacheDeleted ? UnzipStatus::Exception : installer_->Status();
    if (status == UnzipStatus::Success) versions.AdoptVersion(targetVersion_);
    Raise(Event::UnzipProgress, 1.0f);
    // In this frame the last notices of placed files arrive.
    co_await Engine::NextFrame{};
    if (!steps_.IsAt(step)) co_return;

    if (installer_->IsShortOfRoom()) {
        // As for the download: the run ends, and the next one finds the downloads in place.
        Raise(Event::DiskSpaceInsufficient);
    } else if (status != UnzipStatus::Success) {
        Engine::Debug::Log("VersionMgr.Instance.remoteVerCode.Version:" + targetVersion_);
        Engine::Debug::Log("VersionMgr.Instance.localCacheVerCode.Version:" + versions.LocalCacheVerCode().Text());
        // The deletion took the downloads too, and a changed download is a wrong one, so the retry fetches them
        // again, the changed ones from their first bytes.
        const std::vector<std::string> changed = installer_->ChangedDownloads();
        Raise(Event::UnzipFail, status, steps_.Once([this, wasCacheDeleted, changed] {
            if (!wasCacheDeleted && changed.empty()) return StartUnzip();
            UpdateResource(changed);
        }));
    } else if (Raise(Event::UnzipSuccess)) {
        OnUpdateComplete();
        CLogger::Log("GameUpdateMgr::OnUnzipFinished()!");
    }
}

void GameUpdateMgr::OnUpdateComplete() {
    Dispose();
    Raise(Event::HotUpdateComplete);
}

void GameUpdateMgr::Dispose() {
    steps_.Advance();
    if (download_) download_->Dispose();
    download_.reset();
    installer_.reset();
}

}  // namespace Framework::HotUpdate
