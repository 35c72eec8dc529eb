/*
 * Makes file operations fail on demand: Check asks the current rule for an errno value and throws
 * it as a FileError, or returns at once where no FileFaults exists. One mutex guards the rule and
 * its count.
 */
#include "platform/files/file_faults.h"

#include "platform/files/file_error.h"
#include "platform/runtime/local.h"

namespace Engine {

void FileFaults::SetRule(Rule rule) {
    const std::lock_guard lock(mutex_);
    rule_ = std::move(rule);
    injected_ = 0;
}

void FileFaults::FailNth(int n, int code, std::string prefix) {
    // With n = 3, the third match brings n to 0 and fails; n > 0 then stops further countdown.
    SetRule([n, code, prefix = std::move(prefix)](std::string_view, const std::string& path) mutable {
        return path.starts_with(prefix) && n > 0 && --n == 0 ? code : 0;
    });
}

int FileFaults::Injected() const {
    const std::lock_guard lock(mutex_);
    return injected_;
}

void FileFaults::Check(std::string_view operation, const std::string& path) {
    FileFaults* faults = FindLocal<FileFaults>();
    if (!faults) return;
    const std::lock_guard lock(faults->mutex_);
    if (const int code = faults->rule_ ? faults->rule_(operation, path) : 0) {
        ++faults->injected_;
        throw FileError(operation, path, code);
    }
}

}  // namespace Engine
