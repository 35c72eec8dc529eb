/*
 * Keeps the record of how much of each file has arrived, in memory and as JSON on disk, so that a
 * later run can go on from there. The constructor matches the saved record with the file list by
 * path and MD5, clears away leftovers of other content and takes the received sizes from the disk.
 * After that, entries are found by path through a sorted index, under one mutex that the worker
 * and the main thread share. Saving writes the whole record at once.
 */
#include "content/download/breakpoint_transfer_mgr.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "content/download/resumable_fetch.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/local.h"

namespace Framework::Download {

namespace {

constexpr std::chrono::seconds kSaveInterval{1};

// Runs the action and logs a `FileError` instead of passing it on. A result that the action
// assigns by reference then keeps its earlier value, which the callers choose as their answer for
// failure. Other exceptions still get through.
template <class Action>
void LogFileError(Action action) {
    try {
        action();
    } catch (const Engine::FileError& error) {
        CLogger::LogError(fmt::format("BreakpointTransferMgr - {}", error.what()));
    }
}

}  // namespace

BreakpointTransferMgr::BreakpointTransferMgr(std::string tempRoot, std::string_view recordName,
                                             const std::vector<DownloadFileInfo>& files,
                                             const std::vector<std::string>& foreign)
    : tempRoot_(std::move(tempRoot)),
      recordPath_(Engine::Paths::Join(tempRoot_, recordName)),
      fileCount_(files.size()) {
    const BreakpointTransferInfo savedRecord = ReadTransferProgress();
    std::unordered_map<std::string_view, const DownloadFileTransferInfo*> saved;
    // The keys are views into `savedRecord`, which must outlive the map unchanged. Of entries with
    // the same path, the first is kept.
    for (const DownloadFileTransferInfo& entry : savedRecord.allFiles) saved.emplace(entry.path, &entry);
    // Each file is looked for among them, and every file of a manifest may be one.
    const std::unordered_set<std::string_view> foreignPaths(foreign.begin(), foreign.end());

    record_.allFiles.reserve(files.size());
    foreign_.reserve(files.size());
    for (const DownloadFileInfo& file : files) {
        DownloadFileTransferInfo entry{file};
        const auto earlier = saved.find(file.path);
        // A file on disk that the saved record doesn't mention is not foreign for that reason: its
        // bytes count as received, and the worker's MD5 check decides about them.
        const bool isOthers =
            (earlier != saved.end() && earlier->second->md5 != file.md5) || foreignPaths.contains(file.path);
        // Unless another download is writing it: the worker meets that one when it comes to the file.
        foreign_.push_back(isOthers && !DeleteUnlessHeld(StoragePath(file.path)));
        // The record is saved now and then, so the file may hold more; and the worker goes by the file.
        if (!isOthers) entry.receivedSize = ReceivedOnDisk(file);
        totalBytesToReceive_ += entry.size;
        totalReceivedBytes_ += entry.receivedSize;
        record_.allFiles.push_back(std::move(entry));
    }
    // Indices are sorted instead of entries, so the entries stay in manifest order: paths b, a, c
    // give 1, 0, 2. `IndexOf` relies on this order, so an entry's path must not change later.
    byPath_.resize(files.size());
    std::iota(byPath_.begin(), byPath_.end(), 0);
    std::ranges::sort(byPath_, {}, [&](std::uint32_t index) -> const std::string& { return files[index].path; });
    // A foreign file that only the caller knew of is known to the record at once, so that a restart before the next
    // save still fetches it whole.
    if (std::ranges::find(foreign_, true) != foreign_.end()) SaveTransferProgress();
}

std::int64_t BreakpointTransferMgr::ReceivedOnDisk(const DownloadFileInfo& file) const {
    // Stays empty when the size can't be read, and the result is then 0. For a file of 100 bytes,
    // 40 on disk count as 40, but 120 count as 0.
    std::optional<std::int64_t> length;
    LogFileError([&] { length = Engine::Files::SizeOf(StoragePath(file.path)); });
    // A longer file is fetched again from the first byte.
    return length && *length <= file.size ? *length : 0;
}

bool BreakpointTransferMgr::DeleteUnlessHeld(const std::string& path) const {
    // If the deletion throws a `FileError`, this stays false and the constructor marks the file as
    // foreign.
    bool isGone = !Engine::Files::IsFile(path);
    if (!isGone) LogFileError([&] { isGone = DeleteUnlessClaimed(path); });
    return isGone;
}

BreakpointTransferInfo BreakpointTransferMgr::ReadTransferProgress() const {
    std::optional<std::string> text;
    LogFileError(
        [&] { text = Engine::Files::ReadIfPresent(recordPath_, Engine::Local<HotUpdate::RecordLimits>().maxBytes); });
    // A malformed record is treated like a missing one. The handler may read `text`, since parsing
    // starts only when it is set.
    try {
        if (text) return BreakpointTransferInfo::FromJson(*text);
    } catch (const Engine::Error&) {
        CLogger::LogError("解析本地断点续传记录json文件失败,json string=" + *text);
    }
    return {};
}

std::string BreakpointTransferMgr::StoragePath(std::string_view path) const {
    return Engine::Paths::JoinUnder(tempRoot_, path);
}

DownloadFileTransferInfo BreakpointTransferMgr::FileAt(std::size_t index) const {
    const std::lock_guard lock(mutex_);
    // The copy is made under the lock, so the caller can keep it while the worker updates the
    // entry. An index past the end throws `std::out_of_range`.
    return record_.allFiles.at(index);
}

std::optional<DownloadFileTransferInfo> BreakpointTransferMgr::GetDownloadFileInfo(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto index = IndexOf(path);
    if (!index) return std::nullopt;
    return record_.allFiles[*index];
}

void BreakpointTransferMgr::UpdateFileTransferProgress(const std::string& path, std::int64_t received) {
    const std::lock_guard lock(mutex_);
    const auto index = IndexOf(path);
    if (!index) return;
    DownloadFileTransferInfo& entry = record_.allFiles[*index];
    // `received` is the file's whole count, not an increment, so the total moves by the
    // difference: going from 30 to 50 adds 20, and a reset to 0 takes the 50 off again.
    totalReceivedBytes_ += received - entry.receivedSize;
    entry.receivedSize = received;
}

bool BreakpointTransferMgr::IsForeign(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto index = IndexOf(path);
    return index && foreign_[*index];
}

void BreakpointTransferMgr::MarkOwn(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // This changes the memory alone; the file's MD5 returns to the disk with the next save.
    if (const auto index = IndexOf(path)) foreign_[*index] = false;
}

std::optional<std::size_t> BreakpointTransferMgr::IndexOf(std::string_view path) const {
    const auto found = std::ranges::lower_bound(
        byPath_, path, {}, [&](std::uint32_t index) -> std::string_view { return record_.allFiles[index].path; });
    // The search stops at the first path that is not smaller, which may be another one: looking
    // for b among a and c stops at c.
    if (found == byPath_.end() || record_.allFiles[*found].path != path) return std::nullopt;
    return *found;
}

void BreakpointTransferMgr::SaveTransferProgress() {
    const std::lock_guard lock(mutex_);
    LogFileError([&] {
        CLogger::Log("BreakpointTransferMgr::SaveTransferProgress() - Save Transfer Progress file path: " +
                     recordPath_);
    });
    // Saved without an MD5, a foreign file is deleted, or foreign again, when the next run reads the record.
    BreakpointTransferInfo saved = record_;
    // Just the copy loses the MD5, because the worker still needs the one in `record_` for its
    // check.
    for (std::size_t index = 0; index < foreign_.size(); ++index) {
        if (foreign_[index]) saved.allFiles[index].md5.clear();
    }
    LogFileError([&] { Engine::Files::Replace(recordPath_, saved.ToJson()); });
    // Set after a failed save too, so a failing disk is not tried again for each file.
    lastSave_ = Clock::now();
}

void BreakpointTransferMgr::SaveTransferProgressIfDue() {
    {
        // The lock must end with this block: `SaveTransferProgress` takes the same mutex, which is
        // not recursive. Before the first save `lastSave_` is empty, and the save is due at once.
        const std::lock_guard lock(mutex_);
        if (lastSave_ && Clock::now() - *lastSave_ < kSaveInterval) return;
    }
    SaveTransferProgress();
}

}  // namespace Framework::Download
