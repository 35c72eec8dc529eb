/*
 * Plays a script of timed commands, one frame for each call of Play. Load hands each line to a
 * LineReader, which turns it into functions stored by frame, or into a wait. Play asks IsHeld
 * whether a wait is due, then steps one frame and runs the events that have come due. OnLog only
 * marks a wait as seen; the next call of Play removes it and goes on.
 */
#include "platform/input/input_replay.h"

#include <algorithm>

#include "platform/diagnostics/log_listeners.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/java/java_bridge.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Engine {
namespace {

constexpr int kLastFrame = 1'000'000'000;
constexpr int kLongestGesture = 100'000;
/// A gesture is an event for each of its frames, so a short file could otherwise ask for gigabytes of them.
constexpr size_t kMostEvents = 1'000'000;
/// A wait that holds the replay longer is likely to wait for a line that never comes: a warning names it.
constexpr double kLongWaitSeconds = 30;

/// Reads one line, word by word, and schedules its events.
class LineReader {
public:
    /// Adds no more than `mostEvents` to `schedule`.
    LineReader(std::string_view line, InputReplay::Schedule& schedule, InputReplay::Waits& waits, size_t mostEvents)
        : rest_(line), schedule_(schedule), waits_(waits), mostEvents_(mostEvents) {}

    /// Returns the frame of the line's last event, from which a "+N" on the next line counts.
    int Read(int previousFrame) {
        const bool relative = rest_.starts_with('+');
        if (relative) rest_.remove_prefix(1);
        // The sum cannot overflow: a line starts no later than kLastFrame and a gesture adds at
        // most 100,001 frames, so adding another billion stays below the largest 32-bit int.
        frame_ = (relative ? previousFrame : 0) + Integer("a frame number", 0, kLastFrame);
        if (frame_ > kLastFrame) throw Error("frame {} is too late", frame_);

        const std::string_view command = Word();
        // Each reader returns false before it takes any word, so the next one finds the line
        // untouched.
        if (!ReadTouch(command) && !ReadKeys(command) && !ReadDevices(command) && !ReadNotice(command)) {
            throw Error("unknown command '{}'", command);
        }
        if (!AtEnd()) throw Error("'{}' is left over", rest_);
        return frame_;
    }

private:
    bool ReadTouch(std::string_view command) {
        static constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {{"down", TouchPhase::Began},
                                                                              {"move", TouchPhase::Moved},
                                                                              {"up", TouchPhase::Ended},
                                                                              {"cancel", TouchPhase::Cancelled}};
        for (const auto& [name, phase] : kPhases) {
            if (command != name) continue;
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed, and the position comes before the finger.
            const Vector2 position = Point();
            AddTouch(Finger(), phase, position);
            return true;
        }
        if (command != "tap" && command != "hold" && command != "drag") return false;

        const Vector2 from = Point();
        const Vector2 to = command == "drag" ? Point() : from;
        // A tap has no moves: it begins in its frame and ends in the next. A hold is a drag that
        // stays in place.
        const int frames = command == "tap" ? 0 : Integer("a number of frames", 1, kLongestGesture);
        AddGesture(Finger(), from, to, frames);
        return true;
    }

    bool ReadKeys(std::string_view command) {
        // The text is copied into the event, as the line is gone when it plays. It runs to the end
        // of the line, so a "#" in it is text and not a comment.
        if (command == "text") return Add([text = Rest()] { Input::Get().PushText(text); });
        if (command != "key" && command != "keydown" && command != "keyup") return false;

        const KeyCode key = Key();
        Add([key, down = command != "keyup"] { Input::Get().PushKey(key, down); });
        if (command != "key") return true;
        // The key is released one frame after it went down, and a "+N" on the next line counts
        // from the release.
        ++frame_;
        return Add([key] { Input::Get().PushKey(key, false); });
    }

    bool ReadDevices(std::string_view command) {
        // The words are parsed as the capture is made, so a bad number fails in Load and not in
        // the middle of the replay.
        if (command == "mouse") return Add([position = Point()] { Input::Get().PushMouseMove(position); });
        if (command == "scroll") return Add([notches = Number()] { Input::Get().PushScroll(notches); });
        if (command == "acceleration") return Add([value = Triple()] { Input::Get().PushAcceleration(value); });
        if (command == "gyroscope") return Add([rate = Triple()] { Input::Get().PushRotationRate(rate); });
        if (command != "mousedown" && command != "mouseup") return false;
        const int button = Integer("a mouse button", 0, kMouseButtonCount - 1);
        return Add([button, down = command == "mousedown"] { Input::Get().PushMouseButton(button, down); });
    }

    bool ReadNotice(std::string_view command) {
        if (command == "pause") return Add([] { Application::Get().NotifyPause(true); });
        if (command == "resume") return Add([] { Application::Get().NotifyPause(false); });
        if (command == "focus") return Add([] { Application::Get().NotifyFocus(true); });
        if (command == "blur") return Add([] { Application::Get().NotifyFocus(false); });
        if (command == "lowmemory") return Add([] { Application::Get().NotifyLowMemory(); });
        if (command == "java") return Add([text = Rest()] { JavaBridge::PostToGame(text); });
        if (command == "quit") return Add([] { Application::Get().Quit(); });
        if (command != "wait") return false;
        // An empty text is found in every message, so such a wait would end at the first line
        // logged.
        if (rest_.empty()) throw Error("expected a line of the log to wait for");
        // A wait is not an event and does not move the frame, so a following "+N" counts from the
        // wait's own frame.
        waits_.push_back({frame_, Rest()});
        return true;
    }

    void AddGesture(int finger, Vector2 from, Vector2 to, int frames) {
        AddTouch(finger, TouchPhase::Began, from);
        // A drag from x = 0 to x = 30 in 3 frames, begun in frame 10, moves to 10, 20 and 30 in
        // frames 11 to 13 and ends in frame 14.
        for (int i = 1; i <= frames; ++i) {
            ++frame_;
            AddTouch(finger, TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        ++frame_;
        AddTouch(finger, TouchPhase::Ended, to);
    }

    void AddTouch(int finger, TouchPhase phase, Vector2 position) {
        Add([=] { Input::Get().PushTouch(finger, phase, position); });
    }

    bool Add(std::function<void()> event) {
        // `mostEvents_` is what earlier loads left over, while the message names the whole limit.
        if (schedule_.size() >= mostEvents_) throw Error("the replay has more than {} events", kMostEvents);
        // A multimap puts a new element after those with an equal key, so the events of one frame
        // play in the order of their lines.
        schedule_.emplace(frame_, std::move(event));
        return true;
    }

    bool AtEnd() const { return rest_.empty() || rest_.starts_with('#'); }
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

    std::string_view Word() {
        // Without a blank the search gives npos, and the word is all that is left. At the end of
        // the line the word is empty, which the parsers report as an error.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = Strings::Trim(rest_.substr(word.size()));
        return word;
    }

    int Integer(std::string_view meaning, int min, int max) {
        const std::string_view word = Word();
        const auto number = Numbers::TryParse<int>(word);
        if (!number || *number < min || *number > max) throw Error("expected {}, not '{}'", meaning, word);
        return *number;
    }

    float Number() {
        const std::string_view word = Word();
        const auto number = Numbers::TryParse<float>(word);
        if (!number || !std::isfinite(*number)) throw Error("expected a number, not '{}'", word);
        return *number;
    }

    // Braces evaluate their elements from left to right, so x is read before y. Parentheses would
    // not promise that.
    Vector2 Point() { return {Number(), Number()}; }
    Vector3 Triple() { return {Number(), Number(), Number()}; }
    int Finger() { return AtEnd() ? 0 : Integer("a finger from 0 to 9", 0, 9); }

    KeyCode Key() {
        const std::string_view word = Word();
        for (const auto& [name, key] : kKeyNames) {
            if (word == name) return key;
        }
        throw Error("unknown key '{}'", word);
    }

    std::string_view rest_;
    InputReplay::Schedule& schedule_;
    InputReplay::Waits& waits_;
    size_t mostEvents_;
    int frame_ = 0;
};

}  // namespace

InputReplay& InputReplay::Get() {
    return Local<InputReplay>();
}

InputReplay::~InputReplay() {
    LogListeners* listeners = FindLocal<LogListeners>();
    if (isListening_ && listeners) listeners->messageLogged.Remove({this, &InputReplay::OnLog});
}

void InputReplay::Load(std::string_view text, std::string_view fileName) {
    // Everything is gathered in local containers first, so a line that raises leaves the replay as
    // it was.
    Schedule loaded;
    Waits waits;
    int frame = 0, lineNumber = 0;
    for (const auto& rawLine : Strings::Split(text, '\n')) {
        ++lineNumber;
        const std::string_view line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // The subtraction is unsigned; `min` keeps it from wrapping round. `loaded` grows from
            // line to line, so the limit covers the whole file.
            frame = LineReader(line, loaded, waits, kMostEvents - std::min(schedule_.size(), kMostEvents)).Read(frame);
        } catch (const Error& error) {
            throw Error("{}:{}: {}", fileName, lineNumber, error.what());
        }
    }
    schedule_.merge(loaded);
    if (waits.empty()) return;
    // Subscribes at the first wait only, however many files are loaded. The flag also tells the
    // destructor to unsubscribe.
    if (!std::exchange(isListening_, true)) Local<LogListeners>().messageLogged.Add({this, &InputReplay::OnLog});
    waits_.insert(waits_.end(), waits.begin(), waits.end());
    // IsHeld looks only at the front, so the waits must be sorted by frame. A stable sort keeps
    // waits of the same frame in the order in which they were loaded.
    std::ranges::stable_sort(waits_, {}, &Wait::frame);
}

void InputReplay::Play() {
    if (IsHeld()) return;
    // The count starts at 0, so the first call plays frame 1, and the events of frame 0 with it.
    ++frame_;
    // The comparison also catches events loaded for frames that have already passed. Each event is
    // taken out of the schedule before it runs, so it cannot play twice, even if it loads more.
    while (!schedule_.empty() && schedule_.begin()->first <= frame_)
        Guard(schedule_.extract(schedule_.begin()).mapped());
}

/// A wait holds the replay after the events of its frame.
bool InputReplay::IsHeld() {
    // Several waits can end in one call. A wait may have seen its line before its frame came, and
    // then it does not hold the replay at all.
    while (!waits_.empty() && waits_.front().frame <= frame_) {
        if (!waits_.front().seen) {
            WarnOfALongWait(waits_.front().text);
            return true;
        }
        waits_.pop_front();
        // Starts the clock afresh, so the next wait gets its own full time before a warning.
        heldSince_ = -1;
        heldTooLong_ = false;
    }
    return false;
}

void InputReplay::WarnOfALongWait(std::string_view text) {
    const double now = Time::PreciseRealTime();
    if (heldSince_ < 0) heldSince_ = now;
    // The flag is set only once the time is up, as `||` stops at the first true test. A wait held
    // since second 100 passes quietly at 129, warns at 130 and is silent from then on.
    if (now - heldSince_ < kLongWaitSeconds || std::exchange(heldTooLong_, true)) return;
    // The warning quotes the text, which must not count as the line.
    isWarning_ = true;
    Debug::LogWarning(fmt::format("the replay has waited {} seconds for a line with \"{}\"", kLongWaitSeconds, text));
    isWarning_ = false;
}

void InputReplay::OnLog(const std::string& message, const std::string&, LogKind) {
    if (isWarning_) return;
    // One message marks at most one wait, so two waits for the same text need two lines in the
    // log.
    const auto looking = std::ranges::find(waits_, false, &Wait::seen);
    if (looking != waits_.end() && message.find(looking->text) != std::string::npos) looking->seen = true;
}

}  // namespace Engine
