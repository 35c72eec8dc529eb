#include "platform/files/file.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/files.h"
#include "platform/files/system_call.h"

namespace Engine {

using Detail::SystemCall;

namespace {

constexpr std::size_t kPieceSize = 64 * 1024;

File CreateBeside(const std::string& path) {
    Files::CreateFoldersAbove(path);
    // Always the same name, so that the next try takes over what a killed process left.
    return File::Create(path + std::string(kReplacementSuffix));
}

}  // namespace

File::File(std::string path, std::string_view operation, int flags) : path_(std::move(path)) {
    descriptor_ = SystemCall(operation, path_, [&] { return open(path_.c_str(), flags | O_CLOEXEC, 0666); });
}

File File::OpenToRead(std::string path) {
    return {std::move(path), "open", O_RDONLY};
}

File File::Create(std::string path) {
    return {std::move(path), "create", O_WRONLY | O_CREAT | O_TRUNC};
}

File File::OpenToAppend(std::string path) {
    return {std::move(path), "create", O_WRONLY | O_CREAT | O_APPEND};
}

File File::OpenFileToAppend(std::string path, LinkAtPath link) {
    // Without a wait for a reader, the open of a pipe returns at once, to be refused below, or fails as one without a
    // reader, which is refused as the same.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK;
    try {
        File file = link == LinkAtPath::Refuse ? File(path, "create", kFlags | O_CREAT | O_NOFOLLOW)
                                               : OpenOrCreateHere(path, kFlags);
        file.RefuseAllButAFile("write");
        return file;
    } catch (const FileError& error) {
        if (error.Code() == ENXIO) throw FileError("write", path, EINVAL);
        throw;
    }
}

File File::OpenFileToRead(std::string path) {
    File file(std::move(path), "open", O_RDONLY | O_NONBLOCK);
    file.RefuseAllButAFile("read");
    return file;
}

File File::OpenOrCreateHere(std::string path, int flags) {
    try {
        return {path, "create", flags};
    } catch (const FileError& error) {
        if (error.Code() != ENOENT) throw;
    }
    // O_EXCL creates nothing through a link: a link that leads nowhere is taken for the name that it is.
    return {std::move(path), "create", flags | O_CREAT | O_EXCL};
}

void File::RefuseAllButAFile(std::string_view operation) {
    struct stat status {};
    if (fstat(descriptor_, &status) < 0) throw FileError("measure", path_, errno);
    if (!S_ISREG(status.st_mode)) throw FileError(operation, path_, EINVAL);
    const int flags = fcntl(descriptor_, F_GETFL);
    if (flags < 0 || fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) < 0) throw FileError(operation, path_, errno);
}

File::File(File&& other) noexcept : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::int64_t File::Size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) < 0) throw FileError("measure", path_, errno);
    return status.st_size;
}

void File::ReadToEnd(const ByteSink& sink) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPieceSize);
    while (const auto count = SystemCall("read", path_, [&] { return read(descriptor_, buffer.get(), kPieceSize); })) {
        sink({buffer.get(), static_cast<std::size_t>(count)});
    }
}

std::string File::ReadAt(std::int64_t offset, std::size_t count) {
    // A span past the largest offset ends there, as one past the file's end does: the system refuses a read of it.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, INT64_MAX - std::max<std::int64_t>(offset, 0)));
    std::string bytes(count, '\0');
    std::size_t read = 0;
    while (read < count) {
        const auto piece = SystemCall("read", path_, [&] {
            return pread(descriptor_, bytes.data() + read, count - read, offset + static_cast<std::int64_t>(read));
        });
        if (piece == 0) break;
        read += static_cast<std::size_t>(piece);
    }
    bytes.resize(read);
    return bytes;
}

std::FILE* File::DuplicateStream() const {
    const int copy = fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    std::FILE* stream = copy < 0 ? nullptr : fdopen(copy, "rb");
    if (!stream) {
        const int error = errno;
        if (copy >= 0) close(copy);
        throw FileError("open", path_, error);
    }
    return stream;
}

void File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = SystemCall("write", path_, [&] { return write(descriptor_, bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::Truncate(std::int64_t size) {
    SystemCall("truncate", path_, [&] { return ftruncate(descriptor_, size); });
}

void File::Sync() {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    SystemCall("sync", path_, [&] { return fsync(descriptor_) < 0 && errno != EINVAL ? -1 : 0; });
}

void File::Close() {
    if (descriptor_ < 0) return;
    // An interrupted close has still released the descriptor, and must not be repeated.
    SystemCall("close", path_, [&] { return close(std::exchange(descriptor_, -1)) < 0 && errno != EINTR ? -1 : 0; });
}

ReplacementFile::ReplacementFile(std::string path) : path_(std::move(path)), file_(CreateBeside(path_)) {}

ReplacementFile::~ReplacementFile() {
    if (!committed_) unlink(file_.Path().c_str());
}

void ReplacementFile::Commit() {
    file_.Sync();
    file_.Close();
    Files::Rename(file_.Path(), path_);
    committed_ = true;
}

}  // namespace Engine
