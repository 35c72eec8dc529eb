#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/update/hot_update_event_type.h"
#include "content/update/step_guard.h"
#include "content/versions/version_mgr.h"

namespace Framework::Download {
class DownloadMgr;
struct DownloadTask;
}  // namespace Framework::Download

namespace Framework::HotUpdate {

class Installer;

/// Who is asking: what goes into the manifests' addresses.
struct UpdateQuery {
    std::string domain;  ///< "http://" is put before one without a scheme.
    std::string appCode;
    int platform = 0;
    std::string channel;

    /// What the current address format adds to the older one.
    struct Package {
        int versionCode = 0;
        std::string packageName;
        std::optional<std::string> cps;
    };
    std::optional<Package> package;
};

/// The update at the start of the game. It reports each step on the event bus (see
/// `Framework.HotUpdate.HotUpdateEventType`) and never calls a script itself. Main thread only.
class GameUpdateMgr : public Singleton<GameUpdateMgr> {
public:
    GameUpdateMgr();
    ~GameUpdateMgr() override;
    void Shutdown() { Dispose(); }

    /// Starts a run, in place of any that is under way. Nothing happens when the package has no version.
    void CheckUpdate(const UpdateQuery& query);
    void CheckUpdate(std::string versionManifestUrl, std::string projectManifestUrl);

    /// These two fetch the version manifest only: no run, and no event.
    void RequestRemoteVersion(VersionMgr::OnFailure onFailure, VersionMgr::OnVersion onSuccess,
                              const UpdateQuery& query);
    void RequestRemoteVersionCode(VersionMgr::OnFailure onFailure, VersionMgr::OnVersion onSuccess);

    /// From the next start or retry of the download until the next run, files come from the manifest's backup root.
    void SetDownloadFromSourceResServer() { isDownloadFromSourceResServer_ = true; }

private:
    /// False when a listener has started another run, which the caller must then leave alone.
    template <class... Args>
    bool Raise(HotUpdateEventType event, Args... args);

    void OnVersion(const ResponseVersionManifestData& manifest);
    void UpdateVersion();
    void OnProjectManifest();
    void UpdatePackage();
    /// The `foreign` downloads hold other bytes than their MD5's.
    void UpdateResource(const std::vector<std::string>& foreign = {});
    void DownloadUpdateList();
    void OnDownloadProgress();
    void OnDownloadFailed(const Download::DownloadTask& task, int index);
    void OnAllDownloaded();
    void StartUnzip();
    Engine::Routine WatchUnzip(StepGuard::Step step);
    void OnUpdateComplete();
    void Dispose();

    StepGuard steps_;
    std::string versionManifestUrl_;
    std::string projectManifestUrl_;
    bool isDownloadFromSourceResServer_ = false;
    // The run's own copies: scripts can make VersionMgr fetch others at any time.
    std::string targetVersion_;
    std::shared_ptr<const ResponseProjectManifestData> manifest_;
    uint64_t cacheGeneration_ = 0;  ///< As the download began; a deletion of the cache since then voids the run.
    std::shared_ptr<Download::DownloadMgr> download_;
    std::unique_ptr<Installer> installer_;
};

}  // namespace Framework::HotUpdate
