#pragma once

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/files/file_error.h"
#include "platform/files/file_faults.h"

namespace Engine::Detail {

/// The system would read such a path only up to the NUL, and so act on another file.
inline bool HoldsNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

/// Makes a POSIX call on `path`, again if a signal interrupts it. A negative result is a FileError.
template <class Call>
auto SystemCall(std::string_view operation, const std::string& path, Call call) {
    if (HoldsNul(path)) throw FileError(operation, path.c_str(), EINVAL);
    FileFaults::Check(operation, path);
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw FileError(operation, path, errno);
    }
}

}  // namespace Engine::Detail
