/*
 * Drives outside programs on behalf of the authoring tool: a Subversion client, git and batch
 * files. The SVN methods differ just in the command and options they hand to RunSvnClient, which
 * blocks until the client ends, as the git calls do; RunMyBat starts its file and returns. The
 * Fashion helpers keep a table path and a batch name in a Local, so SetConfigPath has to run
 * before the update, commit and export calls.
 */
#include "media/tools/desktop/editor_helper.h"

#include <cstdlib>

#include "media/tools/desktop/command_runner.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/process/program.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"

namespace Velk {

using namespace Engine;

namespace {

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, so an unset variable reads as empty.
    return value ? value : "";
}

void RunSvnClient(const std::string& command, const std::string& path, std::vector<std::string> options = {}) {
    if (!Host().IsEditor()) return;
    // Command and path go in front of the caller's options: an update sends /command:update, then
    // /path:, then /closeonend:.
    options.insert(options.begin(), {"/command:" + command, "/path:" + path});
    CommandRunner("TortoiseProc.exe").Run(std::move(options));
}

std::string CloseOnEndOption(int value) {
    return fmt::format("/closeonend:{}", value);
}

}  // namespace

std::string EditorHelper::SVN_PATH() {
    return EnvironmentVariable(PJVelk_SVN_PATH);
}

std::string EditorHelper::TOOL_SETTING_PATH() {
    return EnvironmentVariable(TARVO_TOOL_PATH) + "/settings/";
}

void EditorHelper::SVNCommit(const std::string& path, const std::string& log, int closeOnEnd) {
    RunSvnClient("commit", path, {"/logmsg:" + log, CloseOnEndOption(closeOnEnd)});
}

void EditorHelper::SVNUpdate(const std::string& path, int closeOnEnd) {
    RunSvnClient("update", path, {CloseOnEndOption(closeOnEnd)});
}

void EditorHelper::SVNCleanUp(const std::string& path, int closeOnEnd) {
    RunSvnClient("cleanup", path, {CloseOnEndOption(closeOnEnd)});
}

void EditorHelper::SVNLog(const std::string& path) {
    RunSvnClient("log", path);
}

void EditorHelper::GitUpdateCurrentBranch(const std::string& directory) {
    if (!Host().IsEditor()) return;
    constexpr std::string_view kRule = "**************************************************************************";
    // The directory becomes git's working folder, which decides the repository that both commands
    // act on.
    const CommandRunner git("C:/Program Files/Git/bin/git.exe", directory);
    Debug::Log(kRule);
    for (const char* command : {"status", "pull"}) {
        Debug::Log(fmt::format("**Start Command git {} ", command));
        Debug::Log(git.Run({command}));
    }
    Debug::Log(kRule);
}

void EditorHelper::RunMyBat(const std::string& batFile, const std::string& dir) {
    if (!Host().IsEditor()) return;
    // Plain concatenation, so dir has to bring its own trailing separator, as TOOL_SETTING_PATH
    // does.
    const std::string path = FormatPath(dir) + batFile;
    if (!Files::IsFile(path)) return Debug::LogWarning("Not exist Dir");
    Program{.executable = path, .workingFolder = dir}.Start();
}

std::string EditorHelper::FormatPath(std::string_view path) {
    if (Host().platform == HostPlatform::MacEditor) return Paths::WithForwardSlashes(path);
    return Strings::Replace(path, "/", "\\");
}

namespace Fashion {

constexpr int kCloseOnEnd = 1;

void FashionEditorHelper::SetConfigPath(const std::string& tablePath, std::string batPath) {
    // Inside this class Paths means the nested struct, not Engine::Paths. The root is read from
    // the environment now, so a later change of the variable has no effect until this is called
    // again.
    Local<Paths>() = {EditorHelper::SVN_PATH() + tablePath, std::move(batPath)};
}

void FashionEditorHelper::SVNUpdateTable() {
    EditorHelper::SVNUpdate(Local<Paths>().CONFIG_PATH, kCloseOnEnd);
}

void FashionEditorHelper::SVNCommitTable() {
    EditorHelper::SVNCommit(Local<Paths>().CONFIG_PATH, "修改时装位置配置", kCloseOnEnd);
}

void FashionEditorHelper::ExportTableToClient() {
    EditorHelper::RunMyBat(Local<Paths>().BAT_NAME, EditorHelper::TOOL_SETTING_PATH());
}

}  // namespace Fashion

}  // namespace Velk
