/*
 * Offers the logger and its file recorders to scripts. Script values become text here, before the
 * logger sees them, and an absent colour or web address becomes an empty string. The switches are
 * exposed as properties over the same atomics that the C++ side reads, so a change made by a
 * script takes effect there too.
 */
#include "core/logging/bindings.h"

#include "core/logging/clogger.h"
#include "core/logging/file_log_recorder.h"
#include "platform/binding/registry.h"

namespace Bindings {

using namespace Engine;
using namespace Framework;

namespace {

// Raises for nil instead of logging it as text. Log reaches this check only while enableLog is on,
// so there a nil message goes unnoticed when logging is off.
void ForceLog(const Value& message, const std::optional<std::string>& color) {
    if (message.IsNil()) throw Error("the message is nil");
    CLogger::ForceLog(message.ToText(), color.value_or(""));
}

void Log(const Value& message, const std::optional<std::string>& color) {
    // Testing the switch before the conversion spares a disabled log the cost of building its
    // text.
    if (CLogger::Switches().enableLog) ForceLog(message, color);
}

// Makes a step for the class builder that adds one static property for the flag the member pointer
// selects. The flag is looked up at each access, not when the property is registered. The name is
// only a view, so its text must outlive the step, as the string literals below do.
auto Switch(std::string_view name, std::atomic<bool> LogSwitches::*flag) {
    return [name, flag](ClassBuilder<CLogger>& logger) {
        logger.StaticProperty(
            name, [flag] { return (CLogger::Switches().*flag).load(); },
            [flag](bool on) { CLogger::Switches().*flag = on; });
    };
}

}  // namespace

void Logging(Registry& registry) {
    // New goes through OpenScriptLog, so asking for a name that is still open gives the existing
    // recorder. The supportMTR property is reached through an instance but calls static functions,
    // so it is not a setting of one recorder.
    registry.Class<FileLogRecorder>("Framework.FileLogRecorder")
        .Static("New", &CLogger::OpenScriptLog)
        .Property(
            "supportMTR", [](const FileLogRecorder&) { return FileLogRecorder::SupportMTR(); },
            [](FileLogRecorder&, bool on) { FileLogRecorder::SetSupportMTR(on); }, kScripts)
        .Method("Log", [](FileLogRecorder& self, const Value& message) { self.Log(message.ToText()); })
        .Method("LogWarn", [](FileLogRecorder& self, const Value& message) { self.LogWarn(message.ToText()); })
        .Method("LogError", [](FileLogRecorder& self, const Value& message) { self.LogError(message.ToText()); })
        .Method("GetContent", &FileLogRecorder::GetContent)
        .ReadOnly("LogFilePath", &FileLogRecorder::LogFilePath);

    // Reading a recorder property creates that recorder if it does not exist yet. LogException
    // wraps the text of the script's value in an Error, because the logger takes an exception
    // object. A nil web address turns uploads off.
    registry.Class<CLogger>("Framework.CLogger")
        .Constructor<>()
        .With(Switch("enableLog", &LogSwitches::enableLog))
        .With(Switch("enableWarnLog", &LogSwitches::enableWarnLog))
        .With(Switch("enableErrorLog", &LogSwitches::enableErrorLog))
        .With(Switch("enableWriteToFile", &LogSwitches::enableWriteToFile))
        .With(Switch("isDebugBuild", &LogSwitches::isDebugBuild))
        .StaticProperty("generalRecorder", &CLogger::GeneralRecorder)
        .StaticProperty("resRecorder", &CLogger::ResRecorder)
        .StaticProperty("timeRecorder", &CLogger::TimeRecorder)
        .StaticProperty("hotUpdateRecorder", &CLogger::HotUpdateRecorder)
        .Static("Init", &CLogger::Init)
        .Static("Log", &Log)
        .Static("ForceLog", &ForceLog)
        .Static("LogWarn", [](const Value& message) { CLogger::LogWarn(message.ToText()); })
        .Static("LogError", [](const Value& message) { CLogger::LogError(message.ToText()); })
        .Static("LogException", [](const Value& error) { CLogger::LogException(Error(error.ToText())); })
        .Static("LogResource", [](const Value& message) { CLogger::LogResource(message.ToText()); })
        .Static("LogTimeStamp", &CLogger::LogTimeStamp)
        .Static("SetWebLogUrl", [](std::optional<std::string> url) { CLogger::SetWebLogUrl(url.value_or("")); })
        .Static("SendGeneralLogToWeb", &CLogger::SendGeneralLogToWeb)
        .Static("SendTimeLogToWeb", &CLogger::SendTimeLogToWeb)
        .Static("SendResourceLogToWeb", &CLogger::SendResourceLogToWeb)
        .Static("SendHotUpdateLogToWeb", &CLogger::SendHotUpdateLogToWeb);
}

}  // namespace Bindings
