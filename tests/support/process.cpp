/*
 * Starts a command as a child whose standard output and error share one pipe, and gathers what it
 * prints. ReadMore alone reads that pipe: WaitForOutput calls it until a text turns up, Finish
 * until the output ends. The text is kept in output_, so a later wait also finds what was printed
 * before it. An id_ of zero means that no child is left to signal or to reap.
 */
#include "support/process.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/diagnostics/error.h"

namespace Testing {

using Engine::Error;

Process::Process(const std::vector<std::string>& command, std::string_view input) {
    // The input comes from a file, so a child that reads it late or not at all can't block this
    // side, as a full pipe would.
    const std::string inputFile = folder_.Write("input", input);
    int pipeEnds[2];
    // Neither end passes to the new program by itself; the copies that dup2 makes at descriptors 1
    // and 2 do stay open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw Error("no pipe: {}", std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // The spawn reports failure by its result, not by errno.
    const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this side held a writing end, the pipe would not end when the child exits, and
    // ReadMore would wait until its timeout.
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

double Process::ProcessorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", id_));
    // The search is for the last parenthesis, since the name may hold some itself.
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    // The name, in parentheses, may hold spaces; the user and system times are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0, system = 0;
    if (!(fields >> user >> system)) throw Error("the process's times cannot be read: '{}'", line);
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ProcessResult Process::Finish() {
    while (ReadMore()) {
    }
    int status = 0;
    rusage usage{};
    // The id is cleared before the wait, so that neither Signal nor the destructor touches a
    // number the system may since have given to another process. A second call finds zero and
    // raises.
    if (id_ == 0 || wait4(std::exchange(id_, 0), &status, 0, &usage) < 0)
        throw Error("the process has been finished already");
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output_,
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

bool Process::ReadMore() {
#ifdef NIMCORAX_EMULATED
    // Under an emulator a client runs many times slower, and a busy machine's emulated start can stay silent longer.
    constexpr int kPatienceMilliseconds = 240'000;
#else
    constexpr int kPatienceMilliseconds = 60'000;
#endif
    pollfd readable{.fd = outputPipe_, .events = POLLIN};
    // A closed pipe also ends the poll; the read then gives 0, which callers take as the end.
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
