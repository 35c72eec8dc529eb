#include "content/update/installer.h"

#include <algorithm>
#include <unordered_set>

#include "content/download/download_mgr.h"
#include "content/download/resumable_fetch.h"
#include "content/paths/file_utils.h"
#include "content/versions/cache_switch.h"
#include "content/versions/record_names.h"
#include "content/versions/version_mgr.h"
#include "core/logging/clogger.h"
#include "platform/archive/zip_reader.h"
#include "platform/assets/asset_bundle.h"
#include "platform/crypto/md5.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/math/saturating.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"

namespace Framework::HotUpdate {

namespace {

bool IsScriptBundle(std::string_view place) {
    const std::string name = Engine::Strings::ToLower(place);
    return name.starts_with(std::string(FileUtils::LuaBundleRootDir) + "/") && name.ends_with(".data");
}

/// 0 for a missing file.
std::uint64_t SizeOfFile(const std::string& path) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(Engine::Files::SizeOf(path).value_or(0), 0));
}

/// Throws, and so fails the pass, if the staged bundle would not load: it does not open, one of the entries that it
/// holds does not read, or it holds more than a bundle may. Folders and later copies of a name are never unpacked.
void CheckBundle(const std::string& place, const std::string& path) {
    try {
        const auto bundle = Engine::ZipReader::FromFile(path);
        Engine::AssetBundle::CheckSize(bundle);
        for (const Engine::ZipEntry* entry : Engine::AssetBundle::HeldEntries(bundle))
            bundle.Extract(*entry, [](std::string_view) {});
    } catch (const Engine::FileError&) {
        throw;
    } catch (const Engine::Error& error) {
        throw Engine::Error("the script bundle \"{}\" is damaged: {}", place, error.what());
    }
}

/// What ends the read of a download that holds more than the manifest's size.
struct LongerThanItsSize {};

/// The MD5 of the download at `path`, whose pieces `sink` takes too; none once it holds more than `size` bytes, the
/// manifest's length, which a checked download never does: a file that grows in its place is not read on without end.
std::optional<std::string> DigestOfDownload(const std::string& path, std::int64_t size, const std::stop_token& stop,
                                            const Engine::ByteSink& sink) {
    Engine::Md5 digest;
    std::int64_t left = size;
    try {
        Engine::File::OpenFileToRead(path).ReadToEnd([&](std::string_view piece) {
            if (stop.stop_requested()) throw Engine::Error("stopped");
            if (std::ssize(piece) > left) throw LongerThanItsSize{};
            left -= std::ssize(piece);
            digest.Add(piece);
            sink(piece);
        });
    } catch (const LongerThanItsSize&) {
        return std::nullopt;
    }
    return digest.Hex();
}

}  // namespace

Installer::Installer(Job job, VersionMgr& versions)
    : job_(std::move(job)),
      versions_(versions),
      cacheList_(versions.CacheList()),
      cache_(job_.layout, CacheSwitch(job_.layout).StagedRoot(), cacheList_),
      thread_([this](const std::stop_token& stop) { status_ = Run(stop); }) {}

UnzipStatus Installer::Run(const std::stop_token& stop) {
    const std::lock_guard pass(CacheSwitch::Passes());
    const CacheSwitch cacheSwitch(job_.layout);
    const auto discard = [&] {
        if (!changedDownloads_.empty()) FindOtherChangedDownloads(stop);
        try {
            cacheSwitch.Recover();
        } catch (const Engine::FileError& error) {
            CLogger::LogError(fmt::format("Installer::Run() - {}", error.what()));
        }
    };
    try {
        job_.layout.CheckDownloadRoot(job_.tempRoot);
        // What an earlier pass left, if its end was not clean.
        cacheSwitch.Recover();
        const std::uint64_t needed = UnpackedSize(stop);
        if (!HasRoom(needed)) {
            isShortOfRoom_ = true;
            return UnzipStatus::DiskFull;
        }
        std::vector<std::vector<std::string>> placed;
        if (const UnzipStatus status = Stage(placed, stop); status != UnzipStatus::Success) {
            discard();
            return status;
        }
        PutInPlace();
        if (job_.onPlaced) {
            for (std::vector<std::string>& names : placed) job_.onPlaced(std::move(names));
        }
    } catch (const std::exception& error) {
        discard();
        if (stop.stop_requested()) {
            CLogger::Log("GameUpdateMgr::StopUnzipThread() - Abort unzip thread!!!");
            return UnzipStatus::ThreadAbort;
        }
        CLogger::LogError(fmt::format("GameUpdateMgr::UnzipOrMoveTempToAsset() - Exception: {}", error.what()));
        return StatusOfFailure(error);
    }
    ClearTempDir(job_.layout, job_.tempRoot);
    return UnzipStatus::Success;
}

UnzipStatus Installer::Stage(std::vector<std::vector<std::string>>& placed, const std::stop_token& stop) {
    for (std::size_t index = 0; index < job_.files.size(); ++index) {
        const std::string& name = job_.files[index].path;
        auto [status, names] = IsArchive(name) ? Unzip(index, stop) : Copy(index, stop);
        if (status != UnzipStatus::Success) return status;
        SetProgress(index, 1);
        placed.push_back(std::move(names));
    }
    CheckScriptBundles();
    return UnzipStatus::Success;
}

// Empty folders take room too, and small files a block each, so that many of them cannot fill the disk past the check.
std::uint64_t Installer::UnpackedSize(const std::stop_token& stop) {
    std::uint64_t total = 0;
    std::vector<std::string> places;
    for (std::size_t index = 0; index < job_.files.size(); ++index) {
        const std::string& name = job_.files[index].path;
        if (!IsArchive(name)) places.push_back(PlaceOf(name, false));
        const std::uint64_t size = IsArchive(name) ? UnpackedSizeOfArchive(index, places, stop)
                                                   : RoomOf(SizeOfFile(Engine::Paths::JoinUnder(job_.tempRoot, name)));
        total = Engine::SaturatingAdd(total, size);
    }
    total = Engine::SaturatingAdd(total, FolderCount(std::move(places)) * kFolderBytes);
    const std::uint64_t bound = Engine::Local<UnpackLimits>().maxUpdateBytes;
    if (total > bound) throw Engine::Error("the update unpacks to more than {} bytes", bound);
    return total;
}

// An archive that no longer reads may be a download that changed since its check, or went, which only a fetch mends.
std::uint64_t Installer::UnpackedSizeOfArchive(std::size_t index, std::vector<std::string>& places,
                                               const std::stop_token& stop) {
    try {
        return ZipUtil::UnpackedSize(Engine::Paths::JoinUnder(job_.tempRoot, job_.files[index].path), places);
    } catch (const Engine::Error&) {
        ReadDownload(index, stop, [](std::string_view) {});
        throw;
    }
}

bool Installer::HasRoom(std::uint64_t needed) const {
    const std::int64_t free = job_.freeBytes >= 0 ? job_.freeBytes : Engine::Files::FreeSpace(job_.layout.root);
    const auto bytes = static_cast<std::int64_t>(std::min<std::uint64_t>(needed, INT64_MAX));
    return Download::HasRoomFor(bytes, free, "Installer::Run()");
}

void Installer::CheckScriptBundles() const {
    for (const std::string& place : cache_.ContentFiles()) {
        if (IsScriptBundle(place)) CheckBundle(place, cache_.StagedPath(place));
    }
}

void Installer::PutInPlace() {
    const CacheSwitch cacheSwitch(job_.layout);
    const auto contentPlaces =
        cacheSwitch.PlacesOf(cache_.ContentFiles(), {cache_.Folders().begin(), cache_.Folders().end()});
    const CacheChange change{cache_.ContentFiles(), contentPlaces};
    std::vector<std::string> places = contentPlaces;
    for (const auto& [name, text] : job_.records) places.push_back(name);
    places.emplace_back(HotUpdateDefs::kLocalCacheVersionDataFile);
    std::vector<std::string> livePlaces;
    for (const std::string& place : places) livePlaces.push_back(Engine::Paths::Join(job_.layout.root, place));

    cacheList_.Commit(change, job_.listVersion, job_.bringsVersion, [&](const std::string& list) {
        cache_.PlaceRecord(HotUpdateDefs::kLocalCacheVersionDataFile, list);
        for (const auto& [name, text] : job_.records) cache_.PlaceRecord(name, text);
        cache_.Sync();
        Engine::Files::SyncFolder(cacheSwitch.StagedRoot());
        // The records last, so that the version on disk is the claim that all else is there.
        versions_.CommitRecords(job_.layout, job_.cacheGeneration, [&] {
            // A download's file that the switch moved aside would be deleted with the install folder, while the
            // download went on into it and ended well.
            Download::WhileUnclaimed(livePlaces, [&] { cacheSwitch.Switch(places); });
        });
    });
}

ZipUtil::Result Installer::Unzip(std::size_t index, const std::stop_token& stop) {
    const std::string& name = job_.files[index].path;
    CLogger::Log("GameUpdateMgr::UnzipOrMoveTempToAsset() - Start unzip file, fullName=" + name);
    const std::string archive = Engine::Paths::JoinUnder(job_.tempRoot, name);
    // Held from the check to the last entry unpacked, so that no download writes the archive in between.
    const Download::PathClaim claim(archive);
    if (Engine::Files::IsFile(archive)) {
        ReadDownload(index, stop, [](std::string_view) {});
    } else {
        changedDownloads_ = {name};
    }
    const auto onProgress = [&](float fraction) { SetProgress(index, fraction); };
    auto result = ZipUtil::UnZip(archive, cache_, onProgress, stop);
    CLogger::Log(fmt::format("GameUpdateMgr::UnzipOrMoveTempToAsset() - Unzip file {}, fullName={}",
                             result.status == UnzipStatus::Success ? "success" : "faild", name));
    return result;
}

ZipUtil::Result Installer::Copy(std::size_t index, const std::stop_token& stop) {
    const std::string& name = job_.files[index].path;
    if (!cache_.Place(name, [&](const Engine::ByteSink& sink) { ReadDownload(index, stop, sink); }))
        return {UnzipStatus::Success};
    return {UnzipStatus::Success, {name}};
}

// The download's check was made before the pass; another writer may have changed the file since, deleted it, or put
// a pipe or a device in its place, which is refused as it is opened, never waited on.
void Installer::ReadDownload(std::size_t index, const std::stop_token& stop, const Engine::ByteSink& sink) {
    const Download::DownloadFileInfo& file = job_.files[index];
    const std::string path = Engine::Paths::JoinUnder(job_.tempRoot, file.path);
    std::optional<std::string> digest;
    try {
        digest = DigestOfDownload(path, file.size, stop, sink);
    } catch (const Engine::FileError&) {
        if (!Engine::Files::IsFile(path)) changedDownloads_ = {file.path};
        throw;
    }
    if (digest == file.md5) return;
    changedDownloads_ = {file.path};
    throw Engine::Error("the download \"{}\" is no longer the one whose MD5 was checked", file.path);
}

void Installer::FindOtherChangedDownloads(const std::stop_token& stop) {
    // Every download may have changed, and each is looked for among those found.
    std::unordered_set<std::string> found(changedDownloads_.begin(), changedDownloads_.end());
    for (const Download::DownloadFileInfo& file : job_.files) {
        if (stop.stop_requested()) return;
        if (found.contains(file.path)) continue;
        const std::string path = Engine::Paths::JoinUnder(job_.tempRoot, file.path);
        std::optional<std::string> digest;
        try {
            // A stop is heeded between the files.
            digest = DigestOfDownload(path, file.size, {}, [](std::string_view) {});
        } catch (const Engine::FileError&) {
            // Gone, or unreadable: a fetch puts it right either way.
        }
        if (digest == file.md5) continue;
        found.insert(file.path);
        changedDownloads_.push_back(file.path);
    }
}

bool Installer::IsArchive(const std::string& name) const {
    return job_.unpacksArchives && name.ends_with(".zip");
}

void Installer::SetProgress(std::size_t index, float fraction) {
    progress_ = (static_cast<float>(index) + fraction) / static_cast<float>(job_.files.size());
}

void Installer::ClearTempDir(const CacheLayout& layout, const std::string& tempRoot) {
    try {
        layout.CheckDownloadRoot(tempRoot);
        // A script may be downloading a file of its own into the folder.
        Download::DeleteUnclaimed(tempRoot);
    } catch (const Engine::Error& error) {
        CLogger::LogError(fmt::format("Installer::ClearTempDir() - {}", error.what()));
    }
}

}  // namespace Framework::HotUpdate
