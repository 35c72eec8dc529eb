#pragma once

#include <map>
#include <string>
#include <tuple>

namespace Engine {

/// Keeps an error that comes back again and again, from one place with one text (its numbers aside), from filling the
/// log: the first is written in full, and the repeats as one line with their count, at most once a second of real
/// time and once more after they stop or when the client shuts down. A count of repeats whose numbers differed from
/// the first's says so, and gives the last of them. Main thread only; reached through Local<RepeatedErrors>().
class RepeatedErrors {
public:
    /// Whether this error is to be written. If not, it is a repeat, and counted. `site` tells apart the places that
    /// catch errors; the stack tells apart the scripts that raised them.
    bool Admit(const void* site, const std::string& message, const std::string& stack);
    /// Once a frame: writes the counts that are due, and forgets the errors that have stopped.
    void Tick();
    /// Writes the counts that are left; from now on every error is written.
    void Shutdown();

private:
    struct Repeats {
        std::string message;
        std::string last;  ///< Of the repeats since the last count, where one differed from `message`; else empty.
        double lastWritten = 0, lastSeen = 0;
        int count = 0;
    };

    static void WriteCount(Repeats& repeats, double now);

    std::map<std::tuple<const void*, std::string, std::string>, Repeats> errors_;
    bool closed_ = false;
};

}  // namespace Engine
