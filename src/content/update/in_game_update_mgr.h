#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/update/local_download_manifest_data.h"
#include "content/update/script_relay.h"
#include "content/update/step_guard.h"
#include "core/singletons/singleton.h"
#include "platform/runtime/routine.h"

namespace Framework::Download {
class DownloadMgr;
struct DownloadTask;
}  // namespace Framework::Download

namespace Framework::HotUpdate {
class Installer;
}

namespace Framework::InGameUpdate {

/// The ids on the event bus, with what a script handler receives. After 102, 104 and 106 the updater waits for
/// `DoNext`.
enum class InGameUpdateEventType {
    RequestDownloadManifestSuccess = 101,
    RequestDownloadManifestFailed = 102,
    DiskSpaceInsufficient = 103,  ///< The group is given up, and may be asked for again.
    StartDownloadNotify = 104,    ///< group key, bytes received, bytes in all
    GroupDownloadProgress = 105,  ///< bytes received, bytes in all
    GroupDownloadFail = 106,      ///< the file's address, DownloadError
    GroupDownloadSuccess = 107,   ///< group key
    Max = 200,
};

enum class AssetsDownloadState { DidNotDownloaded = 0, Downloading = 1, HasNewUpdate = 2, Latest = 3 };

/// Downloads named groups of files into the local cache while the game runs, one group after the other. The content's
/// version stays as it is. Main thread only.
class InGameUpdateMgr : public Singleton<InGameUpdateMgr> {
public:
    InGameUpdateMgr();
    ~InGameUpdateMgr() override;
    void Shutdown();

    /// One handler for each event.
    void AddListener(InGameUpdateEventType event, Engine::ScriptFunction handler, Engine::ScriptTable receiver = {});
    void DoNext() { relay_.DoNext(); }

    void RequestDownloadManifest(std::string_view domain, std::string_view appCode, int platform,
                                 std::string_view channel);
    void RequestDownloadManifest(std::string manifestUrl);
    /// Until the next manifest request, downloads start or go on from the manifest's backup root.
    void SetDownloadFromSourceResServer() { isDownloadFromSourceResServer_ = true; }

    AssetsDownloadState GetAssetsDownloadState(const std::string& groupKey,
                                               const std::vector<std::string>& files) const;
    /// False when the group has been asked for already. An error before the manifest has arrived.
    bool StartDownload(const std::string& groupKey, const std::vector<std::string>& files);

private:
    struct DownloadGroup {
        std::string groupKey;
        std::vector<Download::DownloadFileInfo> downloadList;
    };

    Engine::Routine FetchManifest(std::string url, HotUpdate::StepGuard::Step step);
    bool AcceptManifest(std::string_view text);
    bool IsAskedFor(const std::string& groupKey) const;
    /// The manifest's entry for the path, or null.
    const Download::DownloadFileInfo* RemoteFile(std::string_view path) const;
    /// The list of what this updater has installed, or null once a deletion of the cache has taken it.
    const LocalDownloadManifestData* Installed() const;

    // The steps of the first group in the queue.
    /// The `foreign` downloads hold other bytes than their MD5's.
    void CheckDownload(const std::vector<std::string>& foreign = {});
    void StartService();
    const std::string& RemoteRoot() const;
    void OnDownloadFailed(const Download::DownloadTask& task, int index);
    Engine::Routine MoveFiles();
    /// Takes the group out of the queue, calls `announce`, and turns to the next.
    void EndGroup(const std::function<void()>& announce);

    HotUpdate::ScriptRelay<InGameUpdateEventType> relay_;
    HotUpdate::StepGuard manifestSteps_;
    HotUpdate::StepGuard groupSteps_;

    std::optional<DownloadManifestData> remoteManifest_;
    std::vector<std::uint32_t> remoteFilesByPath_;  ///< Indices of the manifest's assets, in the order of their paths.
    LocalDownloadManifestData localManifest_;
    uint64_t localManifestGeneration_ = 0;  ///< The cache's, as `localManifest_` was read or written.
    bool isDownloadFromSourceResServer_ = false;

    std::deque<DownloadGroup> groups_;
    std::shared_ptr<Download::DownloadMgr> download_;  ///< Set while the first group is being worked on.
    std::unique_ptr<HotUpdate::Installer> installer_;
    uint64_t cacheGeneration_ = 0;  ///< As the group's download began; a deletion of the cache since then voids it.
};

}  // namespace Framework::InGameUpdate
