#pragma once

#include <string>

namespace Engine {
class Value;
}

namespace Velk {

/// Version control and batch files for the design tables. Outside the authoring tool nothing here starts a process.
class EditorHelper {
public:
    /// The names of the two environment variables.
    static constexpr const char* PJVelk_SVN_PATH = "PJVelk_SVN_PATH";
    static constexpr const char* TARVO_TOOL_PATH = "TARVO_TOOL_PATH";

    /// The root of the design tables' working copy.
    static std::string SVN_PATH();
    /// The settings folder of the desktop tool suite.
    static std::string TOOL_SETTING_PATH();

    /// These wait for the version-control client.
    static void SVNCommit(const std::string& path, const std::string& log, int closeOnEnd);
    static void SVNUpdate(const std::string& path, int closeOnEnd);
    static void SVNCleanUp(const std::string& path, int closeOnEnd);
    static void SVNLog(const std::string& path);
    /// Logs the status and pulls. Local changes are left as they are.
    static void GitUpdateCurrentBranch(const std::string& directory);

    /// Starts the file in `dir`, which ends in a separator, and does not wait for it.
    static void RunMyBat(const std::string& batFile, const std::string& dir);
    /// With backslashes, or with slashes in the macOS authoring tool.
    static std::string FormatPath(std::string_view path);
};

namespace Fashion {

/// What the scripts' outfit editor does with the table of outfit positions.
class FashionEditorHelper {
public:
    static constexpr const char* TABLE_NAME = "export_fashionConfig";

    /// A Local.
    struct Paths {
        std::string CONFIG_PATH;
        std::string BAT_NAME;
    };

    /// `tablePath` is appended to the working copy's root.
    static void SetConfigPath(const std::string& tablePath, std::string batPath);
    static void SVNUpdateTable();
    static void SVNCommitTable();
    static void ExportTableToClient();
    /// The table is written by the desktop tools, not from here.
    static void SaveData(const Engine::Value& /*fashionId*/, const Engine::Value& /*ext*/) {}
};

}  // namespace Fashion

}  // namespace Velk
