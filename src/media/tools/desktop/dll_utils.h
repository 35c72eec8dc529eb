#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/local.h"

/// What a file dialog is asked, and what it answers.
struct OpenFileName {
    std::int32_t structSize = 0;
    void* dlgOwner = nullptr;
    void* instance = nullptr;
    std::string filter, customFilter;
    std::int32_t maxCustFilter = 0, filterIndex = 0;
    std::string file;
    std::int32_t maxFile = 0;
    std::string fileTitle;
    std::int32_t maxFileTitle = 0;
    std::string initialDir, title;
    std::int32_t flags = 0;
    std::int16_t fileOffset = 0, fileExtension = 0;
    std::string defExt;
    void* custData = nullptr;
    void* hook = nullptr;
    std::string templateName;
    void* reservedPtr = nullptr;
    std::int32_t reservedInt = 0, flagsEx = 0;
};

/// What a folder dialog is asked.
struct BROWSEINFO {
    void* hwndOwner = nullptr;
    std::string lpszTitle;
    std::uint32_t ulFlags = 0;
};

/// The desktop's dialogs: a Local, which a host that has them fills in. This host has none, so each is cancelled.
struct DesktopDialogs {
    using FileDialog = std::function<bool(OpenFileName&)>;

    FileDialog open = [](OpenFileName&) { return false; };
    FileDialog save = open;
    std::function<std::optional<std::string>(const BROWSEINFO&)> browse = [](const BROWSEINFO&) {
        return std::nullopt;
    };
};

class DllUtils {
public:
    static constexpr std::uint32_t BIF_NEWDIALOGSTYLE = 64;
    static constexpr std::uint32_t BIF_SHAREABLE = 32768;

    /// Whether the user confirmed; the record then holds the choice.
    static bool GetOpenFileName(OpenFileName& ofn) { return Engine::Local<DesktopDialogs>().open(ofn); }
    static bool GetSaveFileName(OpenFileName& ofn) { return Engine::Local<DesktopDialogs>().save(ofn); }

    /// None when no folder was chosen. The dialog does not start at the initial path.
    static std::optional<std::string> SelectFolder(std::string caption, std::string_view /*initialPath*/,
                                                   void* parentHandle) {
        return Engine::Local<DesktopDialogs>().browse(
            {parentHandle, std::move(caption), BIF_NEWDIALOGSTYLE | BIF_SHAREABLE});
    }
};
