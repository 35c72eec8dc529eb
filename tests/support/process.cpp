#include "support/process.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/diagnostics/error.h"

namespace Testing {

using Engine::Error;

Process::Process(const std::vector<std::string>& command, std::string_view input) {
    const std::string inputFile = folder_.Write("input", input);
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw Error("no pipe: {}", std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    outputPipe_ = pipeEnds[0];
    if (failure == 0) return;
    close(outputPipe_);
    throw Error("cannot start {}: {}", command[0], std::strerror(failure));
}

Process::~Process() {
    close(outputPipe_);
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::WaitForOutput(std::string_view text) {
    while (output_.find(text) == std::string::npos) {
        if (!ReadMore()) throw Error("the process ended without printing '{}':\n{}", text, output_);
    }
}

void Process::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

ProcessResult Process::Finish() {
    while (ReadMore()) {
    }
    int status = 0;
    if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0)
        throw Error("the process has been finished already");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output_};
}

bool Process::ReadMore() {
    constexpr int kPatienceMilliseconds = 60'000;
    pollfd readable{.fd = outputPipe_, .events = POLLIN};
    if (poll(&readable, 1, kPatienceMilliseconds) == 0) throw Error("the process has fallen silent:\n{}", output_);
    char buffer[4096];
    const ssize_t count = read(outputPipe_, buffer, sizeof buffer);
    if (count > 0) output_.append(buffer, count);
    return count > 0;
}

std::string NimcoraxCommand() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(NIMCORAX_COMMAND);
}

}  // namespace Testing
