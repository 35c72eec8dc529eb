#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/diagnostics/debug.h"

namespace Engine {

/// Plays touches, keys and host notices at given frames of its own (docs/input-replay.md). Its frames follow the
/// client's, but stand still at a wait until the client logs the line that the wait names: what takes real time, a
/// download or a login, then takes no frames of the replay.
class InputReplay {
public:
    using Schedule = std::multimap<int, std::function<void()>>;

    struct Wait {
        int frame;
        std::string text;  ///< A part of the line awaited.
        bool seen = false;
    };
    using Waits = std::deque<Wait>;

    static InputReplay& Get();

    InputReplay() = default;
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;
    /// Stops listening to the log, which outlives a replay made apart from the client's own, as for a fuzz run.
    ~InputReplay();

    /// Adds the events of a replay file. A bad line raises an error with `fileName` and its number, and adds nothing.
    void Load(std::string_view text, std::string_view fileName);

    /// The frame loop's step, before Input::BeginFrame: plays the replay's next frame, unless a wait holds it.
    void Play();

private:
    bool IsHeld();
    void WarnOfALongWait(std::string_view text);
    /// Only the first wait that has not yet seen its line is looking for it.
    void OnLog(const std::string& message, const std::string& stack, LogKind kind);

    Schedule schedule_;
    Waits waits_;  ///< In the order of their frames.
    int frame_ = 0;
    bool isListening_ = false;
    /// When the wait that holds the replay began to, in real time; and whether that wait has been told of.
    double heldSince_ = -1;
    bool heldTooLong_ = false;
    bool isWarning_ = false;
};

}  // namespace Engine
