#include "content/paths/file_utils.h"

#include <algorithm>
#include <span>

#include "content/expansion/persistent_obb_file_config.h"
#include "content/paths/utility.h"
#include "content/resources/resource_cache.h"
#include "content/versions/version_mgr.h"
#include "core/settings/os_def.h"
#include "platform/binding/registry.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/files/folder_copy.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Framework {

namespace Files = Engine::Files;
namespace Paths = Engine::Paths;

namespace {

bool IsStreamed(ResourceType type) {
    return type == ResourceType::Video || type == ResourceType::AUDIO_BANK;
}

/// The file's name in the local cache, if an update or the expansion-file copy has put it there.
std::optional<std::string> FindLocalFile(const std::string& name) {
    if (auto updated = HotUpdate::VersionMgr::Instance().FindLocalCacheFile(name)) return updated;
    const auto& expansion = PersistentObbFileConfig::Instance();
    // A file whose copy failed is still read from the package.
    const bool isCopied = expansion.IsProcessFinish && expansion.IsPersistentObbFile(name) &&
                          Files::IsFile(FileUtils::Roots().LocalResRootPath + name);
    return isCopied ? std::optional(name) : std::nullopt;
}

std::string InstalledUrl(const std::string& name, ResourceType type) {
    const PathRoots& roots = FileUtils::Roots();
    const bool isBare = type == ResourceType::AUDIO_BANK && Engine::Host().platform == Engine::HostPlatform::IPhone;
    if (const auto local = FindLocalFile(name))
        return (isBare ? "" : roots.OUTER_FILE_SYMBOL) + roots.LocalResRootPath + *local;
    const bool isLoose = IsStreamed(type) || name.ends_with(".mp4") || name.ends_with(".bank");
    return (isBare ? "" : roots.FILE_SYMBOL) + (isLoose ? roots.StreamingAssetsPath : roots.PackageResRootPath) + name;
}

/// Names a script's folder copy while it moves into a folder that exists.
Engine::FolderCopy FolderCopyOfScripts() {
    return Engine::FolderCopy(Engine::Host().persistentDataPath + "/.folder-copy~");
}

std::string RemoteUrl(const std::string& name) {
    const PathRoots& roots = FileUtils::Roots();
    return (roots.RemoteResRootPath.starts_with("http") ? "" : roots.OUTER_FILE_SYMBOL) + roots.RemoteResRootPath +
           name;
}

}  // namespace

std::string FileUtils::BundleFileName(std::string_view name) {
    return std::string(name).append(name.ends_with(ASSET_BUNDLE_EXTENSION) ? "" : ASSET_BUNDLE_EXTENSION);
}

void FileUtils::Init() {
    const Engine::HostSettings& host = Engine::Host();
    const bool isArchive = host.platform == Engine::HostPlatform::Android;
    PathRoots& roots = Roots();
    roots.StreamingAssetsPath = host.dataPath + (isArchive ? "!/assets/" : "/StreamingAssets/");
    roots.OUTER_FILE_SYMBOL = "file://";
    roots.FILE_SYMBOL = isArchive ? "jar:file://" : "file://";
    roots.PackageResRootPath = roots.StreamingAssetsPath + Velk::Utility::GetPlatformName() + "/";
    roots.LocalResRootPath = host.persistentDataPath + "/StreamingAssets/" + OSDef::RunOS() + "/";
    roots.LocalTempResRootPath = roots.LocalResRootPath + "Temp/";
    roots.LocalTempResRootPath2 = roots.LocalResRootPath + "Temp2/";
    try {
        FolderCopyOfScripts().Finish();
    } catch (const Engine::Error& error) {
        Engine::Debug::LogError(fmt::format("a folder copy that was cut off stays unfinished: {}", error.what()));
    }
}

void FileUtils::SetRemoteResRootPath(std::string root) {
    if (!root.ends_with('/')) root += '/';
    Roots().RemoteResRootPath = root + OSDef::RunOS() + "/";
}

std::string FileUtils::FullPathForFile(const std::string& resPath, ResourceType resType) const {
    if (Engine::Host().IsEditor() && IsStreamed(resType))
        return Engine::Host().dataPath + "/StreamingAssets/" + resPath;
    const ResourceLoadMode mode = ResourceCache::Instance().ResLoadMode();
    if (mode == ResourceLoadMode::Direct) return std::string(DirectRootPath) + resPath;
    const std::string name = resType == ResourceType::ASSET_BUNDLE ? BundleFileName(resPath) : resPath;
    return mode == ResourceLoadMode::AssetBundle ? InstalledUrl(name, resType) : RemoteUrl(name);
}

std::string FileUtils::UnifyPath(std::string_view path) const {
    return Paths::WithForwardSlashes(path);
}

std::string FileUtils::GetFileExtention(std::string_view file) const {
    return std::string(file.substr(std::min(file.rfind('.'), file.size())));
}

const Engine::ClassInfo* FileUtils::GetAssetTypeByExtension(std::string_view file) const {
    const std::pair<std::span<const char* const>, std::string_view> classes[] = {
        {Extension_SceneObject, "Engine.SceneObject"},     {Extension_Material, "Engine.Material"},
        {Extension_Texture, "Engine.Texture2D"},           {Extension_Text, "Engine.TextAsset"},
        {Extension_Animator, "Engine.AnimatorController"},
    };
    const std::string ending = Engine::Strings::ToLower(GetFileExtention(file));
    for (const auto& [endings, className] : classes) {
        if (std::ranges::count(endings, ending)) return Engine::Registry::Get().Find(className);
    }
    return nullptr;
}

void FileUtils::CheckDirExists(const std::string& dir) const {
    Files::CreateFolders(dir);
}

void FileUtils::CheckDirExistsForFile(const std::string& file) const {
    Files::CreateFoldersAbove(file);
}

void FileUtils::DeleteDir(const std::string& dir) const {
    if (Files::IsFolder(dir)) Files::DeleteTree(dir);
}

void FileUtils::DeleteFile(const std::string& file) const {
    if (Files::IsFile(file)) Files::Delete(file);
}

int64_t FileUtils::GetFileLength(const std::string& fullPath) const {
    return Files::SizeOf(fullPath).value_or(0);
}

void FileUtils::WriteFile(std::string_view bytes, const std::string& fullPath, bool isAppend) const {
    if (fullPath.find('/') == fullPath.npos) throw Engine::Error("the path \"{}\" has no folder", fullPath);
    isAppend ? Files::Append(fullPath, bytes) : Files::Replace(fullPath, bytes);
}

void FileUtils::CopyDirectory(const std::string& srcDir, const std::string& destDir) const {
    if (!Files::IsFolder(srcDir)) throw Engine::Error("there is no folder \"{}\"", srcDir);
    FolderCopyOfScripts().Copy(srcDir, destDir);
}

void FileUtils::DeleteDirectory(const std::string& dir) const {
    if (!Files::IsFolder(dir)) return;
    // A link is deleted as the tree is, and what it leads to stays.
    if (!Files::IsLink(dir)) {
        for (const std::string& file : Files::ListTree(dir)) Files::Delete(Paths::Join(dir, file));
    }
    try {
        Files::DeleteTree(dir);
    } catch (const Engine::FileError& error) {
        Engine::Debug::LogError(error.what());
    }
}

}  // namespace Framework
