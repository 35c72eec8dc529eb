#include "content/paths/bindings.h"

#include "content/paths/file_utils.h"
#include "platform/binding/registry.h"

namespace Framework {

namespace {

template <size_t N>
std::vector<std::string> Texts(const std::array<const char*, N>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

void BindPaths(Engine::Registry& registry) {
    registry.Class<FileUtils>("Framework.FileUtils", Engine::kScripts)
        .With(kSingletonMembers)
        .Constructor()
        .StaticField("StreamingAssetsPath", &PathRoots::StreamingAssetsPath)
        .StaticField("FILE_SYMBOL", &PathRoots::FILE_SYMBOL)
        .StaticField("OUTER_FILE_SYMBOL", &PathRoots::OUTER_FILE_SYMBOL)
        .StaticField("PackageResRootPath", &PathRoots::PackageResRootPath)
        .StaticField("LocalResRootPath", &PathRoots::LocalResRootPath)
        .StaticField("LocalTempResRootPath", &PathRoots::LocalTempResRootPath)
        .StaticField("LocalTempResRootPath2", &PathRoots::LocalTempResRootPath2)
        .StaticField("RemoteResRootPath", &PathRoots::RemoteResRootPath)
        .Constant("DirectRootPath", FileUtils::DirectRootPath)
        .Constant("DirectStreamingAssetPath", FileUtils::DirectStreamingAssetPath)
        .Constant("AssetRootInBundle", FileUtils::AssetRootInBundle)
        .Constant("LuaBundleRootDir", FileUtils::LuaBundleRootDir)
        .Constant("LuaBytesRootDir", FileUtils::LuaBytesRootDir)
        .Constant("LuaBytesRootDir_32", FileUtils::LuaBytesRootDir_32)
        .Constant("LuaBytesRootDir_64", FileUtils::LuaBytesRootDir_64)
        .Constant("LuaBytesExt", FileUtils::LuaBytesExt)
        .Constant("ASSET_BUNDLE_EXTENSION", FileUtils::ASSET_BUNDLE_EXTENSION)
        .Constant("Extension_SpineSkeletonData", FileUtils::Extension_SpineSkeletonData)
        .Constant("BindingScripts", FileUtils::BindingScripts)
        .Constant("BootstrapScripts", FileUtils::BootstrapScripts)
        .Constant("PersistentObbConfigPath", FileUtils::PersistentObbConfigPath)
        .Constant("Extension_Texture", Texts(FileUtils::Extension_Texture))
        .Constant("Extension_Material", Texts(FileUtils::Extension_Material))
        .Constant("Extension_SceneObject", Texts(FileUtils::Extension_SceneObject))
        .Constant("Extension_Text", Texts(FileUtils::Extension_Text))
        .Constant("Extension_Animator", Texts(FileUtils::Extension_Animator))
        .Method("Init", &FileUtils::Init)
        .Method("SetRemoteResRootPath", &FileUtils::SetRemoteResRootPath)
        .Method("FullPathForFile", &FileUtils::FullPathForFile)
        .Method("GetAssetNameInBundle", &FileUtils::GetAssetNameInBundle)
        .Method("UnifyPath", &FileUtils::UnifyPath)
        .Method("GetFileExtention", &FileUtils::GetFileExtention)
        .Method("GetAssetTypeByExtension", &FileUtils::GetAssetTypeByExtension)
        .Method("SetLocalNew", &FileUtils::SetLocalNew)
        .Method("IsLocalNew", &FileUtils::IsLocalNew)
        .Method("NeedDiffCPU32_64", &FileUtils::NeedDiffCPU32_64)
        .Method("CheckDirExists", &FileUtils::CheckDirExists)
        .Method("CheckDirExistsForFile", &FileUtils::CheckDirExistsForFile)
        .Method("DeleteDir", &FileUtils::DeleteDir)
        .Method("DeleteFile", &FileUtils::DeleteFile)
        .Method("GetFileLength", &FileUtils::GetFileLength)
        .Method("CopyDirectory", &FileUtils::CopyDirectory)
        .Method("DeleteDirectory", &FileUtils::DeleteDirectory)
        .Method("WriteFile", &FileUtils::WriteFile, Engine::Defaults(false));
}

}  // namespace Framework
