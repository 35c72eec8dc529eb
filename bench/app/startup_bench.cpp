#include "measure.h"
#include "support/process.h"

namespace {

using Testing::Process;

constexpr std::string_view kPeakLabel = "VmHWM:";

/// The smallest game, from the start of its process to the end, with frames paced in real time.
void TwoScriptGameStartsAndQuits(benchmark::State& state) {
    const Testing::TempFolder folder;
    folder.Write(
        "game/Scripts/Lua/bootstrap/HotUpdate.lua",
        R"(return {Main = function() Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame") end})");
    // The game reports its own peak: the one that the system gives for a child also counts its parent's memory.
    folder.Write("game/Scripts/Lua/logic/Main.lua", R"lua(
        Velk.Main = {Main = function() Engine.Application.Quit(7) end}
        function OnApplicationQuit() print(io.open("/proc/self/status"):read("*a"):match("VmHWM:%s*%d+")) end)lua");
    const std::string command = Testing::NimcoraxCommand();
    Process({command, "pack", folder / "game", "-o", folder / "game.zip"}).Finish();

    for (auto _ : state) {
        Testing::ProcessResult result;
        const double seconds = Bench::Seconds([&] {
            result = Process({command, "run", folder / "game.zip", "--headless", "--data", folder / "data"}).Finish();
        });
        const size_t peak = result.output.find(kPeakLabel);
        if (result.status != 7 || peak == std::string::npos) return state.SkipWithError(result.output.c_str());
        Bench::ReportAtMost(state, "seconds", seconds, 0.2);
        Bench::ReportAtMost(state, "MiB", std::stod(result.output.substr(peak + kPeakLabel.size())) / 1024, 64);
    }
}
BENCHMARK(TwoScriptGameStartsAndQuits)->Iterations(1);

}  // namespace
