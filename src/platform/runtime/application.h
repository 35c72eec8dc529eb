#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/binding/callback.h"
#include "platform/runtime/host.h"

namespace Engine {

/// The running application as the host system sees it. Main thread only, but for Quit and Post.
class Application {
public:
    static Application& Get();

    /// Ends the client after the current frame. The first code given is the exit status.
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const;

    /// Hands a notice of the host to the main thread, which runs it, guarded, at the start of the next frame.
    void Post(std::function<void()> notice);
    void RunPosted();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyLowMemory();
    void NotifyQuit();

    CallbackList<> lowMemory;
    int targetFrameRate = 60;  ///< 0 or less: the default.
    bool keepAwake = false;

private:
    mutable std::mutex mutex_;
    std::optional<int> exitCode_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace Engine
