#include "platform/files/folder_copy.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace Engine {

namespace {

/// A folder or a file of the source, by its path under the source.
struct Entry {
    std::string path;
    bool isFolder = false;
};

/// A rename of the copy's content into the destination, as `from` and `to`.
using Move = std::pair<std::string, std::string>;

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

/// The path with every link and every step out of a folder resolved, as far as it exists; as it is where that fails.
std::string WeaklyCanonical(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved.string();
}

/// As `WeaklyCanonical`, in the form that compares.
std::string ResolvedPath(const std::string& path) {
    return Paths::Normalized(WeaklyCanonical(path));
}

bool LiesIn(const std::string& path, const std::string& folder) {
    return (path + "/").starts_with(folder + "/");
}

/// Whether anything is at `path`, a link that leads nowhere too.
bool IsTaken(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

/// Only a folder may be where a folder goes. Whatever else is there, a pipe, a device or a link to nothing as well as
/// a file, would be put out of its place by the rename that moves the copy in.
void RefuseTaken(const std::string& target, bool isFolder) {
    if (!Files::IsFolder(target)) {
        if (IsTaken(target)) throw Error("the file \"{}\" already exists", target);
    } else if (!isFolder) {
        throw Error("the folder \"{}\" already exists", target);
    }
}

// Links are followed, so folders are compared as they resolve: a link inside the source may lead back to a folder
// being copied, and the destination may lie in the source through one.
void Plan(const std::string& from, const std::string& to, const std::string& prefix, std::vector<std::string>& copying,
          std::vector<Entry>& entries) {
    const std::string source = ResolvedPath(from);
    const bool isLoop = std::ranges::any_of(copying, [&](const std::string& folder) { return LiesIn(folder, source); });
    if (isLoop || LiesIn(ResolvedPath(to), source)) throw Error("cannot copy \"{}\" into itself", from);
    RefuseTaken(to, true);
    copying.push_back(source);
    for (const std::string& name : Files::List(from)) {
        const std::string inner = Paths::Join(from, name), target = Paths::Join(to, name);
        const Entry entry{prefix + name, Files::IsFolder(inner)};
        // A pipe would hold the copy up for good, and a device such as an endless one would fill the disk.
        if (!entry.isFolder && !Files::IsFile(inner)) throw Error("\"{}\" is neither a file nor a folder", inner);
        entries.push_back(entry);
        entry.isFolder ? Plan(inner, target, entry.path + "/", copying, entries) : RefuseTaken(target, false);
    }
    copying.pop_back();
}

/// The highest folder on the way to `to` that does not exist yet: the one that the copy's rename creates.
std::string FirstMissing(const std::string& to) {
    std::string place = to;
    for (std::string above = Paths::FolderOf(place); !above.empty() && !Files::IsFolder(above);
         above = Paths::FolderOf(above))
        place = above;
    return place;
}

/// Where the copy is built for `place`, in the same folder, so that a rename moves it in.
std::string StagingOf(const std::string& place) {
    const std::string folder = Paths::FolderOf(place);
    return Paths::Join(folder, "." + place.substr(folder.empty() ? 0 : place.find_last_of('/') + 1) + ".copy~");
}

/// Deletes what a failed copy built, or its note, which would otherwise only take room or mislead: the failure itself
/// is what the caller hears.
void Discard(const std::string& part) noexcept {
    try {
        Files::DeleteTree(part);
    } catch (const Error&) {
    }
}

/// Makes the folders that the copy created, and their entries, outlast a power cut before the copy moves in.
void SyncFolders(const std::string& staging, const std::string& copy, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.isFolder) Files::SyncFolder(Paths::Join(copy, entry.path));
    }
    for (std::string folder = copy; folder.size() >= staging.size(); folder = Paths::FolderOf(folder))
        Files::SyncFolder(folder);
}

void Build(const std::string& from, const std::string& staging, const std::string& copy,
           const std::vector<Entry>& entries) {
    Files::CreateFolders(copy);
    for (const Entry& entry : entries) {
        const std::string target = Paths::Join(copy, entry.path);
        entry.isFolder ? Files::CreateFolders(target) : Files::Copy(Paths::Join(from, entry.path), target);
    }
    SyncFolders(staging, copy, entries);
}

/// What a move does with a place that the destination holds, other than a folder to enter.
enum class Taken {
    Fail,  ///< The rename puts the copy's entry there, or fails.
    Keep,  ///< What is there stays, and the copy's entry goes with the rest of the copy.
};

/// Renames what `staged` holds into `to`, entering the folders that both have, and notes each rename in `moves`.
void MoveIn(const std::string& staged, const std::string& to, std::vector<Move>& moves, Taken taken) {
    for (const std::string& name : Files::List(staged)) {
        const std::string from = Paths::Join(staged, name), target = Paths::Join(to, name);
        if (Files::IsFolder(from) && Files::IsFolder(target)) {
            MoveIn(from, target, moves, taken);
        } else if (taken == Taken::Fail || !IsTaken(target)) {
            Files::Rename(from, target);
            moves.emplace_back(from, target);
        }
    }
    Files::SyncFolder(to);
}

/// Renames back what moved in, so that the destination is as it was. False if that failed too.
bool MoveBack(const std::vector<Move>& moves) noexcept {
    try {
        for (auto move = moves.rbegin(); move != moves.rend(); ++move) Files::Rename(move->second, move->first);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

void FolderCopy::Copy(const std::string& fromPath, const std::string& toPath) const {
    Finish();
    // The destination as it resolves, so that the copy is built beside the folder where it lands, whatever way of
    // naming it led there.
    const std::string from = WithoutTrailingSlashes(fromPath), to = WeaklyCanonical(WithoutTrailingSlashes(toPath));
    std::vector<std::string> copying;
    std::vector<Entry> entries;
    Plan(from, to, "", copying, entries);
    const bool isMerge = Files::IsFolder(to);
    // A destination reached through a link is merged where it lies, for the renames to stay on its volume.
    const std::string place = isMerge ? std::filesystem::canonical(to).string() : FirstMissing(to);
    const std::string staging = StagingOf(place);
    Files::DeleteTree(staging);
    Files::Replace(BuildNote(), std::filesystem::absolute(place).string());
    try {
        Build(from, staging, isMerge ? staging : staging + to.substr(place.size()), entries);
        isMerge ? Files::Replace(journal_, place) : Files::Rename(staging, place);
    } catch (const Error&) {
        Discard(staging);
        Discard(BuildNote());
        throw;
    }
    Files::Delete(BuildNote());
    isMerge ? Merge(place) : Files::SyncFolder(Paths::FolderOf(place));
}

std::string FolderCopy::BuildNote() const {
    return journal_ + ".build";
}

void FolderCopy::Merge(const std::string& place) const {
    const std::string staging = StagingOf(place);
    std::vector<Move> moves;
    try {
        MoveIn(staging, place, moves, Taken::Fail);
    } catch (const Error&) {
        // Where the renames back fail, the journal stays for `Finish` to move in the rest. Where they hold, the journal
        // becomes the note of a copy being built before the copy is deleted, so that a kill as it is deleted leaves
        // `Finish` the rest to delete rather than part of the copy to move in.
        if (MoveBack(moves) && Retract()) {
            Discard(staging);
            Discard(BuildNote());
        }
        throw;
    }
    Files::DeleteTree(staging);
    Files::Delete(journal_);
}

bool FolderCopy::Retract() const noexcept {
    try {
        Files::Rename(journal_, BuildNote());
        return true;
    } catch (const Error&) {
        return false;
    }
}

// The destination may have changed since the kill. One that has gone is made again, as a copy into a missing folder
// makes it, so that the copy is not lost; one that something else has taken could take in the copy only by losing
// what took it, so the copy goes. The same holds at every depth: a place below that something other than the copy's
// entry has taken since, a file where the copy has a folder or a folder where it has a file, keeps what took it, and
// the entry goes. Either way the next try decides the same, and so a kill here changes nothing.
void FolderCopy::MoveInRest(const std::string& place) const {
    const std::string staging = StagingOf(place);
    if (Files::IsFolder(staging)) {
        if (!IsTaken(place)) {
            Files::CreateFolders(place);
            Files::SyncFolder(Paths::FolderOf(place));
        }
        std::vector<Move> moves;
        if (Files::IsFolder(place)) MoveIn(staging, place, moves, Taken::Keep);
        Files::DeleteTree(staging);
    }
    Files::Delete(journal_);
}

void FolderCopy::Finish() const {
    if (const std::optional<std::string> place = Files::ReadIfPresent(journal_)) MoveInRest(*place);
    // A copy that was cut off as it was built, whose part would otherwise take room for good. One that had been built
    // whole has moved in above, and left no part.
    if (const std::optional<std::string> place = Files::ReadIfPresent(BuildNote())) {
        Files::DeleteTree(StagingOf(*place));
        Files::Delete(BuildNote());
    }
}

}  // namespace Engine
