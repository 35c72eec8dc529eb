#include "content/versions/cache_switch.h"

#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace Framework::HotUpdate {

namespace Files = Engine::Files;
namespace Paths = Engine::Paths;

namespace {

bool Exists(const std::string& path) {
    return Files::IsFile(path) || Files::IsFolder(path);
}

/// Moves what is at `from` to `to`, over nothing.
void Move(const std::string& from, const std::string& to) {
    Files::CreateFoldersAbove(to);
    Files::Rename(from, to);
}

/// Each place as its length, a colon and its bytes: names from an archive need not be text.
std::string JournalOf(const std::vector<std::string>& places) {
    std::string journal;
    for (const std::string& place : places) journal += fmt::format("{}:{}\n", place.size(), place);
    return journal;
}

/// None for a journal that does not read.
std::optional<std::vector<std::string>> PlacesIn(std::string_view journal) {
    std::vector<std::string> places;
    while (!journal.empty()) {
        const char* const last = journal.data() + journal.size();
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(journal.data(), last, length);
        if (error != std::errc() || end == last || *end != ':') return std::nullopt;
        const auto start = static_cast<std::size_t>(end - journal.data()) + 1;
        if (length >= journal.size() - start || journal[start + length] != '\n') return std::nullopt;
        places.emplace_back(journal.substr(start, length));
        journal.remove_prefix(start + length + 1);
    }
    return places;
}

}  // namespace

CacheSwitch::CacheSwitch(CacheLayout layout) : layout_(std::move(layout)) {}

std::string CacheSwitch::StagedRoot() const {
    return layout_.InstallFolder() + "staged/";
}

std::string CacheSwitch::ReplacedRoot() const {
    return layout_.InstallFolder() + "replaced/";
}

std::string CacheSwitch::MarksRoot() const {
    return layout_.InstallFolder() + "marks/";
}

std::string CacheSwitch::JournalFile() const {
    return layout_.InstallFolder() + "journal";
}

std::vector<std::string> CacheSwitch::PlacesOf(const std::vector<std::string>& stagedFiles,
                                               const std::vector<std::string>& stagedFolders) const {
    std::set<std::string> places;
    const auto take = [&](const std::string& path, bool isFile) {
        for (std::size_t end = 0; end != std::string::npos;) {
            end = path.find('/', end + 1);
            const std::string step = path.substr(0, end);
            if (!Files::IsFolder(Paths::Join(layout_.root, step))) return void(places.insert(step));
        }
        if (isFile) places.insert(path);
    };
    for (const std::string& file : stagedFiles) take(file, true);
    for (const std::string& folder : stagedFolders) take(folder, false);
    return {places.begin(), places.end()};
}

void CacheSwitch::Switch(const std::vector<std::string>& places) const {
    // The rollback's marks are made before anything changes, so that a rollback on a full disk takes no room.
    for (const std::string& place : places) {
        if (IsFileOverFile(place)) Files::Write(MarksRoot() + place, "");
    }
    Files::Replace(JournalFile(), JournalOf(places));
    try {
        // Every file that a file replaces is kept aside first, so that the new one can be renamed over it: a reader
        // finds the one or the other at every moment.
        for (const std::string& place : places) {
            if (IsFileOverFile(place)) KeepAside(Paths::Join(layout_.root, place), ReplacedRoot() + place);
        }
        SyncAround(places, {MarksRoot(), ReplacedRoot()});
        for (const std::string& place : places) {
            const std::string live = Paths::Join(layout_.root, place);
            if (!IsFileOverFile(place) && Exists(live)) Move(live, ReplacedRoot() + place);
            Files::Rename(StagedRoot() + place, live);
        }
        SyncAround(places);
        Files::Delete(JournalFile());
        Files::SyncFolder(layout_.InstallFolder());
    } catch (const std::exception& error) {
        // Once the journal is gone, the change stands.
        if (!Files::IsFile(JournalFile())) {
            CLogger::LogError(fmt::format("CacheSwitch::Switch() - {}", error.what()));
            return;
        }
        CLogger::LogError(fmt::format("CacheSwitch::Switch() - {}; putting the cache back", error.what()));
        Recover();
        throw;
    }
    try {
        Files::DeleteTree(layout_.InstallFolder());
    } catch (const Engine::FileError& error) {
        // What is left is deleted before the next install.
        CLogger::LogError(fmt::format("CacheSwitch::Switch() - {}", error.what()));
    }
}

void CacheSwitch::Recover() const {
    if (const auto journal = Files::ReadIfPresent(JournalFile())) {
        // A journal is written whole before any place changes, so one that does not read changed nothing.
        RollBack(PlacesIn(*journal).value_or(std::vector<std::string>{}));
    }
    Files::DeleteTree(layout_.InstallFolder());
}

bool CacheSwitch::RecoverUnlessBusy() const {
    const std::unique_lock pass(Passes(), std::try_to_lock);
    return !pass.owns_lock() || RecoverHeld();
}

bool CacheSwitch::RecoverHeld() const {
    try {
        Recover();
        return true;
    } catch (const Engine::FileError& error) {
        CLogger::LogError(fmt::format("CacheSwitch::Recover() - {}", error.what()));
        // Once the journal is gone, what is left of the install folder lies apart from the cache.
        return !Files::IsFile(JournalFile());
    }
}

std::mutex& CacheSwitch::Passes() {
    // A static rather than a local of the client, so that it outlives the thread of every pass.
    static std::mutex mutex;
    return mutex;
}

void CacheSwitch::RollBack(const std::vector<std::string>& places) const {
    // In reverse, and so that it can be broken off and run again at any step. A file that the switch renamed over
    // another is put back the same way; its staged name is marked first, which tells a later run that the place's file
    // is no longer the new one. Only the mark's presence counts, since the install folder goes once the cache is back.
    for (const std::string& place : places) {
        if (IsRenamedOver(place) && !Exists(StagedRoot() + place)) MarkStaged(place);
    }
    SyncAround(places, {StagedRoot()});
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        const std::string live = Paths::Join(layout_.root, *place);
        const std::string staged = StagedRoot() + *place;
        const std::string replaced = ReplacedRoot() + *place;
        if (!IsRenamedOver(*place) && !Exists(staged) && Exists(live)) Move(live, staged);
        if (Exists(replaced)) Files::Rename(replaced, live);
    }
    SyncAround(places);
    Files::Delete(JournalFile());
    Files::SyncFolder(layout_.InstallFolder());
}

void CacheSwitch::MarkStaged(const std::string& place) const {
    const std::string mark = MarksRoot() + place;
    // A journal that a switch without marks left.
    if (!Files::IsFile(mark)) return Files::Write(StagedRoot() + place, "");
    Files::Rename(mark, StagedRoot() + place);
}

bool CacheSwitch::IsFileOverFile(const std::string& place) const {
    return Files::IsFile(StagedRoot() + place) && Files::IsFile(Paths::Join(layout_.root, place));
}

bool CacheSwitch::IsRenamedOver(const std::string& place) const {
    return Files::IsFile(ReplacedRoot() + place) && Files::IsFile(Paths::Join(layout_.root, place));
}

void CacheSwitch::KeepAside(const std::string& live, const std::string& replaced) const {
    Files::CreateFoldersAbove(replaced);
    try {
        Files::Link(live, replaced);
    } catch (const Engine::FileError& error) {
        if (!Files::RefusesLinks(error)) throw;
        // A copy comes into its place whole, or a kill would leave part of it to be put back as the old file.
        const std::string copy = layout_.InstallFolder() + "copy";
        Files::Copy(live, copy);
        Files::Rename(copy, replaced);
    }
}

void CacheSwitch::SyncAround(const std::vector<std::string>& places) const {
    SyncAround(places, {layout_.root, StagedRoot(), ReplacedRoot()});
}

void CacheSwitch::SyncAround(const std::vector<std::string>& places, const std::vector<std::string>& roots) const {
    // A rename outlasts a power cut once both of its folders are synced.
    std::set<std::string> folders;
    for (const std::string& place : places) folders.insert(Paths::FolderOf(place));
    for (const std::string& folder : folders) {
        for (const std::string& root : roots) {
            const std::string path = Paths::Join(root, folder);
            if (Files::IsFolder(path)) Files::SyncFolder(path);
        }
    }
}

}  // namespace Framework::HotUpdate
