#pragma once

#include <string>
#include <vector>

namespace Velk {

/// Runs one program, without a shell.
class CommandRunner {
public:
    /// Raises for an empty path. An empty working directory becomes the executable's folder.
    explicit CommandRunner(std::string executablePath, std::string workingDirectory = {});

    const std::string& ExecutablePath() const { return executablePath_; }
    const std::string& WorkingDirectory() const { return workingDirectory_; }

    /// Waits for the program's end and gives its standard output. Raises if it cannot be started.
    std::string Run(std::vector<std::string> arguments) const;

private:
    std::string executablePath_;
    std::string workingDirectory_;
};

}  // namespace Velk
