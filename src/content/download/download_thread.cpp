#include "content/download/download_thread.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

#include <fmt/std.h>

#include "content/download/breakpoint_transfer_mgr.h"
#include "content/download/resumable_fetch.h"
#include "core/logging/clogger.h"
#include "platform/crypto/md5.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/local.h"
#include "platform/text/numbers.h"
#include "platform/web/http.h"
#include "platform/web/http_session.h"
#include "platform/web/url.h"

namespace Framework::Download {

namespace {

std::string CombineUrl(std::string_view root, std::string_view path) {
    constexpr std::string_view kSlashes = "/\\";
    root = root.substr(0, root.find_last_not_of(kSlashes) + 1);
    path.remove_prefix(std::min(path.find_first_not_of(kSlashes), path.size()));
    return fmt::format("{}/{}", root, path);
}

/// Empty for a missing file. What took the file's place after the look, a pipe or a device, is refused as it is
/// opened, never waited on for a writer nor taken for the file's bytes.
std::string Md5OfFile(const std::string& path, const std::stop_token& stop) {
    if (!Engine::Files::IsFile(path)) return {};
    Engine::Md5 digest;
    Engine::File::OpenFileToRead(path).ReadToEnd([&](std::string_view piece) {
        if (stop.stop_requested()) throw Engine::Error("the check of \"{}\" was stopped", path);
        digest.Add(piece);
    });
    return digest.Hex();
}

/// As the log lines name a thread.
std::string NameOf(const std::jthread& thread) {
    return thread.joinable() ? fmt::format("{}", thread.get_id()) : "null";
}

/// Why a try failed, in the words of the step that met the failure: the reading of the body, or any other.
void LogFailure(const std::exception& error) {
    const auto* http = dynamic_cast<const Engine::HttpError*>(&error);
    if (http && http->Failure() == Engine::HttpFailure::WrongLength) {
        CLogger::LogError(fmt::format("DownloadThread::ReadBytesFromResponse() - {}", error.what()));
    } else {
        CLogger::LogError(fmt::format("DownloadThread::DownloadFromBreakPoint() - ex: {},stackTrack:{}", error.what(),
                                      Engine::StackOf(error)));
    }
}

void DeleteInTheWay(const std::string& path) {
    if (!DeleteUnlessClaimed(path)) throw PathClaim::BeingWritten(path);
}

/// Deletes what the transfer of another manifest left under `root` in the way of this file: a file where one of its
/// folders goes, or a folder where it goes. A manifest holds no such pair, so neither is this transfer's own. What
/// another download is writing there stays, and fails this one.
void ClearTheWay(const std::string& root, std::string_view file) {
    const std::string place = Engine::Paths::Normalized(file);
    for (std::size_t slash = place.find('/'); slash != std::string::npos; slash = place.find('/', slash + 1)) {
        const std::string above = Engine::Paths::Join(root, place.substr(0, slash));
        if (!Engine::Files::IsFolder(above)) {
            DeleteInTheWay(above);
            break;
        }
    }
    const std::string target = Engine::Paths::Join(root, place);
    if (Engine::Files::IsFolder(target)) DeleteInTheWay(target);
}

void Pause(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

}  // namespace

DownloadThread::DownloadThread(BreakpointTransferMgr& record) : record_(record) {}

void DownloadThread::Start(std::string remoteRoot) {
    if (thread_.joinable()) {
        CLogger::Log("DownloadThread::Start() - Download Thread Already Started:True#thread:" + NameOf(thread_));
        return;
    }
    remoteRoot_ = std::move(remoteRoot);
    timing_ = Engine::Local<DownloadTiming>();
    thread_ = std::jthread([this](const std::stop_token& stop) { Engine::Guard([&] { RunDownloading(stop); }); });
    CLogger::Log("DownloadThread::Start() - Create Download Thread:" + NameOf(thread_));
}

void DownloadThread::Stop() {
    CLogger::Log(fmt::format("DownloadThread::Stop() - Stop Download Thread, Status:{}#thread:{}",
                             Engine::Numbers::ToText(!thread_.joinable()), NameOf(thread_)));
    thread_ = {};
    // A failure that nobody has collected would be news of the past by the next start.
    std::erase_if(reports_, [](const DownloadTask& task) { return task.status == DownloadStatus::Fail; });
}

std::vector<DownloadTask> DownloadThread::TakeReports() {
    const std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

DownloadThread::CurrentFile DownloadThread::Current() const {
    const std::lock_guard lock(mutex_);
    return current_;
}

void DownloadThread::RunDownloading(const std::stop_token& stop) {
    Engine::HttpSession session;
    while (nextFile_ < record_.FileCount() && !stop.stop_requested()) {
        record_.SaveTransferProgressIfDue();
        if (!fileInHand_) {
            const DownloadFileTransferInfo file = record_.FileAt(nextFile_);
            fileInHand_ = {.file = file.path, .md5 = file.md5, .fileLength = file.size};
        }
        DownloadTask& task = *fileInHand_;
        const auto pause = Try(task, session, stop);
        if (task.status == DownloadStatus::Complete) {
            fileInHand_.reset();
            ++nextFile_;
        } else if (!stop.stop_requested()) {
            record_.SaveTransferProgress();
            Pause(pause, stop);
        }
    }
    record_.SaveTransferProgress();
    CLogger::Log(fmt::format("DownloadThread::RunDownloading() - Download Thread Meet Stop Flag,ThreadId:{}",
                             std::this_thread::get_id()));
}

std::chrono::milliseconds DownloadThread::Try(DownloadTask& task, Engine::HttpSession& session,
                                              const std::stop_token& stop) {
    task.url = CombineUrl(remoteRoot_, task.file);
    {
        const std::lock_guard lock(mutex_);
        current_ = {task.file, task.fileLength};
    }
    try {
        // Held until the MD5 has spoken for the file that it checked.
        const PathClaim claim(record_.StoragePath(task.file));
        // A file from an earlier run that has gone bad is no fault of this one: it is simply fetched again.
        const auto entry = record_.GetDownloadFileInfo(task.file);
        if (!entry || !entry->IsSuccess() || !CheckMD5(task, stop)) {
            DownloadFromBreakPoint(task, session, stop);
            CLogger::Log("DownloadThread::OnDownloadFinished() -" + task.url);
            if (!CheckMD5(task, stop)) {
                NotifyResult(task, DownloadStatus::Fail, task.errorCode);
                return timing_.pauseAfterWrongMd5;
            }
        }
        NotifyResult(task, DownloadStatus::Complete, DownloadError::Unknown);
        return {};
    } catch (const std::exception& error) {
        if (stop.stop_requested()) return {};
        LogFailure(error);
        CLogger::LogError(fmt::format("DownloadThread::OnDownloadFinished() - download failed: {}, error message:{}",
                                      task.url, error.what()));
        NotifyResult(task, DownloadStatus::Fail, ClassifyFailure(error));
        return timing_.pauseAfterFailure;
    }
}

void DownloadThread::DownloadFromBreakPoint(const DownloadTask& task, Engine::HttpSession& session,
                                            const std::stop_token& stop) {
    const std::string path = record_.StoragePath(task.file);
    ClearTheWay(record_.TempRoot(), task.file);
    // No bytes of a foreign file are this one's, and the claim now keeps its writer away.
    if (record_.IsForeign(task.file)) {
        Engine::Files::Delete(path);
        record_.MarkOwn(task.file);
    }
    const auto entry = record_.GetDownloadFileInfo(task.file);
    const std::int64_t saved = entry ? entry->receivedSize : 0;
    const std::int64_t start = Engine::Files::SizeOf(path).value_or(0);
    if (start > 0 && start != saved) {
        CLogger::Log(
            fmt::format("DownloadThread::DownloadFromBreakPoint() - break point save receive size is wrong "
                        "for file[{}], saveSize={}, fileSize={}",
                        task.file, saved, start));
    }
    if (start < task.fileLength) {
        CLogger::Log(
            fmt::format("DownloadThread::DownloadFromBreakPoint() - start http download, The request url is "
                        "[{}] with range [{},{}]",
                        task.url, start, task.fileLength));
    }
    const ResumableFetch fetch{
        .url = CombineUrl(remoteRoot_, Engine::Url::EscapePath(Engine::Paths::Normalized(task.file))),
        .path = path,
        .length = task.fileLength,
        .rangeNamesEnd = true,
        .timeout = timing_.timeout,
        .minBytesPerTimeout = timing_.minBytesPerTimeout,
        .onProgress = [&](std::int64_t bytes) { record_.UpdateFileTransferProgress(task.file, bytes); },
    };
    Fetch(fetch, session, stop);
}

bool DownloadThread::CheckMD5(const DownloadTask& task, const std::stop_token& stop) {
    const std::string path = record_.StoragePath(task.file);
    const std::string md5 = Md5OfFile(path, stop);
    if (!md5.empty() && md5 == task.md5) {
        record_.MarkOwn(task.file);
        return true;
    }

    record_.UpdateFileTransferProgress(task.file, 0);
    if (md5.empty()) return false;
    CLogger::Log("DownloadThread::CheckMD5AfterDownload() - Downloaded file with wrong MD5 value! FilePath=" + path);
    Engine::Files::Delete(path);
    return false;
}

void DownloadThread::NotifyResult(DownloadTask& task, DownloadStatus status, DownloadError error) {
    task.status = status;
    task.errorCode = error;
    const std::lock_guard lock(mutex_);
    // Until it is collected, a failure of the same file again takes the place of the last, with its own reason: the
    // reports stay as they are in number, however often the worker tries.
    if (status == DownloadStatus::Fail && !reports_.empty() && reports_.back().status == DownloadStatus::Fail &&
        reports_.back().file == task.file) {
        reports_.back() = task;
        return;
    }
    reports_.push_back(task);
}

}  // namespace Framework::Download
