#pragma once

#include <string>

#include "platform/runtime/host.h"

namespace Velk::Utility {

/// The folder in which a package keeps the bundles of a platform; empty for the editors.
constexpr std::string_view GetPlatformForAssetBundles(Engine::HostPlatform platform) {
    using enum Engine::HostPlatform;
    switch (platform) {
        case MacPlayer: return "OSX";
        case WindowsPlayer: return "Win32";
        case IPhone: return "iOS";
        case Android: return "Android";
        case WebPlayer: return "WebGL";
        default: return "";
    }
}

inline std::string GetPlatformName() {
    return std::string(GetPlatformForAssetBundles(Engine::Host().platform));
}

}  // namespace Velk::Utility
