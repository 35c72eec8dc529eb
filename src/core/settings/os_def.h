#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/local.h"

namespace Framework {

/// The platforms' names, as they appear in folder names. Main thread only.
class OSDef {
public:
    static constexpr std::string_view Win32 = "Win32";
    static constexpr std::string_view Mac = "Mac";
    static constexpr std::string_view WebPlayer = "WebPlayer";
    static constexpr std::string_view Android = "Android";
    static constexpr std::string_view IOS = "iOS";
    static constexpr bool is64Cpu = sizeof(void*) == 8;

    /// The running platform's name. The scripts may assign to both of these.
    static std::string& RunOS() { return Engine::Local<Running>().name; }
    static bool& IsEditor() { return Engine::Local<Running>().isEditor; }

private:
    struct Running {
        std::string name{Android};
        bool isEditor = false;
    };
};

}  // namespace Framework
