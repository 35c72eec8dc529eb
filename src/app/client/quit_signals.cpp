#include "app/client/quit_signals.h"

#include <atomic>
#include <chrono>
#include <csignal>

namespace Nimcorax {

namespace {

using Clock = std::chrono::steady_clock;

// Supervisors often signal a process and then its group, so two signals in quick succession count as one.
constexpr std::chrono::seconds kPatience{1};
constexpr Clock::time_point kNever = Clock::time_point::max();

// A signal handler can reach nothing but a global.
std::atomic<Clock::time_point> firstSignalTime = kNever;

void OnQuitSignal(int signal) {
    const Clock::time_point now = Clock::now();
    Clock::time_point first = kNever;
    if (firstSignalTime.compare_exchange_strong(first, now) || now - first < kPatience) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HandleWith(void (*handler)(int)) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, handler);
}

}  // namespace

QuitSignals::QuitSignals() {
    firstSignalTime = kNever;
    HandleWith(OnQuitSignal);
    // A reader of our output that goes away must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
}

QuitSignals::~QuitSignals() {
    HandleWith(SIG_DFL);
}

bool QuitSignals::Received() const {
    return firstSignalTime.load() != kNever;
}

}  // namespace Nimcorax
