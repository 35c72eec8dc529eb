#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace Testing {

struct ProcessResult {
    int status = 0;               ///< The exit status, or the negated signal that ended the process.
    std::string output;           ///< Standard output and standard error together.
    double processorSeconds = 0;  ///< What the process and its threads ran for, in all.
};

/// A child process, which is killed if it outlives this object. Waits give up after a minute and raise.
class Process {
public:
    /// The first word is the program, looked for in PATH. `input` is its standard input.
    explicit Process(const std::vector<std::string>& command, std::string_view input = {});
    ~Process();

    void WaitForOutput(std::string_view text);
    void Signal(int signal) const;
    /// What the running process and its threads have run for so far, to the scheduler's tick.
    double ProcessorSeconds() const;
    ProcessResult Finish();

private:
    /// False once the output has ended.
    bool ReadMore();

    TempFolder folder_;
    int id_ = 0;
    int outputPipe_ = -1;
    std::string output_;
};

/// The path of the `nimcorax` command that was built beside the running program.
std::string NimcoraxCommand();

}  // namespace Testing
