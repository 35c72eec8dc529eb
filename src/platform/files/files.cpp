#include "platform/files/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/files/file.h"
#include "platform/files/paths.h"
#include "platform/files/system_call.h"

namespace Engine::Files {

using Detail::SystemCall;

namespace {

using Stat = struct stat;

std::optional<Stat> Examine(const std::string& path, int (*examine)(const char*, Stat*) = stat) {
    Stat status{};
    if (Detail::HoldsNul(path) || examine(path.c_str(), &status) < 0) return std::nullopt;
    return status;
}

bool IsFolderAndNoLink(const std::string& path) {
    const auto status = Examine(path, lstat);
    return status && S_ISDIR(status->st_mode);
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

void WriteAndClose(File file, std::string_view bytes) {
    file.Write(bytes);
    file.Close();
}

/// Puts a file that a write failed back as it was: of `size`, or gone when it was not there. The write's failure is
/// what the caller hears, so a failure here only leaves the part.
void TakeBack(const std::string& path, std::optional<std::int64_t> size) noexcept {
    try {
        size ? File::OpenToAppend(path).Truncate(*size) : Delete(path);
    } catch (const FileError&) {
    }
}

/// Where a replacement of `path` lands: at what a link there leads to, so that the link stays and leads to the new
/// bytes.
std::string ReplacedPath(const std::string& path) {
    RefuseAllButFiles(path);
    const auto named = Examine(path, lstat);
    if (!named || !S_ISLNK(named->st_mode) || !Examine(path)) return path;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

std::string ReadAtMost(File file, std::int64_t maxBytes) {
    const auto refuse = [&] { return FileError("read", file.Path(), EFBIG); };
    // A pipe or a device measures 0.
    const std::int64_t size = file.Size();
    if (size > maxBytes) throw refuse();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    file.ReadToEnd([&](std::string_view piece) {
        if (std::ssize(piece) > maxBytes - std::ssize(bytes)) throw refuse();
        bytes += piece;
    });
    return bytes;
}

void CollectFiles(const std::string& folder, const std::string& prefix, std::vector<std::string>& files) {
    for (const std::string& name : List(folder)) {
        const std::string path = Paths::Join(folder, name);
        if (IsFolderAndNoLink(path)) {
            CollectFiles(path, prefix + name + "/", files);
        } else if (IsFile(path)) {
            files.push_back(prefix + name);
        }
    }
}

}  // namespace

// A pipe holds the writer up until a reader comes, and a replacement's rename would put a device out of its place.
void RefuseAllButFiles(const std::string& path) {
    const auto status = Examine(path);
    if (status && !S_ISREG(status->st_mode) && !S_ISDIR(status->st_mode)) throw FileError("write", path, EINVAL);
}

bool IsFile(const std::string& path) {
    return StatusOf(path).has_value();
}

bool IsFolder(const std::string& path) {
    const auto status = Examine(path);
    return status && S_ISDIR(status->st_mode);
}

bool IsLink(const std::string& path) {
    const auto status = Examine(WithoutTrailingSlashes(path), lstat);
    return status && S_ISLNK(status->st_mode);
}

std::optional<Status> StatusOf(const std::string& path) {
    const auto status = Examine(path);
    if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
    const std::int64_t seconds = status->st_mtim.tv_sec;
    return Status{status->st_size, seconds * 1'000'000'000 + status->st_mtim.tv_nsec, status->st_ino};
}

std::optional<std::int64_t> SizeOf(const std::string& path) {
    const auto status = StatusOf(path);
    return status ? std::optional(status->size) : std::nullopt;
}

std::string Read(const std::string& path) {
    return ReadWithin(path, std::numeric_limits<std::int64_t>::max());
}

std::string ReadWithin(const std::string& path, std::int64_t maxBytes) {
    return ReadAtMost(File::OpenToRead(path), maxBytes);
}

// Opened before it is looked at, so that a pipe put in the file's place after the check is refused, not waited on.
std::optional<std::string> ReadIfPresent(const std::string& path, std::int64_t maxBytes) {
    if (!IsFile(path)) return std::nullopt;
    return ReadAtMost(File::OpenFileToRead(path), maxBytes);
}

void Write(const std::string& path, std::string_view bytes) {
    CreateFoldersAbove(path);
    WriteAndClose(File::Create(path), bytes);
}

void Append(const std::string& path, std::string_view bytes) {
    CreateFoldersAbove(path);
    // Whatever the path named before, a device or a link among them, is kept: only a file of the append's own goes.
    const bool existed = Examine(path, lstat).has_value();
    File file = File::OpenFileToAppend(path, File::LinkAtPath::Follow);
    const std::int64_t size = file.Size();
    try {
        file.Write(bytes);
        file.Close();
    } catch (const FileError&) {
        TakeBack(path, existed ? std::optional(size) : std::nullopt);
        throw;
    }
}

void Replace(const std::string& path, std::string_view bytes) {
    const std::string target = ReplacedPath(path);
    ReplacementFile file(target);
    file.Write(bytes);
    file.Commit();
    SyncFolder(Paths::FolderOf(target));
}

void Copy(const std::string& from, const std::string& to) {
    const std::string target = ReplacedPath(to);
    // Checked as it is opened, so that a device or a pipe put in the source's place after any check is neither copied
    // as the file's bytes nor waited on.
    File source = File::OpenFileToRead(from);
    ReplacementFile copy(target);
    source.ReadToEnd([&](std::string_view piece) { copy.Write(piece); });
    copy.Commit();
    SyncFolder(Paths::FolderOf(target));
}

void Rename(const std::string& from, const std::string& to) {
    if (Detail::HoldsNul(from)) throw FileError("rename", from.c_str(), EINVAL);
    SystemCall("rename", to, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void Link(const std::string& from, const std::string& to) {
    if (Detail::HoldsNul(from)) throw FileError("link", from.c_str(), EINVAL);
    SystemCall("link", to, [&] { return link(from.c_str(), to.c_str()); });
}

bool RefusesLinks(const FileError& error) {
    // No links on this file system, none across volumes, or no more to this file.
    const int code = error.Code();
    return code == EPERM || code == EXDEV || code == EMLINK || code == EOPNOTSUPP || code == ENOSYS;
}

void Delete(const std::string& path) {
    SystemCall("delete", path,
               [&] { return unlink(path.c_str()) < 0 && errno != ENOENT && errno != ENOTDIR ? -1 : 0; });
}

void DeleteTree(const std::string& folder) {
    // With a trailing slash the system would follow a link.
    const std::string path = WithoutTrailingSlashes(folder);
    if (!IsFolderAndNoLink(path)) return Delete(path);
    for (const std::string& name : List(path)) DeleteTree(Paths::Join(path, name));
    SystemCall("delete", path, [&] { return rmdir(path.c_str()); });
}

void CreateFolders(const std::string& folder) {
    if (folder.empty() || IsFolder(folder)) return;
    const std::string path = WithoutTrailingSlashes(folder);
    for (std::size_t end = 0; end != std::string::npos;) {
        end = path.find('/', end + 1);
        const std::string step = path.substr(0, end);
        if (IsFolder(step)) continue;
        // Another thread may be creating the same folder.
        SystemCall("create folder", step, [&] { return mkdir(step.c_str(), 0777) < 0 && !IsFolder(step) ? -1 : 0; });
    }
}

void CreateFoldersAbove(const std::string& file) {
    CreateFolders(Paths::FolderOf(file));
}

void SyncFolder(const std::string& folder) {
    File::OpenToRead(folder.empty() ? "." : folder).Sync();
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    if (!IsFolder(folder)) return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) throw FileError("list", folder, errno);
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ListTree(const std::string& folder) {
    std::vector<std::string> files;
    CollectFiles(folder, "", files);
    std::sort(files.begin(), files.end());
    return files;
}

std::int64_t FreeSpace(const std::string& path) {
    std::string folder = path;
    while (!folder.empty() && !IsFolder(folder)) folder = Paths::FolderOf(folder);
    struct statvfs volume {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &volume) < 0) return -1;
    return static_cast<std::int64_t>(volume.f_bavail) * static_cast<std::int64_t>(volume.f_frsize);
}

}  // namespace Engine::Files
