/*
 * Groups errors by catching site, message shape and stack. Admit lets the first of a group through
 * for its caller to write and counts the later ones. Tick turns counts into log lines and drops
 * quiet groups, and Shutdown flushes what is left. Counts go out through Debug::Write, whose
 * listeners can raise errors that re-enter Admit.
 */
#include "platform/diagnostics/repeated_errors.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "platform/diagnostics/debug.h"
#include "platform/runtime/time.h"

namespace Engine {

namespace {

constexpr double kCountInterval = 1;

/// The text with each number, decimal or hexadecimal, as "#": an error that carries a frame count, an index or a
/// table's address is still the same error.
std::string ShapeOf(std::string_view message) {
    std::string shape;
    shape.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        if (!std::isdigit(static_cast<unsigned char>(message[i]))) {
            shape += message[i++];
            continue;
        }
        // Without skipping the prefix, "0x1f" would become "#x#f" instead of "#".
        const bool isHex = message.substr(i, 2) == "0x";
        i += isHex ? 2 : 0;
        while (i < message.size() && (isHex ? std::isxdigit(static_cast<unsigned char>(message[i]))
                                            : std::isdigit(static_cast<unsigned char>(message[i]))))
            ++i;
        shape += '#';
    }
    return shape;
}

}  // namespace

bool RepeatedErrors::Admit(const void* site, const std::string& message, const std::string& stack) {
    if (closed_) return true;
    const double now = Time::PreciseRealTime();
    const auto [entry, isNew] = errors_.try_emplace({site, ShapeOf(message), stack});
    Repeats& repeats = entry->second;
    repeats.lastSeen = now;
    const std::string firstLine = message.substr(0, message.find('\n'));
    if (isNew) {
        repeats.message = firstLine;
        repeats.lastWritten = now;
        return true;
    }
    ++repeats.count;
    // Once one repeat differed, later ones replace it even if they equal the first: after "index
    // 1", "index 2", "index 1", this holds "index 1".
    if (firstLine != repeats.message || !repeats.last.empty()) repeats.last = firstLine;
    return false;
}

void RepeatedErrors::Tick() {
    const double now = Time::PreciseRealTime();
    for (auto entry = errors_.begin(); entry != errors_.end();) {
        Repeats& repeats = entry->second;
        // Taken before WriteCount zeroes the count, so a group just written stays until a later
        // Tick.
        const bool stopped = repeats.count == 0 && now - repeats.lastSeen >= kCountInterval;
        if (repeats.count > 0 && now - repeats.lastWritten >= kCountInterval) WriteCount(repeats, now);
        entry = stopped ? errors_.erase(entry) : std::next(entry);
    }
}

void RepeatedErrors::Shutdown() {
    // Set before the writes, so an error that a listener raises meanwhile is admitted without
    // touching the map.
    closed_ = true;
    for (auto& [key, repeats] : std::exchange(errors_, {})) {
        if (repeats.count > 0) WriteCount(repeats, Time::PreciseRealTime());
    }
}

void RepeatedErrors::WriteCount(Repeats& repeats, double now) {
    const std::string last = std::exchange(repeats.last, {});
    const std::string differed = last.empty() ? "" : "\nwith other numbers; the last: " + last;
    // The count is zeroed before Write runs, so a repeat that a listener causes during it counts
    // towards the next line.
    Debug::Write(LogKind::Error, fmt::format("Repeated {} more times: {}{}", std::exchange(repeats.count, 0),
                                             repeats.message, differed));
    repeats.lastWritten = now;
}

}  // namespace Engine
