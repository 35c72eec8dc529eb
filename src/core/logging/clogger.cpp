/*
 * Writes log lines to the console and to named files, and hands a file's content to an uploader on
 * request. Plain and warning lines go to both places directly, while an error goes only to the
 * engine's log and returns through a hook that writes it to the general file. That hook is
 * installed by Init, which must run before errors can reach the file. Recorders are opened on
 * first use; one mutex guards them and the upload settings, while the switches are atomics outside
 * it.
 */
#include "core/logging/clogger.h"

#include <chrono>
#include <map>
#include <optional>

#include "core/logging/file_log_recorder.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/files/file_error.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"
#include "platform/script/script_state.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Framework {

namespace {

constexpr std::string_view kGeneralLog = "nimcorax", kResourceLog = "resource", kTimeLog = "time",
                           kHotUpdateLog = "hotupdate";

using Clock = std::chrono::steady_clock;
using RecorderGetter = std::shared_ptr<FileLogRecorder> (*)();
using LineWriter = void (FileLogRecorder::*)(std::string_view);

constexpr float kUploadTimeoutSeconds = 10;

// Shared, so that the engine's hooks fall silent when it goes instead of opening the general file anew.
struct LoggerState : Engine::Shared {
    void OnEngineLog(const std::string& message, const std::string& stack, Engine::LogKind kind);
    void OnUncaughtError(const std::exception& error);

    LogSwitches switches;

    std::mutex mutex;  ///< Guards all that follows.
    std::shared_ptr<FileLogRecorder> general, resource, time, hotUpdate;
    // Weak pointers, so a script's recorder lives only as long as someone outside the logger holds
    // it.
    std::map<std::string, std::weak_ptr<FileLogRecorder>, std::less<>> scriptLogs;
    std::optional<Clock::time_point> initTime;
    std::string webLogUrl;
    std::function<void(const LogUpload&)> uploader;
};

LoggerState& State() {
    return Engine::Local<LoggerState>();
}

// Returns a copy made under the lock, so the caller can go on using it after the lock is released.
template <class T>
T Read(T LoggerState::*field) {
    const std::lock_guard lock(State().mutex);
    return State().*field;
}

// The type_identity_t keeps the value out of type deduction, so T comes from the field alone and a
// plain time point can be stored in the optional initTime.
template <class T>
void Store(T LoggerState::*field, std::type_identity_t<T> value) {
    const std::lock_guard lock(State().mutex);
    State().*field = std::move(value);
}

// Creating the recorder under the lock keeps two threads from opening the same file twice. If the
// constructor throws, the pointer stays null and the next call tries again.
std::shared_ptr<FileLogRecorder> OpenOnce(std::shared_ptr<FileLogRecorder>& recorder, std::string_view name) {
    const std::lock_guard lock(State().mutex);
    if (!recorder) recorder = std::make_shared<FileLogRecorder>(name);
    return recorder;
}

// Off the main thread there may be nobody to catch a logging error. Inside a catch block it would
// displace the error being handled, and one that escapes a destructor during unwinding ends the
// program.
bool CallerCanTakeAnError() {
    return Engine::IsMainThread() && !std::current_exception() && std::uncaught_exceptions() == 0;
}

// The default for raise is worked out at the call, before the body runs. Asked inside the catch
// below, CallerCanTakeAnError would find the write error itself in flight and always say no.
// Fetching the recorder belongs to the try as well, so a failure to open the file is treated like
// a failure to write.
void WriteLine(RecorderGetter recorder, LineWriter write, std::string_view message,
               bool raise = CallerCanTakeAnError()) {
    try {
        ((*recorder()).*write)(message);
    } catch (const Engine::Error& error) {
        // A full disk is no fault of the caller's, who could do nothing about it: the game goes on without the line.
        if (raise && !Engine::IsDiskFull(error)) throw;
    }
}

void WriteGeneralLine(LineWriter write, std::string_view message, bool raise = CallerCanTakeAnError()) {
    if (CLogger::Switches().enableWriteToFile) WriteLine(CLogger::GeneralRecorder, write, message, raise);
}

void WriteToConsole(std::string_view message, std::string_view color) {
    if (Engine::Strings::IsBlank(color)) return Engine::Debug::Log(message);
    Engine::Debug::Log(fmt::format("<color={}>{}</color>", color, message));
}

void LoggerState::OnEngineLog(const std::string& message, const std::string& stack, Engine::LogKind kind) {
    // Log and LogWarn write their own lines to the file, so accepting those kinds here would
    // record them twice.
    if (kind != Engine::LogKind::Error && kind != Engine::LogKind::Exception) return;
    // Passes false, so that a failed write does not raise a second error while the first is being
    // reported.
    WriteGeneralLine(&FileLogRecorder::LogError, message + "\n" + stack, false);
}

void LoggerState::OnUncaughtError(const std::exception& error) {
    // The typeid test matches Engine::Error exactly: an error of a derived class, such as
    // EventCenter's ListenerException, is not written here.
    if (switches.enableErrorLog && typeid(error) == typeid(Engine::Error)) {
        OnEngineLog(error.what(), Engine::StackOf(error), Engine::LogKind::Exception);
    }
}

void Upload(std::string field, RecorderGetter recorder) {
    // Both settings are copied out and the lock released before recorder() runs, because it takes
    // the same mutex, which a thread must not lock twice.
    const std::string url = Read(&LoggerState::webLogUrl);
    const auto uploader = Read(&LoggerState::uploader);
    if (url.empty() || !uploader) return;
    uploader({url, std::move(field), recorder()->GetContent(), kUploadTimeoutSeconds});
}

}  // namespace

void CLogger::Init() {
    using Engine::Numbers::ToText;
    const Engine::HostSettings& host = Engine::Host();
    // The start time doubles as the mark that Init has run. A repeated call logs its line and
    // leaves, so it neither restarts the clock nor adds the listener again.
    const bool isInit = Read(&LoggerState::initTime).has_value();
    TryForceLog(fmt::format("CLogger Init: isInit={}, isDebugBuild={}, isEditor={}", ToText(isInit),
                            ToText(host.debugBuild), ToText(host.IsEditor())),
                "#ffffff");
    if (isInit) return;

    LogSwitches& switches = Switches();
    switches.isDebugBuild = host.debugBuild || host.IsEditor();
    // A release build switches plain and warning logs off here, but leaves error logs and file
    // writing as they were. Scripts can turn them on again later.
    if (!switches.isDebugBuild) switches.enableLog = switches.enableWarnLog = false;
    Store(&LoggerState::initTime, Clock::now());

    auto& listeners = Engine::Local<Engine::LogListeners>();
    listeners.messageLogged.Add({&State(), &LoggerState::OnEngineLog});
    // Assigned, so it replaces an earlier handler, whereas messageLogged keeps its other
    // listeners.
    listeners.uncaughtError = {&State(), &LoggerState::OnUncaughtError};
}

LogSwitches& CLogger::Switches() {
    return State().switches;
}

void CLogger::Log(std::string_view message, std::string_view color) {
    if (Switches().enableLog) ForceLog(message, color);
}

void CLogger::ForceLog(std::string_view message, std::string_view color) {
    // The console comes first, so the message still shows there if the file write throws.
    WriteToConsole(message, color);
    WriteGeneralLine(&FileLogRecorder::Log, message);
}

void CLogger::TryForceLog(std::string_view message, std::string_view color) {
    WriteToConsole(message, color);
    WriteGeneralLine(&FileLogRecorder::Log, message, false);
}

void CLogger::LogWarn(std::string_view message) {
    if (!Switches().enableWarnLog) return;
    Engine::Debug::LogWarning(message);
    WriteGeneralLine(&FileLogRecorder::LogWarn, message);
}

// The engine's stack of an error log is that of the script that asked for it, if one did.
void CLogger::LogError(std::string_view message) {
    if (Switches().enableErrorLog)
        Engine::Debug::Write(Engine::LogKind::Error, message, Engine::ScriptState::CallerStack());
}

void CLogger::LogException(const std::exception& error) {
    LogError(fmt::format("{}\n{}", error.what(), Engine::StackOf(error)));
}

void CLogger::LogResource(std::string_view message) {
    // Asks enableLog but not enableWriteToFile, which governs the general file alone; LogTimeStamp
    // does the same.
    if (Switches().enableLog) WriteLine(ResRecorder, &FileLogRecorder::Log, message);
}

void CLogger::LogTimeStamp(std::string_view key) {
    if (!Switches().enableLog) return;
    const auto initTime = Read(&LoggerState::initTime);
    // Whole milliseconds since Init, cut down rather than rounded, so 1.9 ms gives 1. Before Init
    // the value is 0.
    const auto elapsedMs = initTime ? (Clock::now() - *initTime) / std::chrono::milliseconds(1) : 0;
    WriteLine(TimeRecorder, &FileLogRecorder::Log, fmt::format("{}[elapsedMs={}]", key, elapsedMs));
}

std::shared_ptr<FileLogRecorder> CLogger::OpenScriptLog(std::string_view name) {
    // The logger's own recorders are not listed in scriptLogs, so the search below would not
    // notice a clash with them.
    for (const std::string_view own : {kGeneralLog, kResourceLog, kTimeLog, kHotUpdateLog}) {
        if (name == own) throw Engine::Error("\"{}\" is the name of one of the logger's own files", name);
    }
    // Two recorders of one file would each write at their own place in it, over each other's lines.
    const std::lock_guard lock(State().mutex);
    // Drops names whose recorder is gone. Left in place, such an entry would be found below and
    // yield a null pointer instead of a new recorder.
    std::erase_if(State().scriptLogs, [](const auto& entry) { return entry.second.expired(); });
    if (const auto open = State().scriptLogs.find(name); open != State().scriptLogs.end()) return open->second.lock();
    auto recorder = std::make_shared<FileLogRecorder>(name);
    State().scriptLogs.emplace(name, recorder);
    return recorder;
}

std::shared_ptr<FileLogRecorder> CLogger::GeneralRecorder() {
    return OpenOnce(State().general, kGeneralLog);
}

std::shared_ptr<FileLogRecorder> CLogger::ResRecorder() {
    return OpenOnce(State().resource, kResourceLog);
}

std::shared_ptr<FileLogRecorder> CLogger::TimeRecorder() {
    return OpenOnce(State().time, kTimeLog);
}

std::shared_ptr<FileLogRecorder> CLogger::HotUpdateRecorder() {
    return OpenOnce(State().hotUpdate, kHotUpdateLog);
}

void CLogger::SetUploader(std::function<void(const LogUpload&)> uploader) {
    // An empty function turns uploads off, since Upload then returns before it touches a recorder.
    Store(&LoggerState::uploader, std::move(uploader));
}

void CLogger::SetWebLogUrl(std::string url) {
    Store(&LoggerState::webLogUrl, std::move(url));
}

void CLogger::SendGeneralLogToWeb() {
    // Does not ask enableLog, so the general log can still be sent from a release build where Init
    // has switched that off; the other three uploads then do nothing.
    Upload("log", GeneralRecorder);
}

void CLogger::SendTimeLogToWeb() {
    if (Switches().enableLog) Upload("time", TimeRecorder);
}

void CLogger::SendResourceLogToWeb() {
    if (Switches().enableLog) Upload("resource", ResRecorder);
}

void CLogger::SendHotUpdateLogToWeb() {
    if (Switches().enableLog) Upload("hotupdate", HotUpdateRecorder);
}

}  // namespace Framework
