/*
 * Starts other programs directly through posix_spawnp, with /dev/null as their input. Run gives
 * the child a pipe for its output, reads that to the end and then waits for the child. Start
 * returns at once and notes the process id, so that a later Start can collect the child once it
 * has ended. The exit status is dropped in both cases.
 */
#include "platform/process/program.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"
#include "platform/sockets/descriptor.h"

namespace Engine {

namespace {

/// The system keeps a record of each until it has been asked for.
struct UnwatchedChildren {
    std::vector<pid_t> ids;
};

pid_t Spawn(const Program& program, int output) {
    // A relative path starts at our working folder, not at the child's.
    const bool isPath = program.executable.find('/') != std::string::npos;
    // Made absolute because the child changes folder before the program is looked up. A bare name
    // is left for the PATH search.
    std::vector<std::string> words{isPath ? std::filesystem::absolute(program.executable).string()
                                          : program.executable};
    words.insert(words.end(), program.arguments.begin(), program.arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `words`, which must not grow or change from here until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy on standard output stays open in the new program, although the pipe's own ends are
    // marked to close.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (!program.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, program.workingFolder.c_str());

    pid_t id = 0;
    const int failure = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error code, so errno is not consulted.
    if (failure) throw Error("cannot start {}: {}", program.executable, std::strerror(failure));
    return id;
}

}  // namespace

std::string Program::Run() const {
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot start {}: {}", executable, std::strerror(errno));
    Descriptor reading(ends[0], "pipe"), writing(ends[1], "pipe");
    const pid_t id = Spawn(*this, writing.Get());
    // While this process held a writing end, the read below would never see the end of the output.
    writing.Close();

    std::string output;
    char buffer[4096];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(reading.Get(), buffer, sizeof buffer))) {
        if (count < 0) break;
        output.append(buffer, count);
    }
    // Closed before the wait: after a failed read, a child still writing could otherwise block on
    // a full pipe and never end.
    reading.Close();
    TEMP_FAILURE_RETRY(waitpid(id, nullptr, 0));
    return output;
}

void Program::Start() const {
    std::vector<pid_t>& children = Local<UnwatchedChildren>().ids;
    // waitpid gives 0 only for a child that is still running. An ended one is collected by this
    // call, and one that cannot be waited for is dropped too.
    std::erase_if(children, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });
    children.push_back(Spawn(*this, STDOUT_FILENO));
}

}  // namespace Engine
