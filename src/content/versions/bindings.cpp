/*
 * Publishes the version records and the version manager to scripts through the registry. The
 * manifest records are exposed as read-only fields, while the manager is bound as a singleton
 * whose members act on its shared state. Its remote requests are routines, so they are wrapped to
 * start on the main thread runner and report through callbacks instead of a return value.
 */
#include "content/versions/bindings.h"

#include "content/versions/version_mgr.h"
#include "core/scheduling/main_thread_runner.h"
#include "platform/binding/registry.h"

namespace Framework::HotUpdate {

using namespace Engine;
using Download::DownloadFileInfo;

namespace {

void DeclareManifests(Registry& registry) {
    // The quoted names are what scripts look up, independent of the C++ members: a member can be
    // renamed here freely, but changing a string breaks the scripts that use it.
    registry.Class<DownloadFileInfo>("Framework.Download.DownloadFileInfo", kScripts)
        .ReadOnly("path", &DownloadFileInfo::path)
        .ReadOnly("md5", &DownloadFileInfo::md5)
        .ReadOnly("size", &DownloadFileInfo::size)
        .ReadOnly("ver", &DownloadFileInfo::ver);

    using Version = ResponseVersionManifestData;
    registry.Class<Version>("Framework.HotUpdate.ResponseVersionManifestData", kScripts)
        .ReadOnly("version", &Version::version)
        .ReadOnly("zoneId", &Version::zoneId)
        .ReadOnly("review", &Version::review)
        .ReadOnly("loginUrl", &Version::loginUrl)
        .ReadOnly("force", &Version::force);

    using Project = ResponseProjectManifestData;
    registry.Class<Project>("Framework.HotUpdate.ResponseProjectManifestData", kScripts)
        .ReadOnly("appUrl", &Project::appUrl)
        .ReadOnly("assets", &Project::assets)
        .ReadOnly("packageUrl", &Project::packageUrl)
        .ReadOnly("packageUrl_backup", &Project::packageUrl_backup)
        .ReadOnly("remoteManifestUrl", &Project::remoteManifestUrl)
        .ReadOnly("remoteVersionUrl", &Project::remoteVersionUrl)
        .ReadOnly("searchPaths", &Project::searchPaths)
        .ReadOnly("version", &Project::version)
        .ReadOnly("versionName", &Project::versionName);
}

/// For scripts, calling one of the manifest routines starts it.
template <class OnSuccess>
auto Started(Routine (VersionMgr::*routine)(std::string, VersionMgr::OnFailure, OnSuccess)) {
    // Only the member pointer is captured. The routine takes the address and both callbacks by
    // value, so they are moved into it and don't depend on the script's call still being under
    // way. Run's result is dropped, which leaves the callbacks as the script's only news of the
    // outcome.
    return [routine](VersionMgr& versions, std::string url, VersionMgr::OnFailure onFailure, OnSuccess onSuccess) {
        MainThreadRunner::Run((versions.*routine)(std::move(url), std::move(onFailure), std::move(onSuccess)));
    };
}

}  // namespace

void BindVersions(Registry& registry) {
    DeclareManifests(registry);

    registry.Class<BaseVersionData>("Framework.HotUpdate.BaseVersionData", kScripts)
        .Property("Version", &BaseVersionData::Version, &BaseVersionData::SetVersion, kScripts)
        .ReadOnly("Major", &BaseVersionData::Major)
        .ReadOnly("Minor", &BaseVersionData::Minor)
        .ReadOnly("Revision", &BaseVersionData::Revision)
        .Method("Clear", &BaseVersionData::Clear)
        .Method("Equals", &BaseVersionData::Equals);

    registry.Class<VersionMgr>("Framework.HotUpdate.VersionMgr", kScripts)
        .With(kSingletonMembers)
        .Method("LoadLocalVersionCode", &VersionMgr::LoadLocalVersionCode)
        /// Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the answer, or
        /// `onFailure(error: string)`.
        .Method("LoadRemoteVersionCode", Started(&VersionMgr::LoadRemoteVersionCode))
        /// Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the answer, or
        /// `onFailure(error: string)`.
        .Method("RequestRemoteVersionCode", Started(&VersionMgr::RequestRemoteVersionCode))
        /// Calls `onSuccess()` once the information is in, or `onFailure(error: string)`.
        .Method("RequestVersionUpdateInfo", Started(&VersionMgr::RequestVersionUpdateInfo))
        .Method("UpdateLocalCacheData", &VersionMgr::UpdateLocalCacheData)
        .Method("UpdateLocalVersionData", &VersionMgr::UpdateLocalVersionData)
        .Method("SaveLocalCacheVersionData", &VersionMgr::SaveLocalCacheVersionData)
        .Method("DeleteAllLocal", &VersionMgr::DeleteAllLocal)
        .Method("IsLocalCacheFile", &VersionMgr::IsLocalCacheFile)
        .Method("IsClientNew", &VersionMgr::IsClientNew)
        .Method("IsPackageNew", &VersionMgr::IsPackageNew)
        .Method("IsNeedHotUpdate", &VersionMgr::IsNeedHotUpdate)
        .ReadOnly("localVersion", &VersionMgr::LocalVersion)
        .ReadOnly("localVersionName", &VersionMgr::LocalVersionName)
        .ReadOnly("localCacheVerCode", &VersionMgr::LocalCacheVerCode)
        .ReadOnly("remoteVerCode", &VersionMgr::RemoteVerCode)
        .ReadOnly("projectManifestInfo", [](VersionMgr& versions) {
            // Scripts get a copy of the manifest, or none while the manager holds none, so a later
            // change to the manager's manifest doesn't show in a value already read.
            const auto& manifest = versions.ProjectManifestInfo();
            return manifest ? std::optional(*manifest) : std::nullopt;
        });
}

}  // namespace Framework::HotUpdate
