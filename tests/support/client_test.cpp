/*
 * Hosts a client runtime and a Lua state inside a test, on a clock that moves as the test runs
 * frames. Lua starts a script as a coroutine; its wait functions yield requests, which Lua answers
 * by running frames before it resumes the script. What the client logs goes to `log`, and errors
 * also go to a list of unclaimed ones, from which TakeError removes those that the test expected.
 * The destructor shuts the client down and then reports what is left on that list as failures.
 */
#include "support/client_test.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <span>
#include <thread>

#include "platform/binding/registry.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/runtime/time.h"

namespace Testing {

using namespace Engine;

namespace {

// The chunk returns a function that the constructor keeps as the global startTestScript. Given a
// test's chunk, it makes a stepper: a call resumes the coroutine up to its next wait and returns
// the kind of wait with its arguments, or nothing once the script has ended. outcomeOf packs the
// callback's arguments in a table, so even a callback without arguments ends the wait. near
// negates the comparison as a whole, so that a NaN distance fails too.
constexpr std::string_view kTestLibrary = R"lua(
function wait(frames) coroutine.yield("frames", frames or 1) end
function waitSeconds(seconds) coroutine.yield("seconds", seconds) end
function waitUntil(done, frameTime) coroutine.yield("until", done, frameTime) end

-- Hands `start` a callback, and returns what that was called with.
function outcomeOf(start)
    local outcome
    start(function(...) outcome = {...} end)
    waitUntil(function() return outcome end)
    return outcome
end

local function show(value)
    if type(value) == "string" then return string.format("%q", value) end
    if type(value) ~= "table" then return tostring(value) end
    local parts = {}
    for key, element in pairs(value) do parts[#parts + 1] = tostring(key) .. "=" .. show(element) end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
    if a == b or type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key, element in pairs(a) do if not same(element, b[key]) then return false end end
    for key in pairs(b) do if a[key] == nil then return false end end
    return true
end

function equal(actual, expected)
    if not same(actual, expected) then error("expected " .. show(expected) .. ", got " .. show(actual), 2) end
end

local function distance(a, b)
    if type(b) == "number" then return math.abs(a - b) end
    if getmetatable(b) ~= "Engine.Color" then return (a - b).magnitude end
    return math.max(math.abs(a.r - b.r), math.abs(a.g - b.g), math.abs(a.b - b.b), math.abs(a.a - b.a))
end

function near(actual, expected, tolerance)
    if not (distance(actual, expected) <= (tolerance or 0.001)) then
        error("expected about " .. show(expected) .. ", got " .. show(actual), 2)
    end
end

function fails(text, f, ...)
    local ok, message = pcall(f, ...)
    if ok or not tostring(message):find(text, 1, true) then
        error("expected an error with '" .. text .. "', got " .. (ok and "none" or tostring(message)), 2)
    end
end

return function(chunk)
    local routine = coroutine.create(chunk)
    return function()
        local ok, request, subject, frameTime = coroutine.resume(routine)
        if not ok then error(debug.traceback(routine, tostring(request)), 0) end
        if coroutine.status(routine) ~= "dead" then return request, subject, frameTime end
    end
end
)lua";

}  // namespace

ClientTest::ClientTest(void (*declare)(Registry&), HostSettings settings) {
    if (settings.persistentDataPath.empty()) settings.persistentDataPath = folder / "data";
    std::filesystem::create_directories(settings.persistentDataPath);
    runtime = std::make_unique<Runtime>(std::move(settings), declare);
    Time::SetRealClock([this] { return realTime_; });

    LogListeners& listeners = Local<LogListeners>();
    listeners.printToConsole = false;
    listeners.messageLogged.Add([this](const std::string& message, const std::string& stack, LogKind kind) {
        log.push_back({kind, message, stack});
        // The stack follows a newline, so that the message's first line can be cut off again
        // later.
        if (kind == LogKind::Error || kind == LogKind::Exception) unclaimedErrors_.push_back(message + "\n" + stack);
    });

    state = std::make_unique<ScriptState>();
    state->Bind(Registry::Get());
    SetGlobal("startTestScript", state->Run(kTestLibrary, "test library"));
}

ClientTest::~ClientTest() {
    // Quit runs while the script state still exists, and the state goes before the runtime. The
    // errors are judged last, since shutting down can log more of them.
    if (runtime) runtime->Quit();
    state.reset();
    runtime.reset();
    std::erase_if(unclaimedErrors_, [this](const std::string& error) { return CountsAClaimedError(error); });
    for (const std::string& error : unclaimedErrors_) ADD_FAILURE() << "The client logged: " << error;
}

// The client writes the repeats of an error as a count, the last of them when it shuts down.
bool ClientTest::CountsAClaimedError(const std::string& error) const {
    constexpr std::string_view kCount = " more times: ";
    const size_t at = error.find(kCount);
    if (!error.starts_with("Repeated ") || at == error.npos) return false;
    // The listener put a newline after the message, so one is found here. In "Repeated 4 more
    // times: boom\n..." the count text starts at 10 and is 13 long, the newline is at 27, and the
    // 4 characters from 23 give "boom".
    const std::string message = error.substr(at + kCount.size(), error.find('\n') - at - kCount.size());
    return claimedMessages_.contains(message);
}

void ClientTest::RunFrames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that code run by the frame already reads the new time.
        realTime_ += frameTime;
        runtime->RunFrame(frameTime);
    }
}

void ClientTest::RunSeconds(float seconds) {
    // Rounded, since a quotient just below a whole number would lose a frame if it were cut: 0.1 s
    // gives 5 frames, and 0.005 s gives none.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

std::optional<Value> ClientTest::SimplyFitting(const TypeInfo& type) {
    if (type.kind == TypeInfo::Kind::Class) return Eval("Engine.Transform");
    for (const char* simple : {"1", "'a'", "true", "{}", "function() end"}) {
        // The first text that fits wins. It is evaluated again, so the caller gets a value that
        // Fits has not seen.
        if (type.Fits(Eval(simple))) return Eval(simple);
    }
    const ClassInfo* info = type.native ? Registry::Get().Find(*type.native) : nullptr;
    if (info && !info->enumerators.empty()) return ToValue(info->enumerators.front().second);
    return std::nullopt;
}

/// Long enough for the largest row of the hostile table, which under the emulator took up to 149 s.
#ifdef NIMCORAX_EMULATED
constexpr std::chrono::minutes kLongestWait{10};
#else
constexpr std::chrono::minutes kLongestWait{3};
#endif

bool ClientTest::RunUntil(const std::function<bool()>& done, float frameTime) {
    using namespace std::chrono;
    // A condition that holds at the start runs no frame. The deadline is on the steady clock
    // because the injected one hardly moves here, and the sleep gives other threads real time to
    // get on with their work between frames.
    for (const auto deadline = steady_clock::now() + kLongestWait; !done(); std::this_thread::sleep_for(500us)) {
        if (steady_clock::now() > deadline) {
            ADD_FAILURE() << "The awaited condition never came true";
            return false;
        }
        RunFrames(1, frameTime);
    }
    return true;
}

// The try covers the whole body, so an exception from loading the script, resuming it or running
// its frames becomes a failure at the caller's line.
void ClientTest::Lua(std::string_view source, const char* file, int line) try {
    // Padded, so that Lua's line numbers are those of the test's file.
    const ScriptFunction chunk = state->Load(std::string(line - 1, '\n').append(source), file);
    const auto resume = Eval<ScriptFunction>("startTestScript").Call<ScriptFunction>(chunk);
    for (Value::List wait; !(wait = resume.CallForAllResults({})).empty();) {
        const auto kind = FromValue<std::string>(wait[0]);
        if (kind == "frames") RunFrames(FromValue<int>(wait[1]));
        if (kind == "seconds") RunSeconds(FromValue<float>(wait[1]));
        if (kind != "until") continue;
        const auto done = [condition = FromValue<ScriptFunction>(wait[1])] {
            const Value answer = condition.Call();
            // As in Lua, nil and false mean not yet, and other answers end the wait, 0 and an
            // empty table included.
            return answer.If<bool>() ? *answer.If<bool>() : !answer.IsNil();
        };
        // After a timeout the script is left where it waits and the rest of it does not run;
        // RunUntil has already recorded the failure.
        if (!RunUntil(done, FromValue<std::optional<float>>(wait[2]).value_or(1e-5f))) return;
    }
} catch (const std::exception& error) {
    ADD_FAILURE_AT(file, line) << error.what();
}

bool ClientTest::TakeError(std::string_view text) {
    // Claims all matching errors at once, so a second call with the same text finds only what was
    // logged in between. The text may match in the stack as well. The first line is remembered for
    // the destructor, which uses it to drop counts of repeats.
    return std::erase_if(unclaimedErrors_, [&](const std::string& error) {
               if (error.find(text) == error.npos) return false;
               claimedMessages_.insert(error.substr(0, error.find('\n')));
               return true;
           }) > 0;
}

bool ClientTest::Logged(std::string_view text) const {
    return std::ranges::any_of(log,
                               [&](const LogLine& entry) { return entry.message.find(text) != std::string::npos; });
}

std::vector<std::string> ClientTest::ErrorsSince(std::size_t mark) const {
    std::vector<std::string> errors;
    // The mark is clamped, since a subspan that starts past the end is undefined. Claimed errors
    // are still in the log and so are returned too.
    for (const LogLine& entry : std::span(log).subspan(std::min(mark, log.size()))) {
        if (entry.kind == Engine::LogKind::Error || entry.kind == Engine::LogKind::Exception)
            errors.push_back(entry.message);
    }
    return errors;
}

}  // namespace Testing
