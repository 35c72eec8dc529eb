#pragma once

#include "platform/assets/asset_request.h"

namespace Engine {

class AssetCollection;
struct ClassInfo;

/// The package's built-in resources, by their path under "Resources/", in any case and with or without the ending.
/// A missing one gives nil; so does one that does not decode, which is logged. A nil class stands for any.
namespace Resources {

Object* Load(std::string_view path, const ClassInfo* type = nullptr);
Object* Load(std::string_view path, const std::type_info& type);
template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, typeid(T)));
}
std::shared_ptr<AssetRequest> LoadAsync(std::string path, const ClassInfo* type = nullptr);

/// Destroys the assets that nothing refers to. The built-in resources and the loaded bundles refer to theirs.
std::shared_ptr<AssetRequest> UnloadUnusedAssets();

/// Raises when the package cannot be opened.
AssetCollection& BuiltIn();

}  // namespace Resources

/// An asset of the project that is being edited, by a path such as "Assets/GameAssets/ui/login.prefab". Outside the
/// editor there is no project, and the answer is null.
Object* LoadProjectAsset(std::string_view path);

/// The folder of the package's loose files, without a closing slash. On Android it is a "jar:file://" address.
std::string StreamingAssetsPath();

}  // namespace Engine
