#include "content/update/in_game_update_mgr.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "content/download/download_mgr.h"
#include "content/update/installer.h"
#include "content/versions/manifest_request.h"
#include "content/versions/record_names.h"
#include "content/versions/version_mgr.h"
#include "core/logging/clogger.h"
#include "core/scheduling/main_thread_runner.h"
#include "platform/diagnostics/debug.h"

namespace Framework::InGameUpdate {

using Download::DownloadMgr;
using Download::DownloadTask;
using HotUpdate::CacheLayout;
using HotUpdate::Installer;
using HotUpdate::VersionMgr;
using Event = InGameUpdateEventType;

namespace {

constexpr std::string_view kManifestLogPrefix = "InGameUpdateMgr::_RequestDownloadManifest() - ";

template <class... Args>
void Raise(Event event, Args... args) {
    EventCenter::Broadcast(event, args...);
}

}  // namespace

InGameUpdateMgr::InGameUpdateMgr() {
    relay_.Forward(Event::RequestDownloadManifestSuccess);
    relay_.ForwardAndKeepAction(Event::RequestDownloadManifestFailed);
    relay_.Forward(Event::DiskSpaceInsufficient);
    relay_.ForwardAndKeepAction<std::string, std::int64_t, std::int64_t>(Event::StartDownloadNotify);
    relay_.Forward<std::int64_t, std::int64_t>(Event::GroupDownloadProgress);
    relay_.Forward<std::string>(Event::GroupDownloadSuccess);
    relay_.Listen<DownloadTask, Engine::Callback<>>(Event::GroupDownloadFail,
                                                    [this](const DownloadTask& task, Engine::Callback<> retry) {
                                                        relay_.SetNext(std::move(retry));
                                                        relay_.Call(Event::GroupDownloadFail, task.url, task.errorCode);
                                                    });
}

InGameUpdateMgr::~InGameUpdateMgr() = default;

void InGameUpdateMgr::Shutdown() {
    if (download_) download_->Dispose();
    installer_.reset();
}

void InGameUpdateMgr::AddListener(Event event, Engine::ScriptFunction handler, Engine::ScriptTable receiver) {
    relay_.AddListener(event, {std::move(handler), std::move(receiver)});
}

void InGameUpdateMgr::RequestDownloadManifest(std::string_view domain, std::string_view appCode, int platform,
                                              std::string_view channel) {
    RequestDownloadManifest(
        fmt::format("http://{}/manifest/{}/ingameupdate.manifest?p={}&c1={}", domain, appCode, platform, channel));
}

void InGameUpdateMgr::RequestDownloadManifest(std::string manifestUrl) {
    isDownloadFromSourceResServer_ = false;
    MainThreadRunner::Run(FetchManifest(std::move(manifestUrl), manifestSteps_.Advance()));
}

Engine::Routine InGameUpdateMgr::FetchManifest(std::string url, HotUpdate::StepGuard::Step step) {
    const auto request = HotUpdate::RequestManifest(url);
    co_await request;
    if (!manifestSteps_.IsAt(step)) co_return;

    if (!request->ErrorText().empty()) {
        CLogger::LogError(fmt::format("{}error:{}", kManifestLogPrefix, request->ErrorText()));
    } else if (AcceptManifest(request->Text())) {
        Raise(Event::RequestDownloadManifestSuccess);
        co_return;
    }
    Raise(Event::RequestDownloadManifestFailed, manifestSteps_.Once([this, url] { RequestDownloadManifest(url); }));
}

bool InGameUpdateMgr::AcceptManifest(std::string_view text) {
    try {
        DownloadManifestData manifest = DownloadManifestData::FromJson(text);
        CacheLayout::Current().CheckPlaceable(manifest.assets);
        if (manifest.version.empty()) {
            CLogger::LogError(fmt::format("{}failed: ingameupdate.manifest文件为空！", kManifestLogPrefix));
            return false;
        }
        // Without the stored cache list, saving a group would drop the hot update's files from it.
        if (!VersionMgr::Instance().LoadLocalVersionCode()) return false;
        VersionMgr::Instance().LoadLocalCacheVersionData();
        // While a group is being installed, its switch may have put the list in place and may yet take it back: the
        // list in hand stays until the install has ended, which settles it.
        if (!installer_) {
            localManifest_ = LocalDownloadManifestData::Load(CacheLayout::Current().DownloadListFile());
            localManifestGeneration_ = VersionMgr::Instance().CacheGeneration();
        }

        remoteManifest_ = std::move(manifest);
        const auto& assets = remoteManifest_->assets;
        remoteFilesByPath_.resize(assets.size());
        std::iota(remoteFilesByPath_.begin(), remoteFilesByPath_.end(), 0);
        std::ranges::sort(remoteFilesByPath_, {},
                          [&](std::uint32_t i) -> const std::string& { return assets[i].path; });
        return true;
    } catch (const Engine::Error& error) {
        CLogger::LogError(fmt::format("{}parse ingameupdate.manifest exception:{}", kManifestLogPrefix, error.what()));
        return false;
    }
}

AssetsDownloadState InGameUpdateMgr::GetAssetsDownloadState(const std::string& groupKey,
                                                            const std::vector<std::string>& files) const {
    if (files.empty()) CLogger::LogError("InGameUpdateMgr::GetAssetsDownloadState() - 参数不能为null！");
    if (IsAskedFor(groupKey)) return AssetsDownloadState::Downloading;
    const LocalDownloadManifestData* installed = Installed();
    for (const std::string& file : files) {
        const Download::DownloadFileInfo* local = installed ? installed->GetLocalFileInfo(file) : nullptr;
        if (!local) return AssetsDownloadState::DidNotDownloaded;
        const Download::DownloadFileInfo* remote = RemoteFile(file);
        if (remote && remote->md5 != local->md5) return AssetsDownloadState::HasNewUpdate;
    }
    return files.empty() ? AssetsDownloadState::DidNotDownloaded : AssetsDownloadState::Latest;
}

bool InGameUpdateMgr::StartDownload(const std::string& groupKey, const std::vector<std::string>& files) {
    if (!remoteManifest_) throw Engine::Error("the in-game update's manifest has not been loaded");
    if (files.empty()) CLogger::LogError("InGameUpdateMgr::StartDownload() - 参数不能为null！");
    if (IsAskedFor(groupKey)) {
        CLogger::Log("分组 " + groupKey + " 已添加到下载队列！");
        return false;
    }

    DownloadGroup group{groupKey};
    std::set<std::string> seen;
    for (const std::string& file : files) {
        if (const Download::DownloadFileInfo* remote = RemoteFile(file); !remote) {
            CLogger::LogError("InGameUpdateMgr::StartDownload() - _remoteManifestData doesn't contains file: " + file);
        } else if (seen.insert(file).second) {
            group.downloadList.push_back(*remote);
        }
    }
    if (!group.downloadList.empty()) groups_.push_back(std::move(group));
    CheckDownload();
    return true;
}

const Download::DownloadFileInfo* InGameUpdateMgr::RemoteFile(std::string_view path) const {
    if (!remoteManifest_) return nullptr;
    const auto& assets = remoteManifest_->assets;
    const auto found = std::ranges::lower_bound(remoteFilesByPath_, path, {},
                                                [&](std::uint32_t i) -> std::string_view { return assets[i].path; });
    return found != remoteFilesByPath_.end() && assets[*found].path == path ? &assets[*found] : nullptr;
}

const LocalDownloadManifestData* InGameUpdateMgr::Installed() const {
    return VersionMgr::Instance().CacheGeneration() == localManifestGeneration_ ? &localManifest_ : nullptr;
}

bool InGameUpdateMgr::IsAskedFor(const std::string& groupKey) const {
    return std::ranges::find(groups_, groupKey, &DownloadGroup::groupKey) != groups_.end();
}

void InGameUpdateMgr::CheckDownload(const std::vector<std::string>& foreign) {
    if (download_ || groups_.empty()) return;
    DownloadMgr::Listener listener{
        .onProgress =
            [this] {
                const auto& record = download_->Record();
                Raise(Event::GroupDownloadProgress, record.TotalReceivedBytes(), record.TotalBytesToReceive());
            },
        .onFailure = [this](const DownloadTask& task, int index) { OnDownloadFailed(task, index); },
        .onComplete = [this] { MainThreadRunner::Run(MoveFiles()); },
    };
    cacheGeneration_ = VersionMgr::Instance().CacheGeneration();
    download_ = std::make_shared<DownloadMgr>(CacheLayout::Current().inGameTempRoot,
                                              InGameUpdateDefs::kBreakpointTransferInfoFile,
                                              groups_.front().downloadList, std::move(listener), foreign);

    if (download_->RemainingBytes() <= 0) {
        StartService();
    } else if (download_->HasRoom("InGameUpdateMgr::_CheckDownload()")) {
        Raise(Event::StartDownloadNotify, groups_.front().groupKey, download_->Record().TotalReceivedBytes(),
              download_->Record().TotalBytesToReceive(), groupSteps_.Once([this] { StartService(); }));
    } else {
        EndGroup([] { Raise(Event::DiskSpaceInsufficient); });
    }
}

void InGameUpdateMgr::StartService() {
    download_->StartService(RemoteRoot());
}

const std::string& InGameUpdateMgr::RemoteRoot() const {
    return isDownloadFromSourceResServer_ ? remoteManifest_->packageUrl_backup : remoteManifest_->packageUrl;
}

void InGameUpdateMgr::OnDownloadFailed(const DownloadTask& task, int index) {
    Download::WarnAndGoOn(
        fmt::format("InGameUpdateMgr::_OnFileDownload() - Failed:{}#{},{}", task.url, index, NameOf(task.errorCode)));
    Raise(Event::GroupDownloadFail, task, groupSteps_.Once([this] { StartService(); }));
}

Engine::Routine InGameUpdateMgr::MoveFiles() {
    groupSteps_.Advance();
    const DownloadGroup group = groups_.front();
    const CacheLayout layout = CacheLayout::Current();
    LocalDownloadManifestData installed = Installed() ? localManifest_ : LocalDownloadManifestData();
    installed.AddDownloadItems(group.downloadList);

    Installer::Job job{
        .layout = layout,
        .tempRoot = download_->Record().TempRoot(),
        .files = group.downloadList,
        .listVersion = VersionMgr::Instance().LocalVersion(),
        .bringsVersion = false,
        .records = {{std::string(InGameUpdateDefs::kLocalDownloadManifestDataFile), installed.ToJson()}},
        .cacheGeneration = cacheGeneration_,
        .freeBytes = Download::FreeInternalBytes(),
    };
    installer_ = std::make_unique<Installer>(std::move(job), VersionMgr::Instance());
    while (installer_->IsRunning()) co_await Engine::NextFrame{};

    // A deletion of the cache after the records were written has taken them with it.
    const bool wasCacheDeleted = VersionMgr::Instance().CacheGeneration() != cacheGeneration_;
    const UnzipStatus status = wasCacheDeleted ? UnzipStatus::Exception : installer_->Status();
    const std::vector<std::string> changed = installer_->ChangedDownloads();
    installer_.reset();
    if (status == UnzipStatus::Success) {
        localManifest_ = std::move(installed);
        localManifestGeneration_ = cacheGeneration_;
        VersionMgr::Instance().LocalCacheVerCode().SetVersion(VersionMgr::Instance().LocalVersion());
        EndGroup([&] { Raise(Event::GroupDownloadSuccess, group.groupKey); });
    } else if (status == UnzipStatus::DiskFull) {
        EndGroup([] { Raise(Event::DiskSpaceInsufficient); });
    } else {
        // The retry checks the downloads again, since one of them may be what failed, and fetches the changed ones
        // from their first bytes.
        const auto startOver = [this, changed] {
            download_.reset();
            CheckDownload(changed);
        };
        const DownloadTask task{.url = RemoteRoot(),
                                .status = Download::DownloadStatus::Fail,
                                .errorCode = Download::DownloadError::Unknown};
        Raise(Event::GroupDownloadFail, task, groupSteps_.Once(startOver));
    }
}

void InGameUpdateMgr::EndGroup(const std::function<void()>& announce) {
    groups_.pop_front();
    // `download_` is still set, so a group that a listener asks for only joins the queue.
    Engine::Guard(announce);
    download_.reset();
    if (!groups_.empty()) MainThreadRunner::RunOnMainThread("CheckDownload", [this] { CheckDownload(); });
}

}  // namespace Framework::InGameUpdate
