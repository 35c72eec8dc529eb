#pragma once

#include <string>

namespace Engine {

enum class HostPlatform { Android, IPhone, WindowsPlayer, WindowsEditor, MacPlayer, MacEditor, WebPlayer };

/// What the client runs on and from. Fixed for the life of a Runtime, so any thread may read it.
struct HostSettings {
    HostPlatform platform = HostPlatform::Android;
    std::string dataPath;            ///< The package file; on the desktop platforms, the data folder.
    std::string persistentDataPath;  ///< A writable folder, without a closing slash.
    bool debugBuild = false;
    bool playing = true;  ///< False while a scene is being edited rather than played.
    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;

    bool IsEditor() const { return platform == HostPlatform::WindowsEditor || platform == HostPlatform::MacEditor; }
};

const HostSettings& Host();

/// Whether this is the thread that made the Runtime.
bool IsMainThread();

}  // namespace Engine
