/*
 * Keeps the latest crash reports in memory and, once its handler is enabled, adds one for each
 * exception that is logged.
 */
#include "platform/reporting/crash_reporter.h"

#include "platform/diagnostics/log_listeners.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"

namespace Engine {

void CrashReporter::EnableExceptionHandler() {
    // A second call must not add a second listener, which would report each exception twice.
    if (std::exchange(initialized_, true)) return;
    Local<LogListeners>().messageLogged.Add({this, &CrashReporter::OnLog});
}

void CrashReporter::Report(CrashReport report, bool quitProgram) {
    constexpr size_t kReportsKept = 100;
    reports_.push_back(std::move(report));
    if (reports_.size() > kReportsKept) reports_.pop_front();
    // An exit code given earlier stays in force.
    if (quitProgram) Application::Get().Quit(1);
}

void CrashReporter::OnLog(const std::string& message, const std::string& stack, LogKind kind) {
    if (kind == LogKind::Exception) Report({"Exception", message, stack});
}

}  // namespace Engine
