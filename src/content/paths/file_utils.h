#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "content/resources/resource_type.h"
#include "core/singletons/singleton.h"
#include "platform/assets/asset_names.h"

namespace Engine {
struct ClassInfo;
}

namespace Framework {

/// Empty until FileUtils::Init; every folder ends in "/". The scripts may overwrite them, so workers take a copy.
struct PathRoots {
    std::string StreamingAssetsPath;  ///< The package's asset folder.
    std::string FILE_SYMBOL;          ///< The URL scheme of files inside the package.
    std::string OUTER_FILE_SYMBOL;    ///< The URL scheme of plain files.
    std::string PackageResRootPath;
    std::string LocalResRootPath;  ///< The local update cache.
    std::string LocalTempResRootPath;
    std::string LocalTempResRootPath2;
    std::string RemoteResRootPath;
};

/// Where content lies, and the file operations that the scripts get. File errors reach the caller. Main thread only.
class FileUtils : public Singleton<FileUtils> {
public:
    static constexpr std::string_view DirectRootPath = "Assets/GameAssets/";
    static constexpr std::string_view DirectStreamingAssetPath = "Assets/StreamingAssets/";
    static constexpr std::string_view AssetRootInBundle = Engine::AssetNames::kBundleRoot;
    static constexpr std::string_view LuaBundleRootDir = "luascripts";
    static constexpr std::string_view LuaBytesRootDir = "luabytes";
    static constexpr std::string_view LuaBytesRootDir_32 = "luabytes";
    static constexpr std::string_view LuaBytesRootDir_64 = "luabytes/64";
    static constexpr std::string_view LuaBytesExt = ".bytes";
    static constexpr std::string_view ASSET_BUNDLE_EXTENSION = Engine::AssetNames::kBundleEnding;
    static constexpr std::array Extension_Texture{".jpg", ".png", ".tga", ".exr"};
    static constexpr std::array Extension_Material{".mat"};
    static constexpr std::array Extension_SceneObject{".fbx", ".prefab"};
    static constexpr std::array Extension_Text{".txt", ".xml"};
    static constexpr std::array Extension_Animator{".controller"};
    static constexpr std::string_view Extension_SpineSkeletonData = "_skeletondata.asset";
    static constexpr std::string_view BindingScripts = "luascripts/binding";
    static constexpr std::string_view BootstrapScripts = "luascripts/bootstrap";
    static constexpr std::string_view PersistentObbConfigPath = "persistent-obb-list";

    static PathRoots& Roots() { return Engine::Local<PathRoots>(); }
    /// The name with the bundle extension, which it may have already.
    static std::string BundleFileName(std::string_view name);

    /// Also finishes a script's folder copy that a kill cut off.
    void Init();
    void SetRemoteResRootPath(std::string root);

    /// The URL from which a resource is read in the current load mode. The file need not exist.
    std::string FullPathForFile(const std::string& resPath, ResourceType resType) const;
    std::string GetAssetNameInBundle(const std::string& resPath) const {
        return std::string(AssetRootInBundle) + resPath;
    }
    std::string UnifyPath(std::string_view path) const;
    /// From the last "." on, wherever that is.
    std::string GetFileExtention(std::string_view file) const;
    /// Null for an ending that is in none of the tables.
    const Engine::ClassInfo* GetAssetTypeByExtension(std::string_view file) const;

    void SetLocalNew(std::string resPath) { localNew_.insert(std::move(resPath)); }
    bool IsLocalNew(const std::string& resPath) const { return localNew_.contains(resPath); }
    bool NeedDiffCPU32_64() const { return true; }

    /// These two create the folder when it is missing.
    void CheckDirExists(const std::string& dir) const;
    void CheckDirExistsForFile(const std::string& file) const;
    /// A link is deleted, never followed.
    void DeleteDir(const std::string& dir) const;
    void DeleteFile(const std::string& file) const;
    /// 0 when there is no such file.
    int64_t GetFileLength(const std::string& fullPath) const;
    /// The path must have a folder. A failure leaves the file as it was. Through a link, the file that it leads to is
    /// written; a device or a pipe is refused. A link that leads nowhere is replaced by a write, and refused by an
    /// append, which would make its file wherever the link points.
    void WriteFile(std::string_view bytes, const std::string& fullPath, bool isAppend) const;
    /// A file that exists in the destination is an error, as is a device or a pipe in the source. A failure leaves the
    /// destination as it was.
    void CopyDirectory(const std::string& srcDir, const std::string& destDir) const;
    /// As DeleteDir, but once the files are gone, a folder that stays is only logged.
    void DeleteDirectory(const std::string& dir) const;

private:
    std::set<std::string> localNew_;
};

}  // namespace Framework
