#include "platform/assets/bundle_cache.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <sys/time.h>

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_names.h"
#include "platform/crypto/md5.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

/// Where a copy is written before it takes its name.
constexpr std::string_view kPartial = "partial";

int64_t NowNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The file name of a copy. It leaves out where the bundle came from, so that mirrors share their copies.
std::string KeyOf(std::string_view url, const Hash128& version) {
    return Md5::HexOf(AssetNames::FileName(url.substr(0, url.find('?')))) + "-" + version.ToString();
}

/// What the bundle holds, stored: its folders and later copies of a name, which it does not hold, would be unpacked
/// beyond its bound.
std::string Uncompressed(const std::string& bundle) {
    const ZipReader zip = ZipReader::FromMemory(bundle);
    AssetBundle::CheckSize(zip);
    std::vector<ZipInput> entries;
    for (const ZipEntry* entry : AssetBundle::HeldEntries(zip))
        entries.push_back({entry->name, zip.Read(*entry), false});
    return WriteZip(entries);
}

}  // namespace

BundleCache& BundleCache::Get() {
    return Local<BundleCache>();
}

BundleCache::BundleCache() : folder_(Paths::Join(Host().persistentDataPath, "BundleCache")) {
    // What a store that a kill broke off left is no copy: counted, it would take the room of one.
    Guard([&] { Files::Delete(Paths::Join(folder_, kPartial)); });
    Guard([&] {
        for (const std::string& key : Files::List(folder_)) {
            if (key != kPartial) Note(key);
        }
    });
}

bool BundleCache::IsCached(std::string_view url, const Hash128& version) {
    const auto found = copies_.find(KeyOf(url, version));
    return found != copies_.end() && !IsExpired(found->second);
}

std::optional<std::string> BundleCache::Use(std::string_view url, const Hash128& version) {
    if (!IsCached(url, version)) return std::nullopt;
    const std::string key = KeyOf(url, version);
    const std::string path = Paths::Join(folder_, key);
    copies_.at(key).lastUseNanoseconds = NowNanoseconds();
    utimes(path.c_str(), nullptr);  // For later runs. Should it fail, the copy only expires sooner.
    return path;
}

void BundleCache::Store(std::string_view url, const Hash128& version, const std::string& bytes) {
    if (Hash128::Of(bytes) != version) throw Error("it is not the version {} that was asked for", version.ToString());
    const std::string stored = compressionEnabled ? bytes : Uncompressed(bytes);
    const std::string key = KeyOf(url, version);
    Evict(key);
    MakeRoom(std::ssize(stored));

    // Not synced, which would stall the frame: a copy that a power cut damages fails its checksums and is fetched
    // again.
    const std::string partial = Paths::Join(folder_, kPartial);
    try {
        Files::Write(partial, stored);
        Files::Rename(partial, Paths::Join(folder_, key));
    } catch (const FileError&) {
        // Left, the part would take room on the disk until the next store or run.
        Guard([&] { Files::Delete(partial); });
        throw;
    }
    Note(key);
}

void BundleCache::Remove(std::string_view url, const Hash128& version) {
    Evict(KeyOf(url, version));
}

bool BundleCache::IsExpired(const Copy& copy) const {
    return (NowNanoseconds() - copy.lastUseNanoseconds) / std::nano::den >= expirationSeconds;
}

void BundleCache::Note(const std::string& key) {
    if (const auto status = Files::StatusOf(Paths::Join(folder_, key))) {
        copies_[key] = {status->size, status->modifiedNanoseconds};
        usedBytes_ += status->size;
    }
}

void BundleCache::Evict(std::string key) {
    const auto found = copies_.find(key);
    if (found == copies_.end()) return;
    usedBytes_ -= found->second.size;
    copies_.erase(found);
    Guard([&] { Files::Delete(Paths::Join(folder_, key)); });
}

// Expired copies go at the first store of a run rather than at its start, when the scripts have not set the delay yet.
void BundleCache::MakeRoom(int64_t size) {
    if (size > maximumBytes) throw Error("it is larger than the whole cache");
    if (std::exchange(hasDroppedExpired_, true) && size <= FreeBytes()) return;

    std::vector<std::pair<std::string, Copy>> byAge(copies_.begin(), copies_.end());
    std::ranges::sort(byAge, {}, [](const auto& entry) { return entry.second.lastUseNanoseconds; });
    for (const auto& [key, copy] : byAge) {
        if (size <= FreeBytes() && !IsExpired(copy)) break;
        Evict(key);
    }
}

}  // namespace Engine
