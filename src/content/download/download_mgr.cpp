/*
 * Drives a download from the main thread: it starts and stops the worker, collects its reports in
 * scheduler ticks and passes the outcome to the listener. A failure stops the worker until
 * `StartService` is called again, while a full count of completed files disposes of the run. The
 * free-space helpers tell whether the remaining bytes fit on the device.
 */
#include "content/download/download_mgr.h"

#include <optional>

#include "core/logging/clogger.h"
#include "core/native/native_mgr.h"
#include "core/scheduling/scheduler.h"
#include "platform/math/saturating.h"

namespace Framework::Download {

namespace {

constexpr float kTickInterval = 1.0f;
constexpr float kDownloadProgressTickInterval = 0.03333f;
constexpr std::int64_t kSpaceMargin = 50 * 1024 * 1024;
constexpr std::int64_t kUnknownSpace = -1;

}  // namespace

void WarnAndGoOn(std::string_view message) {
    Engine::Guard([&] { CLogger::LogWarn(message); });
}

// The worker keeps a reference to `record_`, which must therefore stay declared before `thread_`.
DownloadMgr::DownloadMgr(std::string tempRoot, std::string_view recordName, const std::vector<DownloadFileInfo>& files,
                         Listener listener, const std::vector<std::string>& foreign)
    : record_(std::move(tempRoot), recordName, files, foreign),
      thread_(record_),
      listener_(std::move(listener)),
      fileCount_(static_cast<int>(files.size())) {}

std::int64_t FreeInternalBytes() {
    NativeMgr* bridge = NativeMgr::Instance();
    // Without the bridge the space is unknown, which `HasRoomFor` accepts as enough.
    if (!bridge) return kUnknownSpace;
    return bridge->CallStaticLongDefault("com.corvane.wrap.StorageWrap", "getAvailableInternalSize", "{}",
                                         kUnknownSpace);
}

bool HasRoomFor(std::int64_t bytes, std::int64_t freeBytes, std::string_view caller) {
    // For 10 MiB to fetch, 60 MiB must be free. The saturating sum keeps a huge `bytes` from
    // wrapping to a small number that would pass.
    if (freeBytes == kUnknownSpace || freeBytes >= Engine::SaturatingAdd(bytes, kSpaceMargin)) return true;
    WarnAndGoOn(fmt::format("{} - 磁盘空间必须至少是补丁包解压后大小+50MB, diskLeftSpace:{}, 补丁包大小:{}", caller,
                            freeBytes, bytes));
    return false;
}

bool DownloadMgr::HasRoom(std::string_view caller) const {
    return HasRoomFor(RemainingBytes(), FreeInternalBytes(), caller);
}

void DownloadMgr::StartService(std::string remoteRoot) {
    Scheduler* scheduler = Scheduler::Instance();
    if (disposed_ || !scheduler) return;
    thread_.Start(std::move(remoteRoot));
    scheduler->AddListener({this, &DownloadMgr::ProgressTick}, kDownloadProgressTickInterval);
    scheduler->AddListener({this, &DownloadMgr::Tick}, kTickInterval);
}

void DownloadMgr::Dispose() {
    // Set first, so that a tick which still arrives does nothing.
    disposed_ = true;
    StopService();
    if (Scheduler::Exists()) Scheduler::Instance()->RemoveListener({this, &DownloadMgr::ProgressTick});
}

void DownloadMgr::StopService() {
    thread_.Stop();
    // `ProgressTick` stays registered here, so progress is still reported after a failure;
    // `Dispose` removes it.
    if (Scheduler::Exists()) Scheduler::Instance()->RemoveListener({this, &DownloadMgr::Tick});
}

void DownloadMgr::Tick() {
    if (disposed_) return;
    // All reports are counted before a listener runs, since its error would lose the rest.
    std::optional<std::pair<DownloadTask, int>> firstFailure;
    for (const DownloadTask& report : thread_.TakeReports()) {
        if (report.status == DownloadStatus::Complete) {
            ++completed_;
        } else if (!firstFailure) {
            // The count is taken at the failure's place in the reports. With 4 files done, the
            // reports complete, fail, complete give the failure index 5 and leave `completed_` at
            // 6.
            firstFailure = {report, completed_};
        }
    }
    if (firstFailure) {
        StopService();
        listener_.onFailure(firstFailure->first, firstFailure->second);
    }
    // Also after a failure: the worker retries by itself, and may have got through since.
    if (completed_ == fileCount_ && !disposed_) {
        // Disposing comes before the call, so completion is told once. An empty file list gets
        // here in the first tick.
        Dispose();
        listener_.onComplete();
    }
}

void DownloadMgr::ProgressTick() {
    if (!disposed_) listener_.onProgress();
}

}  // namespace Framework::Download
