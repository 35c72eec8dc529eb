#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Another program on this machine. No shell is involved: each argument arrives as it is. It reads no input.
struct Program {
    /// Waits for its end and gives its standard output. Raises if it cannot be started.
    std::string Run() const;
    /// Lets it run on its own. Raises if it cannot be started.
    void Start() const;

    std::string executable;  ///< A path, or a bare name to be searched for in PATH.
    std::vector<std::string> arguments;
    std::string workingFolder;  ///< Empty for ours.
};

}  // namespace Engine
