#pragma once

#include <string_view>

#include "platform/diagnostics/error.h"

namespace Engine {

/// A failed file operation. Its text names the operation, the path and the cause ("Disk full" for a lack of space).
class FileError : public Error {
public:
    /// `code` is an errno value.
    FileError(std::string_view operation, std::string_view path, int code);

    int Code() const { return code_; }

private:
    int code_;
};

/// Whether `error` is a FileError for a full disk or an exhausted quota.
bool IsDiskFull(const std::exception& error);

}  // namespace Engine
