#include "core/logging/file_log_recorder.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <unistd.h>

#include "platform/diagnostics/debug.h"
#include "platform/files/file_error.h"
#include "platform/files/files.h"
#include "platform/runtime/host.h"
#include "platform/text/utf8.h"

namespace Framework {

namespace {

std::string LogFolder() {
    using Engine::HostPlatform;
    const Engine::HostSettings& host = Engine::Host();
    const bool isDesktop =
        host.IsEditor() || host.platform == HostPlatform::WindowsPlayer || host.platform == HostPlatform::MacPlayer;
    if (!isDesktop) return host.persistentDataPath;
    return host.dataPath.empty() ? "" : host.dataPath + "/..";
}

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts)};
}

[[noreturn]] void RaiseFileError(std::string_view action, const std::string& path) {
    throw Engine::FileError(action, path, errno);
}

}  // namespace

FileLogRecorder::FileLogRecorder(std::string_view name) {
    const bool hasControl = std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < ' '; });
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos || hasControl) {
        throw Engine::Error("{:?} is not a plain file name, as a log's name must be", name);
    }
    const std::string folder = LogFolder();
    if (folder.empty()) return;
    Engine::Files::CreateFolders(folder);
    path_ = fmt::format("{}/{}.log", folder, name);
    file_.reset(std::fopen(path_.c_str(), "w+be"));
    if (!file_) RaiseFileError("create", path_);
    // Each line is flushed anyway; without a buffer, a line that fails leaves none of its bytes waiting in one.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

void FileLogRecorder::Write(std::string_view tag, std::string_view message) {
    if (!file_) return;
    const std::string line =
        fmt::format("[{}：{}]{}\r\n", tag, LocalTime(), Engine::Utf8::Repair(Engine::Debug::Bounded(message)));
    const std::lock_guard lock(mutex_);
    const long start = std::ftell(file_.get());
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size() && std::fflush(file_.get()) == 0) return;
    const int failure = errno;
    DropLineFrom(start);
    // The game goes on without the line; once there is room again, the lines that follow are written.
    if (failure != ENOSPC && failure != EDQUOT) throw Engine::FileError("write to", path_, failure);
}

/// Takes back the part of a failed line that was written, so that the next line does not carry it on.
void FileLogRecorder::DropLineFrom(long start) {
    std::clearerr(file_.get());
    if (start >= 0 && ftruncate(fileno(file_.get()), start) == 0) std::fseek(file_.get(), start, SEEK_SET);
}

std::string FileLogRecorder::GetContent() const {
    if (!file_) return {};
    const std::lock_guard lock(mutex_);
    std::string content(std::max(std::ftell(file_.get()), 0L), '\0');
    std::rewind(file_.get());
    content.resize(std::fread(content.data(), 1, content.size(), file_.get()));
    std::fseek(file_.get(), 0, SEEK_END);
    return content;
}

void FileLogRecorder::SetSupportMTR(bool on) {
    if (!on) throw Engine::Error("a log file always takes its lock, so that any thread may write to it");
}

}  // namespace Framework
