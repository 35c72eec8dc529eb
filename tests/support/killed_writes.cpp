/*
 * Forks a child whose file operations are counted by a fault rule, and turns the child's exit code
 * into a result for the parent.
 */
#include "support/killed_writes.h"

#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/file_faults.h"
#include "platform/runtime/local.h"

namespace Testing {

namespace {

constexpr int kKilled = 99;
constexpr int kFailed = 98;

}  // namespace

bool KilledAtOperation(int n, const std::function<void()>& write, const Engine::FileFaults::Rule& faults) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        Engine::Local<Engine::FileFaults>().SetRule(
            [left = n, faults](std::string_view operation, const std::string& path) mutable {
                // With `n` = 3, two operations pass through to `faults` and the third ends the
                // child. _exit runs no destructors and flushes no stdio buffers.
                if (--left == 0) _exit(kKilled);
                return faults ? faults(operation, path) : 0;
            });
        try {
            write();
        } catch (...) {
            // An exception must not unwind into the child's copy of the caller's stack.
            _exit(kFailed);
        }
        _exit(0);
    }
    int status = 0;
    // Tries again when a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0) {
    }
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kKilled))
        throw std::runtime_error("the writer failed before it was killed");
    return WEXITSTATUS(status) == kKilled;
}

}  // namespace Testing
