#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/binding/type_info.h"
#include "platform/bindings.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/script/script_state.h"
#include "support/temp_folder.h"

namespace Testing {

/// A running client with an empty scene and a script state, whose frames the test drives. An error that is logged and
/// that the test has not claimed with TakeError fails the test.
///
///     struct ListTest : Testing::ClientTest {
///         ListTest() : ClientTest(Bindings::Ui) {}
///     };
class ClientTest : public testing::Test {
public:
    static constexpr float kFrameTime = 1.0f / 50;

    struct LogLine {
        Engine::LogKind kind;
        std::string message, stack;
    };

protected:
    /// Without a persistent data path in `settings`, the client gets `folder / "data"`.
    explicit ClientTest(void (*declare)(Engine::Registry&) = Bindings::Platform, Engine::HostSettings settings = {});
    ~ClientTest() override;

    /// Real time is injected too: it moves by each frame's time, and not otherwise.
    void RunFrames(int count = 1, float frameTime = kFrameTime);
    void RunSeconds(float seconds);
    /// For work on other threads: runs frames in which almost no time passes until `done`; fails the test after three
    /// minutes, which only a hang takes: under an emulator, a large row takes more than one.
    bool RunUntil(const std::function<bool()>& done, float frameTime = 1e-5f);

    /// Runs Lua as a coroutine; an error fails the test. Globals persist between calls. The script also has:
    ///   wait(frames), waitSeconds(s), waitUntil(f [, frameTime])    as RunFrames, RunSeconds, RunUntil
    ///   equal(actual, expected)                                     compares tables by content
    ///   near(actual, expected [, tolerance])                        numbers, vectors and colours
    ///   fails(text, f, ...)                                         f(...) must raise an error containing text
    ///   outcomeOf(start)                                            waits for the callback handed to start(cb),
    ///                                                               and gives its arguments as a list
    void Lua(std::string_view source, const char* file = __builtin_FILE(), int line = __builtin_LINE());

    template <class T = Engine::Value>
    T Eval(const std::string& expression) {
        return Engine::FromValue<T>(state->Run("return " + expression, "eval"));
    }

    /// A value of the type that is easy to make: a class table, a number, a text, a flag, a table, a function, or the
    /// first enumerator of an enumeration; none where the type takes an instance of a class, or nothing fits.
    std::optional<Engine::Value> SimplyFitting(const Engine::TypeInfo& type);

    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        state->Globals().Set(name, value);
    }

    /// Whether an error or exception containing `text` was logged; those that do are claimed, with the counts of their
    /// repeats.
    bool TakeError(std::string_view text);
    /// Whether any line so far contains `text`.
    bool Logged(std::string_view text) const;
    /// The errors and exceptions logged since the log had `mark` lines.
    std::vector<std::string> ErrorsSince(std::size_t mark) const;

    TempFolder folder;
    std::vector<LogLine> log;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::ScriptState> state;

private:
    bool CountsAClaimedError(const std::string& error) const;

    std::vector<std::string> unclaimedErrors_;
    std::set<std::string> claimedMessages_;  ///< Their first lines.
    double realTime_ = 0;
};

}  // namespace Testing
