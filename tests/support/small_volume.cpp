/*
 * Runs a check in a forked child that has mounted a small tmpfs over a temporary folder. The
 * child's verdict comes back in two parts, the message through a pipe and the kind of result as
 * the exit code. Changes that the check makes to memory stay in the child.
 */
#include "support/small_volume.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace Testing {

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kCannotMount = 77;

// Where the system allows it, a mount namespace of the child's own, whose mounts reach no other process.
bool MountPrivately(const std::string& root, std::size_t bytes) {
    // Without the right to mount, a process may still gain it inside a user namespace of its own,
    // so that is tried second.
    if (unshare(CLONE_NEWNS) < 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) < 0) return false;
    // Mounts copied from the parent may be shared with it; unless they are made private first, the
    // tmpfs could spread back.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) < 0) return false;
    const std::string options = fmt::format("size={},nr_inodes=64", bytes);
    return mount("tmpfs", root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

[[noreturn]] void Report(int pipe, int code, const std::string& message) {
    for (std::size_t written = 0; written < message.size();) {
        const ssize_t count = write(pipe, message.data() + written, message.size() - written);
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    // A plain exit or return would run cleanup copied from the parent, such as the removal of the
    // folder that the parent still owns.
    _exit(code);
}

}  // namespace

std::optional<std::string> OnSmallVolume(std::size_t bytes, const VolumeCheck& check) {
    const TempFolder root;
    int pipes[2];
    if (pipe(pipes) < 0) return "cannot make a pipe";
    const pid_t child = fork();
    if (child < 0) return "cannot fork";
    if (child == 0) {
        close(pipes[0]);
        if (!MountPrivately(root.Path(), bytes)) Report(pipes[1], kCannotMount, "");
        try {
            const std::string found = check(root.Path());
            Report(pipes[1], found.empty() ? kPassed : kFailed, found);
        } catch (const std::exception& error) {
            Report(pipes[1], kFailed, fmt::format("raised: {}", error.what()));
        }
    }
    close(pipes[1]);
    // The pipe is emptied before the wait, since a child with a message larger than the pipe holds
    // can't exit until it is read.
    std::string message;
    char buffer[512];
    for (ssize_t count; (count = read(pipes[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            message.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(pipes[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return fmt::format("the check ended by signal {}", WTERMSIG(status));
    if (WEXITSTATUS(status) == kCannotMount) return std::nullopt;
    return WEXITSTATUS(status) == kPassed ? std::string() : message;
}

}  // namespace Testing
