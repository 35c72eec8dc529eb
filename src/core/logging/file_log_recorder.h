#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/object/shared.h"

namespace Framework {

/// One log file, which any thread may use. Each entry is flushed as it is written. A line that cannot be written
/// leaves none of its bytes: one for which the disk has no room is dropped, and other failures are raised as FileError.
class FileLogRecorder : public Engine::Shared {
public:
    /// Starts "<name>.log" empty, in the log folder; the name must be a plain file name. A host without a data folder
    /// keeps no logs: then nothing is recorded.
    explicit FileLogRecorder(std::string_view name);

    /// Each line and GetContent take the recorder's lock, which costs nothing beside the flush of each line. So every
    /// recorder supports several threads, and none can be told not to: without the lock, a line written while the file
    /// is read would overwrite earlier ones.
    static bool SupportMTR() { return true; }
    static void SetSupportMTR(bool on);

    void Log(std::string_view message) { Write("INFO", message); }
    void LogWarn(std::string_view message) { Write("WARN", message); }
    void LogError(std::string_view message) { Write("ERROR", message); }

    std::string GetContent() const;
    const std::string& LogFilePath() const { return path_; }

private:
    void Write(std::string_view tag, std::string_view message);
    void DropLineFrom(long start);

    std::string path_;
    mutable std::mutex mutex_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace Framework
