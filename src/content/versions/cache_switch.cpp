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
    Files::Replace(JournalFile(), JournalOf(places));
    try {
        for (const std::string& place : places) {
            const std::string live = Paths::Join(layout_.root, place);
            if (Exists(live)) Move(live, ReplacedRoot() + place);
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
    // In reverse, and so that it can be broken off and run again at any step.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        const std::string live = Paths::Join(layout_.root, *place);
        const std::string staged = StagedRoot() + *place;
        const std::string replaced = ReplacedRoot() + *place;
        if (!Exists(staged) && Exists(live)) Move(live, staged);
        if (Exists(replaced)) Files::Rename(replaced, live);
    }
    SyncAround(places);
    Files::Delete(JournalFile());
    Files::SyncFolder(layout_.InstallFolder());
}

void CacheSwitch::SyncAround(const std::vector<std::string>& places) const {
    // A rename outlasts a power cut once both of its folders are synced.
    std::set<std::string> folders;
    for (const std::string& place : places) folders.insert(Paths::FolderOf(place));
    for (const std::string& folder : folders) {
        for (const std::string& root : {layout_.root, StagedRoot(), ReplacedRoot()}) {
            const std::string path = Paths::Join(root, folder);
            if (Files::IsFolder(path)) Files::SyncFolder(path);
        }
    }
}

}  // namespace Framework::HotUpdate
