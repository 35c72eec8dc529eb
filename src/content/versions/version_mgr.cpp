#include "content/versions/version_mgr.h"

#include <mutex>

#include "content/download/resumable_fetch.h"
#include "content/versions/cache_layout.h"
#include "content/versions/cache_switch.h"
#include "content/versions/manifest_request.h"
#include "content/versions/record_names.h"
#include "core/logging/clogger.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/files/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/numbers.h"

namespace Framework::HotUpdate {

namespace Files = Engine::Files;

namespace {

constexpr std::string_view kReplacedInstallationKey = "isCorveringInstallation";

BaseVersionData ReadVersion(std::string_view json) {
    return BaseVersionData(ResponseVersionManifestData::FromJson(json).version);
}

void WriteVersion(const CacheLayout& layout, const std::string& version) {
    Files::Replace(layout.VersionFile(), VersionMgr::VersionRecordText(version));
}

/// A record of the client's own, within its bound. What is no file, a pipe or a device in the record's place, is
/// refused as it is opened, never waited on.
std::optional<std::string> ReadRecord(const std::string& file) {
    return Files::ReadIfPresent(file, Engine::Local<RecordLimits>().maxBytes);
}

/// "0.0.0" for a record that is missing or damaged; none when the disk fails to give it.
std::optional<BaseVersionData> ReadStoredVersion(const std::string& file) {
    try {
        const std::optional<std::string> text = ReadRecord(file);
        if (!text) return BaseVersionData();
        const BaseVersionData stored = ReadVersion(*text);
        CLogger::Log("VersionMgr::LoadLocalVersionCode() - Load local version code: " + stored.Text());
        return stored;
    } catch (const Engine::Error& error) {
        CLogger::LogError(fmt::format("VersionMgr::LoadLocalVersionCode() - bad version record: {}", error.what()));
        if (dynamic_cast<const Engine::FileError*>(&error)) return std::nullopt;
        return BaseVersionData();
    }
}

/// Whether the stored cache list does not read, or is of another major version. A passing disk error is no damage.
bool IsCacheListDamaged(int major) {
    try {
        const auto text = ReadRecord(CacheLayout::Current().CacheListFile());
        return text && BaseVersionData(LocalCacheVersionData::FromJson(*text).version).Major() != major;
    } catch (const Engine::Error& error) {
        CLogger::LogError(fmt::format("VersionMgr::LoadLocalVersionCode() - bad cache list: {}", error.what()));
        return !dynamic_cast<const Engine::FileError*>(&error);
    }
}

template <class Pointer>
auto& Require(const Pointer& pointer, std::string_view what) {
    if (!pointer) throw Engine::Error("the {} has not been loaded", what);
    return *pointer;
}

}  // namespace

bool VersionMgr::LoadLocalVersionCode() {
    // Held while the records are read, so that no install switches them meanwhile.
    const std::unique_lock pass(CacheSwitch::Passes(), std::try_to_lock);
    if (!pass.owns_lock() && localVerCode_) {
        // An install is under way, whose switch may have put some of its records in place and not yet the rest: it
        // takes up its version once it has ended.
        CLogger::Log("VersionMgr::LoadLocalVersionCode() - Client version code: " + LocalVersion());
        return true;
    }
    // A switch that a kill broke off is undone before its records are read.
    const bool isCacheWhole = !pass.owns_lock() || CacheSwitch(CacheLayout::Current()).RecoverHeld();
    const std::string recordFile = CacheLayout::Current().VersionFile();
    const bool hadRecord = Files::IsFile(recordFile);
    const std::optional<BaseVersionData> stored = ReadStoredVersion(recordFile);

    const auto* resource = Engine::Resources::Load<Engine::TextAsset>(HotUpdateDefs::kPackageVersionFile);
    if (!resource) {
        CLogger::LogError("VersionMgr::LoadLocalVersionCode() - 缺少包版本文件：Resources/version.manifest!!!");
        return false;
    }
    const BaseVersionData package = ReadVersion(resource->Text());
    CLogger::Log("VersionMgr::LoadLocalVersionCode() - Load package version code: " + package.Text());

    if (!isCacheWhole) {
        // Until what the switch moved is put back, the records do not tell what the cache holds.
        localVerCode_ = package;
    } else if (!stored) {
        // A passing disk error is no reason to delete the cache. At worst the update is made again.
        if (!localVerCode_) localVerCode_ = package;
    } else if (stored->IsOlderThan(package) || package.Major() < stored->Major()) {
        FallBackToPackage(package, stored->IsOlderThan(package));
        if (hadRecord) Engine::Local<Engine::Preferences>().SetInt(kReplacedInstallationKey, 1);
    } else if (!cacheVerCode_ && package.IsOlderThan(*stored) && IsCacheListDamaged(stored->Major())) {
        // Settled before the server is told our version, since it may send only what has changed since that one.
        FallBackToPackage(package, true);
    } else {
        localVerCode_ = stored;
    }
    CLogger::Log("VersionMgr::LoadLocalVersionCode() - Client version code: " + LocalVersion());
    return true;
}

void VersionMgr::FallBackToPackage(const BaseVersionData& package, bool writeRecord) {
    localVerCode_ = package;
    try {
        DeleteAllLocal();
        if (writeRecord) WriteVersion(CacheLayout::Current(), package.Text());
    } catch (const Engine::FileError& error) {
        CLogger::LogError(fmt::format("VersionMgr::LoadLocalVersionCode() - {}", error.what()));
        // What is left is content of the version that the package took the place of, which the next start deletes.
        SetCacheAside();
    }
}

void VersionMgr::SetCacheAside() {
    cacheList_.Clear();
    if (!cacheVerCode_) cacheVerCode_ = std::make_shared<BaseVersionData>();
}

void VersionMgr::LoadLocalCacheVersionData() {
    if (cacheVerCode_) return;
    const CacheLayout layout = CacheLayout::Current();
    if (!CacheSwitch(layout).RecoverUnlessBusy())
        throw Engine::Error("the local cache holds part of an install that could not be put back yet");
    const auto version = std::make_shared<BaseVersionData>();
    LocalCacheVersionData list;
    bool usable = true;
    if (const auto text = ReadRecord(layout.CacheListFile())) {
        try {
            list = LocalCacheVersionData::FromJson(*text);
            version->SetVersion(list.version);
            usable = version->Major() == Local().Major();
        } catch (const Engine::FormatError& error) {
            CLogger::LogError(
                fmt::format("VersionMgr::LoadLocalCacheVersionData() - bad cache list: {}", error.what()));
            usable = false;
        }
    } else {
        CLogger::Log("VersionMgr::LoadLocalCacheVersionData() - LocalCacheVersionData is empty.");
    }
    CLogger::Log("VersionMgr::LoadLocalCacheVersionData() - LocalCacheVersion: " + version->Text());

    if (usable) {
        cacheList_.Init(list.fileNames, layout.ListContent());
    } else {
        DeleteAllLocal();
        version->Clear();
        // Without its files the client has only the package's content, and must not claim more.
        LoadLocalVersionCode();
        CLogger::Log("VersionMgr::LoadLocalCacheVersionData() - Delete all local cache version data.");
    }
    cacheVerCode_ = version;
}

Engine::Routine VersionMgr::LoadRemoteVersionCode(std::string url, OnFailure onFailure, OnVersion onSuccess) {
    return FetchVersion(std::move(url), true, std::move(onFailure), std::move(onSuccess));
}

Engine::Routine VersionMgr::RequestRemoteVersionCode(std::string url, OnFailure onFailure, OnVersion onSuccess) {
    return FetchVersion(std::move(url), false, std::move(onFailure), std::move(onSuccess));
}

Engine::Routine VersionMgr::FetchVersion(std::string url, bool adopt, OnFailure onFailure, OnVersion onSuccess) {
    const auto request = RequestManifest(url);
    co_await request;

    const std::string name = adopt ? "LoadRemoteVersionCode" : "RequestRemoteVersionCode";
    const std::string prefix = "VersionMgr::" + name + "() - ";
    std::string error(request->ErrorText());
    ResponseVersionManifestData manifest;
    if (!error.empty()) {
        CLogger::LogError(prefix + "request remote_version.manifest error: " + (adopt ? request->Url() + "     " : "") +
                          error);
    } else {
        try {
            if (adopt) remoteVerCode_ = std::make_shared<BaseVersionData>();
            manifest = ResponseVersionManifestData::FromJson(request->Text());
            const BaseVersionData version(manifest.version);
            CLogger::Log(prefix + name + ": " + version.Text());
            if (adopt) {
                *remoteVerCode_ = version;
                LoadLocalCacheVersionData();
            }
        } catch (const Engine::Error& failure) {
            error = failure.what();
            CLogger::LogError(prefix + "parse version.manifest exception:" + (adopt ? "" : " ") + error);
        }
    }

    if (error.empty()) {
        onSuccess(manifest);
    } else if (onFailure) {
        CLogger::Log(prefix + "Request version.manifest failed. Please try again!");
        onFailure(error);
    }
}

Engine::Routine VersionMgr::RequestVersionUpdateInfo(std::string url, OnFailure onFailure,
                                                     Engine::Callback<> onSuccess) {
    auto request = RequestManifest(url);
    co_await request;

    const std::string prefix = "VersionMgr::RequestVersionUpdateInfo() - ";
    std::string error(request->ErrorText());
    if (!error.empty()) {
        CLogger::LogError(prefix + "request project.manifest error: " + error);
    } else {
        try {
            ResponseProjectManifestData manifest = ResponseProjectManifestData::FromJson(request->Text());
            CacheLayout::Current().CheckPlaceable(manifest.assets);
            projectManifestInfo_ = std::make_shared<const ResponseProjectManifestData>(std::move(manifest));
        } catch (const Engine::Error& failure) {
            error = failure.what();
            CLogger::LogError(prefix + "parse project.manifest exception: " + error);
        }
    }

    if (!error.empty()) {
        if (onFailure) CLogger::Log(prefix + "request project.manifest again!");
        onFailure(error);
    } else if (projectManifestInfo_->appUrl.empty() || projectManifestInfo_->packageUrl.empty()) {
        if (onFailure) CLogger::Log(prefix + "project.manifest is empty!!!!");
        onFailure(prefix + "project.manifest is empty");
    } else if (onSuccess) {
        if (CLogger::Switches().enableLog) {
            CLogger::Log(prefix + "Request remote project manifest:" + std::string(request->Text()));
        }
        // The run that follows need not hold the text beside what was read from it.
        request->Dispose();
        onSuccess();
    }
}

bool VersionMgr::IsClientNew() const {
    return !Local().IsOlderThan(Remote());
}

bool VersionMgr::IsPackageNew() const {
    return Local().Major() >= Remote().Major();
}

bool VersionMgr::IsNeedHotUpdate() const {
    return Local().Major() == Remote().Major() && Local().Revision() < Remote().Revision();
}

std::string VersionMgr::LocalVersionName() const {
    return Require(projectManifestInfo_, "project manifest").versionName;
}

BaseVersionData& VersionMgr::LocalCacheVerCode() const {
    return Require(cacheVerCode_, "cache list");
}

LocalCacheVersionDataMgr& VersionMgr::CacheList() {
    Require(cacheVerCode_, "cache list");
    return cacheList_;
}

void VersionMgr::UpdateLocalCacheData(std::string_view file) {
    CacheList().AddCacheFile(file);
}

void VersionMgr::UpdateLocalVersionData() {
    Require(cacheVerCode_, "cache list");
    const std::string version = BaseVersionData(Remote().Text()).Text();
    cacheList_.WriteOutsideCommits([&] { WriteVersion(CacheLayout::Current(), version); });
    AdoptVersion(version);
}

void VersionMgr::SaveLocalCacheVersionData() {
    cacheList_.Save(CacheLayout::Current().CacheListFile(), LocalCacheVerCode().Text());
}

void VersionMgr::DeleteAllLocal() {
    // First, so that a commit under way sees it and takes back what this might miss.
    ++cacheGeneration_;
    const CacheLayout layout = CacheLayout::Current();
    // The records go first: were the process killed halfway, they would vouch for files that are gone.
    Files::Delete(layout.VersionFile());
    cacheList_.Clear();
    Files::Delete(layout.CacheListFile());
    Files::Delete(layout.DownloadListFile());
    // A script's download into the cache goes on, and would end well into a file that is gone.
    Download::DeleteUnclaimed(layout.root);
}

void VersionMgr::CommitRecords(const CacheLayout& layout, uint64_t generation, const std::function<void()>& write) {
    const auto checkCache = [&] {
        if (cacheGeneration_ != generation) throw Engine::Error("the local cache was deleted during the update");
    };
    checkCache();
    write();
    try {
        checkCache();
    } catch (const Engine::Error&) {
        for (const std::string& record : {layout.VersionFile(), layout.CacheListFile(), layout.DownloadListFile()})
            Files::Delete(record);
        throw;
    }
}

std::string VersionMgr::VersionRecordText(const std::string& version) {
    return ResponseVersionManifestData{.version = version}.ToJson();
}

void VersionMgr::AdoptVersion(const std::string& version) {
    LocalCacheVerCode().SetVersion(version);
    cacheList_.VersionAdopted();
    localVerCode_.emplace(version);
    CLogger::Log("VersionMgr::UpdateLocalVersionData() - UpdateLocalVersionData:" + version);
}

const BaseVersionData& VersionMgr::Local() const {
    return Require(localVerCode_, "local version");
}

const BaseVersionData& VersionMgr::Remote() const {
    return Require(remoteVerCode_, "remote version");
}

}  // namespace Framework::HotUpdate
