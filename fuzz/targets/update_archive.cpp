// An update's archive as the installer unpacks it into the local cache: the sizes that its entries declare, then the
// names that the cache admits and the bytes that it places. The cache is a scratch folder, emptied after each input.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/update/cache_writer.h"
#include "content/update/zip_util.h"
#include "content/versions/cache_layout.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "platform/files/files.h"
#include "support/client_runtime.h"

namespace {

/// In memory where the machine has such a folder, since every input writes.
std::filesystem::path ScratchFolder() {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("nimcorax-fuzz-update-" + std::to_string(getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    static const std::filesystem::path scratch = ScratchFolder();
    const std::filesystem::path cache = scratch / "cache";
    std::filesystem::create_directories(cache);
    const std::string archive = (scratch / "update.zip").string();
    Engine::Files::Write(archive, Fuzzing::AsString(data, size));

    Framework::HotUpdate::LocalCacheVersionDataMgr cacheList;
    Framework::HotUpdate::CacheWriter writer({.root = cache.string(),
                                              .tempRoot = (scratch / "temp").string(),
                                              .inGameTempRoot = (scratch / "ingame").string()},
                                             (scratch / "staged").string(), cacheList);
    try {
        std::vector<std::string> places;
        Framework::ZipUtil::UnpackedSize(archive, places);
        Framework::FolderCount(std::move(places));
    } catch (const std::exception&) {
    }
    Framework::ZipUtil::UnZip(
        archive, writer, [](float) {}, std::stop_token());
    std::filesystem::remove_all(cache);
    std::filesystem::remove_all(scratch / "staged");
    return 0;
}
