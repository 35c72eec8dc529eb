/*
 * Checks and stores a program's path and folder once, then builds a fresh Program from them for
 * each run.
 */
#include "media/tools/desktop/command_runner.h"

#include "platform/diagnostics/error.h"
#include "platform/files/paths.h"
#include "platform/process/program.h"

namespace Velk {

CommandRunner::CommandRunner(std::string executablePath, std::string workingDirectory)
    : executablePath_(std::move(executablePath)), workingDirectory_(std::move(workingDirectory)) {
    if (executablePath_.empty()) throw Engine::Error("the argument executablePath must not be empty");
    // The path is known to be non-empty here, and a folder given by the caller is kept.
    if (workingDirectory_.empty()) workingDirectory_ = Engine::Paths::FolderOf(executablePath_);
}

std::string CommandRunner::Run(std::vector<std::string> arguments) const {
    return Engine::Program{executablePath_, std::move(arguments), workingDirectory_}.Run();
}

}  // namespace Velk
