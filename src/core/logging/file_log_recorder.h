#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/object/shared.h"

namespace Framework {

/// One log file. Each entry is flushed as it is written. A line for which the disk has no room is dropped; other
/// failures are raised as FileError.
class FileLogRecorder : public Engine::Shared {
public:
    /// Starts "<name>.log" empty, in the log folder; the name must be a plain file name. A host without a data folder
    /// keeps no logs: then nothing is recorded.
    explicit FileLogRecorder(std::string_view name);

    /// Whether each line and GetContent take the recorder's lock, as a recorder that several threads use needs.
    bool SupportMTR() const { return supportMTR_; }
    void SetSupportMTR(bool on) { supportMTR_ = on; }

    void Log(std::string_view message) { Write("INFO", message); }
    void LogWarn(std::string_view message) { Write("WARN", message); }
    void LogError(std::string_view message) { Write("ERROR", message); }

    std::string GetContent() const;
    const std::string& LogFilePath() const { return path_; }

private:
    void Write(std::string_view tag, std::string_view message);

    std::string path_;
    std::unique_lock<std::mutex> LockIfShared() const;

    std::atomic<bool> supportMTR_ = false;
    mutable std::mutex mutex_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace Framework
