/*
 * Words a failed file operation from its errno value and recognises a lack of space; one test
 * serves both, so the text and IsDiskFull agree.
 */
#include "platform/files/file_error.h"

#include <cerrno>
#include <system_error>

namespace Engine {

namespace {

bool MeansDiskFull(int code) {
    return code == ENOSPC || code == EDQUOT;
}

}  // namespace

// ENOSPC on "a.txt" while writing reads: cannot write "a.txt": Disk full.
FileError::FileError(std::string_view operation, std::string_view path, int code)
    : Error("cannot {} \"{}\": {}", operation, path,
            MeansDiskFull(code) ? "Disk full" : std::generic_category().message(code)),
      code_(code) {}

bool IsDiskFull(const std::exception& error) {
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    return fileError && MeansDiskFull(fileError->Code());
}

}  // namespace Engine
