#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/download/breakpoint_transfer_mgr.h"
#include "content/download/download_thread.h"
#include "platform/object/shared.h"

namespace Framework::Download {

/// Logs a warning about a failure that must still be reported when the disk is too full for the log file.
void WarnAndGoOn(std::string_view message);

/// What the platform says is free on the device's storage, or -1 when it cannot tell. Main thread.
std::int64_t FreeInternalBytes();
/// Whether `bytes` fit into `freeBytes` with the margin that the updaters keep, or the free space is unknown (-1).
/// Warns in `caller`'s name if not. Any thread.
bool HasRoomFor(std::int64_t bytes, std::int64_t freeBytes, std::string_view caller);

/// One download run: it brings a manifest's files into a temporary root and checks them. Main thread only; a listener
/// may stop the run, or drop it.
class DownloadMgr : public Engine::Shared {
public:
    struct Listener {
        std::function<void()> onProgress;  ///< Thirty times a second of game time, also while a failure waits.
        /// The service has stopped; `StartService` takes the file up again. `index` counts the files before it.
        std::function<void(const DownloadTask& task, int index)> onFailure;
        std::function<void()> onComplete;
    };

    /// The `foreign` paths hold other bytes than their MD5's (see `BreakpointTransferMgr`).
    DownloadMgr(std::string tempRoot, std::string_view recordName, const std::vector<DownloadFileInfo>& files,
                Listener listener, const std::vector<std::string>& foreign = {});

    const BreakpointTransferMgr& Record() const { return record_; }
    DownloadThread::CurrentFile CurrentFile() const { return thread_.Current(); }
    std::int64_t RemainingBytes() const { return record_.TotalBytesToReceive() - record_.TotalReceivedBytes(); }
    /// Whether the rest fits on the disk with a margin, or the platform cannot tell. Warns in `caller`'s name if not.
    bool HasRoom(std::string_view caller) const;

    /// Starts, or goes on after a failure. The files that are left come from this root.
    void StartService(std::string remoteRoot);
    /// Ends the run for good: no listener is called afterwards.
    void Dispose();

private:
    void StopService();
    void Tick();
    void ProgressTick();

    BreakpointTransferMgr record_;
    DownloadThread thread_;
    Listener listener_;
    int fileCount_;
    int completed_ = 0;
    bool disposed_ = false;
};

}  // namespace Framework::Download
