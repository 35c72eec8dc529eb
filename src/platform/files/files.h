#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_error.h"

/// Whole files and folders, from any thread. Every failure is a FileError. Writers create the folders above a file.
namespace Engine::Files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// Whether `path` names a link, with trailing slashes or without.
bool IsLink(const std::string& path);

struct Status {
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;  ///< Since 1970.
    std::uint64_t identity = 0;            ///< Changes when another file takes the path.

    bool operator==(const Status&) const = default;
};

/// None unless a file is at `path`.
std::optional<Status> StatusOf(const std::string& path);
std::optional<std::int64_t> SizeOf(const std::string& path);

std::string Read(const std::string& path);
/// As `Read`, but a file longer than `maxBytes`, as it stands or as it grows while it is read, or a device or a pipe
/// that gives more, is refused ("File too large") before more than that is held.
std::string ReadWithin(const std::string& path, std::int64_t maxBytes);
/// None when there is no such file. A file longer than `maxBytes`, as it stands or as it grows while it is read, is
/// refused ("File too large") before more than that is held.
std::optional<std::string> ReadIfPresent(const std::string& path,
                                         std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max());

/// Throws where `path`, or what a link there leads to, is no place for a file's bytes: a device, a pipe or a socket. A
/// folder is left for the write itself to refuse.
void RefuseAllButFiles(const std::string& path);
/// Writes in place: quick, but a kill can leave half a file. Stored records use `Replace`.
void Write(const std::string& path, std::string_view bytes);
/// A failure takes back what it wrote, and the file that it created; a kill can still leave part of the bytes. A device
/// or a pipe is refused, and so is a link that leads nowhere, through which the file would be made where it points.
/// A link to a file is written through.
void Append(const std::string& path, std::string_view bytes);
/// Writes beside the file, syncs and renames: after a kill or a power cut it holds the old bytes or the new. A link
/// at `path` stays, and the file that it leads to is replaced; a device or a pipe there is refused.
void Replace(const std::string& path, std::string_view bytes);
/// Puts a copy at `to` in one step, over any file there, as `Replace` does. A source that is no file is refused.
void Copy(const std::string& from, const std::string& to);
/// Takes the place of any file at `to`.
void Rename(const std::string& from, const std::string& to);
/// Gives the file at `from` the further name `to`, where nothing is. Some file systems refuse (see `RefusesLinks`).
void Link(const std::string& from, const std::string& to);
/// Whether `error` is a refusal of `Link` by the file system, rather than a failure of the disk.
bool RefusesLinks(const FileError& error);

/// Deletes a file or a link, if there is one.
void Delete(const std::string& path);
/// Deletes a folder with all that it holds, if there is one. Links are deleted, never followed.
void DeleteTree(const std::string& folder);

void CreateFolders(const std::string& folder);
void CreateFoldersAbove(const std::string& file);
/// Makes the creations, renames and deletions in a folder outlast a power cut.
void SyncFolder(const std::string& folder);

/// The sorted names of what a folder holds; empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);
/// The sorted relative paths of the files at every depth. Links to folders are not entered.
std::vector<std::string> ListTree(const std::string& folder);

/// The bytes that this process may still write on the volume of `path`, which need not exist yet; -1 if unknown.
std::int64_t FreeSpace(const std::string& path);

}  // namespace Engine::Files
