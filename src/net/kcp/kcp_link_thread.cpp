/*
 * Runs a link's cycles on a thread of their own until a stop is requested or an exception ends
 * them, then detaches the link and reports the end.
 */
#include "net/kcp/kcp_link_thread.h"

#include "net/kcp/kcp_on_udp.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

namespace {

constexpr std::chrono::milliseconds kCycleTime(10);

}  // namespace

void KcpLinkThread::Start(std::function<void()> cycle, std::function<void()> ended) {
    thread_ = std::thread([this, cycle = std::move(cycle), ended = std::move(ended)] {
        Engine::Guard([&] { RunCycles(cycle); });
        link_.RemoveListener();
        ended();
    });
}

void KcpLinkThread::RunCycles(const std::function<void()>& cycle) {
    try {
        while (!stopRequested_) {
            const auto start = std::chrono::steady_clock::now();
            cycle();
            // The deadline counts from the cycle's start: a cycle of 4 ms leaves up to 6 ms to
            // wait, one of 12 ms none.
            if (!stopRequested_) link_.WaitForWork(start + kCycleTime);
        }
    } catch (const std::exception& error) {
        listener_.OnException(error);
    }
}

void KcpLinkThread::RequestStop() {
    stopRequested_ = true;
    link_.Wake();
}

void KcpLinkThread::Stop() {
    RequestStop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace Framework
