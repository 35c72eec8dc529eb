#pragma once

#include "platform/assets/asset_request.h"
#include "platform/scene/scene.h"

namespace Engine {

class AssetBundle;

/// The built-in scene that a client starts with.
constexpr std::string_view kStartupScene = "Startup";

/// Loads the scene of that name or path, from the loaded bundles or else from the built-in resources. It is then known
/// by the last part of `name`, without the ending. A scene that is missing or does not decode raises, and changes
/// nothing. Asked for while a load delivers its notice, or while earlier loads still wait, the load waits for its
/// turn (and logs its failure), so that loads never nest and happen in the order asked. 256 loads may wait; one
/// beyond them raises at once.
void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

/// The same, asked for in the next frame. The request is done once the load has had its turn, and tells whether it
/// succeeded.
std::shared_ptr<AssetRequest> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
/// The same, but the scene of `bundle`, while that is loaded, is taken before one of the same name in another.
std::shared_ptr<AssetRequest> LoadBundleSceneAsync(Handle<AssetBundle> bundle, std::string name, LoadSceneMode mode);
/// Fails when no scene of that name is loaded by the next frame.
std::shared_ptr<AssetRequest> UnloadSceneAsync(std::string name);

}  // namespace Engine
