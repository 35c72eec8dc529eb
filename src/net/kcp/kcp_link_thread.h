#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace Framework {

class IKcpListener;
class KcpOnUdp;

/// Runs the cycles of a link: every 10 ms, and at once when a datagram or a message is waiting.
/// Declare it last in its owner, so that it is joined before anything it uses is destroyed.
class KcpLinkThread {
public:
    /// An error that escapes a cycle goes to `listener` and ends the thread.
    KcpLinkThread(KcpOnUdp& link, IKcpListener& listener) : link_(link), listener_(listener) {}
    ~KcpLinkThread() { Stop(); }

    /// `ended` is the thread's last act, after the link has left its UDP handle.
    void Start(std::function<void()> cycle, std::function<void()> ended);
    /// Any thread; does not wait.
    void RequestStop();
    /// Main thread; waits for the thread to end.
    void Stop();

private:
    void RunCycles(const std::function<void()>& cycle);

    KcpOnUdp& link_;
    IKcpListener& listener_;
    std::atomic<bool> stopRequested_ = false;
    std::thread thread_;
};

}  // namespace Framework
