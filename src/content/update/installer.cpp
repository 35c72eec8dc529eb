#include "content/update/installer.h"

#include <algorithm>
#include <limits>

#include "content/download/download_mgr.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace Framework::HotUpdate {

Installer::Installer(Job job, LocalCacheVersionDataMgr& cacheList)
    : job_(std::move(job)),
      cacheList_(cacheList),
      cache_(job_.layout, cacheList),
      thread_([this](const std::stop_token& stop) { status_ = Run(stop); }) {}

UnzipStatus Installer::Run(const std::stop_token& stop) {
    try {
        if (!HasRoom()) {
            isShortOfRoom_ = true;
            return UnzipStatus::DiskFull;
        }
        for (std::size_t index = 0; index < job_.files.size(); ++index) {
            const std::string& name = job_.files[index].path;
            auto [status, names] = IsArchive(name) ? Unzip(index, stop) : Copy(name, stop);
            if (status != UnzipStatus::Success) return status;
            SetProgress(index, 1);
            for (const std::string& placed : names) cacheList_.AddCacheFile(placed);
            if (job_.onPlaced) job_.onPlaced(std::move(names));
        }
        cache_.Sync();
        job_.writeRecords();
    } catch (const std::exception& error) {
        if (stop.stop_requested()) {
            CLogger::Log("GameUpdateMgr::StopUnzipThread() - Abort unzip thread!!!");
            return UnzipStatus::ThreadAbort;
        }
        CLogger::LogError(fmt::format("GameUpdateMgr::UnzipOrMoveTempToAsset() - Exception: {}", error.what()));
        return StatusOfFailure(error);
    }
    ClearTempDir(job_.tempRoot);
    return UnzipStatus::Success;
}

bool Installer::HasRoom() const {
    std::int64_t needed = 0;
    for (const Download::DownloadFileInfo& file : job_.files) {
        const std::string source = Engine::Paths::JoinUnder(job_.tempRoot, file.path);
        const std::uint64_t size =
            IsArchive(file.path) ? ZipUtil::UnpackedSize(source) : Engine::Files::SizeOf(source).value_or(0);
        needed = static_cast<std::int64_t>(std::min<std::uint64_t>(size + static_cast<std::uint64_t>(needed),
                                                                   std::numeric_limits<std::int64_t>::max()));
    }
    const std::int64_t free = job_.freeBytes >= 0 ? job_.freeBytes : Engine::Files::FreeSpace(job_.layout.root);
    return Download::HasRoomFor(needed, free, "Installer::Run()");
}

ZipUtil::Result Installer::Unzip(std::size_t index, const std::stop_token& stop) {
    const std::string& name = job_.files[index].path;
    CLogger::Log("GameUpdateMgr::UnzipOrMoveTempToAsset() - Start unzip file, fullName=" + name);
    const auto onProgress = [&](float fraction) { SetProgress(index, fraction); };
    auto result = ZipUtil::UnZip(Engine::Paths::JoinUnder(job_.tempRoot, name), cache_, onProgress, stop);
    CLogger::Log(fmt::format("GameUpdateMgr::UnzipOrMoveTempToAsset() - Unzip file {}, fullName={}",
                             result.status == UnzipStatus::Success ? "success" : "faild", name));
    return result;
}

ZipUtil::Result Installer::Copy(const std::string& name, const std::stop_token& stop) {
    const auto read = [&](const Engine::ByteSink& sink) {
        Engine::File::OpenToRead(Engine::Paths::JoinUnder(job_.tempRoot, name)).ReadToEnd([&](std::string_view piece) {
            if (stop.stop_requested()) throw Engine::Error("stopped");
            sink(piece);
        });
    };
    if (!cache_.Place(name, read)) return {UnzipStatus::Success};
    return {UnzipStatus::Success, {name}};
}

bool Installer::IsArchive(const std::string& name) const {
    return job_.unpacksArchives && name.ends_with(".zip");
}

void Installer::SetProgress(std::size_t index, float fraction) {
    progress_ = (static_cast<float>(index) + fraction) / static_cast<float>(job_.files.size());
}

void Installer::ClearTempDir(const std::string& tempRoot) {
    try {
        Engine::Files::DeleteTree(tempRoot);
    } catch (const Engine::FileError& error) {
        CLogger::LogError(fmt::format("Installer::ClearTempDir() - {}", error.what()));
    }
}

}  // namespace Framework::HotUpdate
