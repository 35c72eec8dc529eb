#pragma once

#include <string>

namespace Framework {

class CrashReportBridge {
public:
    static void EnableExceptionHandler();
    static void ReportLuaErrorInfo(std::string name, std::string message, std::string stackTrace, bool quitProgram);
    /// Reports the text's first line as the message and the rest as the stack, once the handler is enabled.
    static void ReportLuaError(const std::string& luaStacktrace);
};

}  // namespace Framework
