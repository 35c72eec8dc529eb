#include <algorithm>
#include <limits>

#include "measure.h"
#include "platform/binding/registry.h"
#include "platform/runtime/runtime.h"
#include "platform/script/script_state.h"
#include "ui/bindings.h"

// Game code as it is written, not one tight loop: objects with metatables and closures, dispatchers, widgets. Each
// workload runs in two states side by side, one binding members the quickest way and one through the C functions
// alone, and the first is set against the second in the same run.
namespace {

using namespace Engine;

constexpr int kFrames = 2000;
constexpr int kRounds = 6;

/// Each workload's script gives the function that one frame calls with its frame number.
constexpr const char* kUnits = R"lua(
    local Get, Set = Framework.TransformUtil.GetLocalPos, Framework.TransformUtil.SetLocalPos
    local Unit = {}
    Unit.__index = Unit
    function Unit.New(transform, speed)
        local self = setmetatable({transform = transform, speed = speed}, Unit)
        self.step = function(frame) self:Move(frame) end
        return self
    end
    function Unit:Move(frame)
        local x, y, z = Get(self.transform)
        Set(self.transform, x + self.speed, y, (z + frame) % 100)
    end
    local units = {}
    for i = 1, 1000 do units[i] = Unit.New(Engine.SceneObject.New("Unit").transform, i / 1000) end
    return function(frame)
        for i = 1, #units do units[i].step(frame) end
    end)lua";

/// Listeners that read a light's number and move a transform; `forwarding` is whether they and the dispatcher take
/// their parameters as `...`.
constexpr const char* kDispatcher = R"lua(
    local forwarding = ...
    local Get, Set = Framework.TransformUtil.GetLocalPos, Framework.TransformUtil.SetLocalPos
    local light = Engine.SceneObject.New("Lamp"):AddComponent(Engine.Light)
    local listeners = {}
    for i = 1, 200 do
        local transform = Engine.SceneObject.New("Listener").transform
        local function touch(step, scale)
            local x, y, z = Get(transform)
            Set(transform, (x + step * light.intensity) % 100, y + scale, z)
        end
        listeners[i] = forwarding and function(...) touch(...) end or touch
    end
    local dispatch
    if forwarding then
        dispatch = function(...) for i = 1, #listeners do listeners[i](...) end end
    else
        dispatch = function(step, scale) for i = 1, #listeners do listeners[i](step, scale) end end
    end
    return function(frame) dispatch(frame % 7, 0.5) end)lua";

constexpr const char* kWidgets = R"lua(
    local Get, Set = Framework.TransformUtil.GetLocalPos, Framework.TransformUtil.SetLocalPos
    local widgets = {}
    for i = 1, 300 do
        local object = Engine.SceneObject.New("Label")
        widgets[i] = {text = object:AddComponent(Engine.Text), transform = object.transform, score = i}
    end
    return function(frame)
        for i = 1, #widgets do
            local widget = widgets[i]
            local s = string.format("%d / %d", widget.score, frame)
            widget.text.text = s
            local x, y, z = Get(widget.transform)
            Set(widget.transform, x, (y + 1) % 50, z)
        end
    end)lua";

/// A state that runs one workload's frames.
struct Workload {
    Workload(std::string_view script, bool forwarding, ScriptState::Calls calls, bool jitOff) {
        state.Bind(Registry::Get(), calls);
        if (jitOff) state.Run("jit.off()", "setup");
        frame = state.Load(script, "workload").Call<ScriptFunction>(forwarding);
    }

    void RunFrames() const {
        for (int i = 0; i < kFrames; ++i) frame(i);
    }

    ScriptState state;
    ScriptFunction frame;
};

/// The first state's time over the second's, each the best of its rounds, which take turns, each going first in every
/// other round, so that both meet the same load.
double TimesSecond(const Workload& first, const Workload& second) {
    first.RunFrames();
    second.RunFrames();
    double firstSeconds = std::numeric_limits<double>::infinity(), secondSeconds = firstSeconds;
    const auto time = [](const Workload& workload, double& best) {
        best = std::min(best, Bench::Seconds([&] { workload.RunFrames(); }, 1));
    };
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) time(first, firstSeconds);
        time(second, secondSeconds);
        if (round % 2 == 1) time(first, firstSeconds);
    }
    return firstSeconds / secondSeconds;
}

void Report(benchmark::State& bench, const char* script, double limit, bool forwarding = false) {
    const Runtime runtime({}, Bindings::Ui);
    const auto times = [&](ScriptState::Calls first, ScriptState::Calls second, bool jitOff) {
        const Workload one(script, forwarding, first, jitOff);
        const Workload other(script, forwarding, second, jitOff);
        return TimesSecond(one, other);
    };
    using enum ScriptState::Calls;
    for (auto _ : bench) {
        Bench::ReportAtMost(bench, "times the C functions", times(Quickest, CFunctionsOnly, false), limit);
        Bench::ReportAtMost(bench, "times the C functions, JIT off", times(Quickest, CFunctionsOnly, true), 1.0);
        // With the JIT off both states run the same C functions: two states of the C functions alone, set against
        // each other in the same way, show how far the placement of two states in memory and the machine's noise
        // move that figure.
        bench.counters["C functions against themselves, JIT off"] = times(CFunctionsOnly, CFunctionsOnly, true);
    }
}

void ThousandUnitsFromLua(benchmark::State& bench) {
    Report(bench, kUnits, 0.7);
}
BENCHMARK(ThousandUnitsFromLua)->Iterations(1);

void DispatcherFromLua(benchmark::State& bench) {
    Report(bench, kDispatcher, 0.7);
}
BENCHMARK(DispatcherFromLua)->Iterations(1);

void ForwardingDispatcherFromLua(benchmark::State& bench) {
    Report(bench, kDispatcher, 1.0, true);
}
BENCHMARK(ForwardingDispatcherFromLua)->Iterations(1);

void WidgetsFromLua(benchmark::State& bench) {
    Report(bench, kWidgets, 1.0);
}
BENCHMARK(WidgetsFromLua)->Iterations(1);

}  // namespace
