#pragma once

#include <deque>
#include <string>

#include "platform/diagnostics/debug.h"
#include "platform/object/shared.h"

namespace Engine {

struct CrashReport {
    std::string name;
    std::string message;
    std::string stack;

    bool operator==(const CrashReport&) const = default;
};

/// Stands where a crash-report service would: it keeps the latest reports in memory and sends nothing.
/// The client's reporter is `Local<CrashReporter>()`. Main thread only.
class CrashReporter : public Shared {
public:
    /// From here on, every uncaught error is reported.
    void EnableExceptionHandler();
    bool IsInitialized() const { return initialized_; }

    void Report(CrashReport report, bool quitProgram = false);
    const std::deque<CrashReport>& Reports() const { return reports_; }

private:
    void OnLog(const std::string& message, const std::string& stack, LogKind kind);

    bool initialized_ = false;
    std::deque<CrashReport> reports_;
};

}  // namespace Engine
