#pragma once

namespace Framework {

/// What kind of asset a request is for.
enum class ResourceType {
    ASSET_BUNDLE = 0,
    BYTES = 1,
    TEXT = 2,
    TEXTURE = 3,
    AUDIO_CLIP = 4,
    Video = 5,
    AUDIO_BANK = 6
};

/// Where the game's assets come from.
enum class ResourceLoadMode {
    Direct = 0,             ///< One by one from the project's folder; in the editor only.
    AssetBundle = 1,        ///< From the local cache or the package.
    RemoteAssetBundle = 2,  ///< From the remote root.
};

}  // namespace Framework
