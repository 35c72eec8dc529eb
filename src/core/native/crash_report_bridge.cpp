/*
 * Hands script errors to the crash reporter, splitting a combined trace text into message and
 * stack.
 */
#include "core/native/crash_report_bridge.h"

#include "platform/reporting/crash_reporter.h"
#include "platform/runtime/local.h"

namespace Framework {

using namespace Engine;

void CrashReportBridge::EnableExceptionHandler() {
    Local<CrashReporter>().EnableExceptionHandler();
}

void CrashReportBridge::ReportLuaErrorInfo(std::string name, std::string message, std::string stackTrace,
                                           bool quitProgram) {
    Local<CrashReporter>().Report({std::move(name), std::move(message), std::move(stackTrace)}, quitProgram);
}

void CrashReportBridge::ReportLuaError(const std::string& luaStacktrace) {
    if (!Local<CrashReporter>().IsInitialized()) return;
    const size_t lineEnd = luaStacktrace.find('\n');
    // "boom\nat f" gives the message "boom" and the stack "at f". With no newline, or one at the
    // very start, the message is empty and the whole text becomes the stack, so nothing is lost.
    const bool hasMessage = lineEnd != std::string::npos && lineEnd > 0;
    const bool hasStack = hasMessage && lineEnd + 1 < luaStacktrace.size();
    ReportLuaErrorInfo("LuaError", luaStacktrace.substr(0, hasMessage ? lineEnd : 0),
                       luaStacktrace.substr(hasStack ? lineEnd + 1 : 0), false);
}

}  // namespace Framework
