#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Framework {

class FileLogRecorder;

struct LogSwitches {
    std::atomic<bool> enableLog = true;  ///< Test it before building a costly text.
    std::atomic<bool> enableWarnLog = true;
    std::atomic<bool> enableErrorLog = true;
    std::atomic<bool> enableWriteToFile = true;
    std::atomic<bool> isDebugBuild = false;
};

/// A form with one text field, to be posted. Nobody waits for the answer.
struct LogUpload {
    std::string url;
    std::string field;
    std::string content;
    float timeoutSeconds;
};

/// The client's logger: the engine's console and four files. Any thread may use it, also before `Init`.
///
/// A line that cannot be written raises an error on the main thread. On a worker, while another error is being handled,
/// or when the disk is full, it is dropped.
class CLogger {
public:
    /// Turns ordinary and warning logs off in a release build, and starts copying engine errors to the general file.
    static void Init();
    static LogSwitches& Switches();

    /// `color`, such as "#00ff00", tints the console line only.
    static void Log(std::string_view message, std::string_view color = {});
    /// Like `Log`, whatever `enableLog` says.
    static void ForceLog(std::string_view message, std::string_view color = {});
    /// Like `ForceLog`, but a line that the file cannot take for any reason is dropped.
    static void TryForceLog(std::string_view message, std::string_view color = {});
    static void LogWarn(std::string_view message);
    /// Reaches the general file only from the main thread.
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);
    /// A line in the resource file.
    static void LogResource(std::string_view message);
    /// A line in the time file, with the milliseconds since `Init`.
    static void LogTimeStamp(std::string_view key);

    /// Each is made, which empties its file, on first use.
    /// A recorder of the scripts' own, which may take no name of the logger's files. While one of the name is in use,
    /// it is the one given, so that its file is neither emptied nor written in two places.
    static std::shared_ptr<FileLogRecorder> OpenScriptLog(std::string_view name);
    static std::shared_ptr<FileLogRecorder> GeneralRecorder();
    static std::shared_ptr<FileLogRecorder> ResRecorder();
    static std::shared_ptr<FileLogRecorder> TimeRecorder();
    static std::shared_ptr<FileLogRecorder> HotUpdateRecorder();

    /// How uploads travel. The logger lies below the HTTP helpers, so the application supplies this.
    static void SetUploader(std::function<void(const LogUpload&)> uploader);
    static void SetWebLogUrl(std::string url);
    static void SendGeneralLogToWeb();
    static void SendTimeLogToWeb();
    static void SendResourceLogToWeb();
    static void SendHotUpdateLogToWeb();
};

}  // namespace Framework
