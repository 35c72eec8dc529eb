/*
 * Measures a client's update from nginx, with the client run as a process of its own.
 * `UpdateBench` packs the game once and owns the server; a benchmark calls `Publish` before
 * `Start`, since the client meets whatever is served by then. One benchmark sets a large archive
 * against command-line tools that fetch and unpack the same file, the other sets many small files
 * against a tenth as many.
 */
#include <cstring>

#include "measure.h"
#include "platform/archive/zip_writer.h"
#include "platform/diagnostics/error.h"
#include "support/nginx.h"
#include "support/update_site.h"

namespace {

using Testing::Process;
using Testing::ProcessResult;

constexpr std::size_t kMebibyte = 1024 * 1024;
constexpr double kCollectionTickSeconds = 1;

ProcessResult Run(const std::vector<std::string>& command) {
    ProcessResult result = Process(command).Finish();
    // A command that fails throws with its output, so a broken step is not timed as a quick one.
    if (result.status != 0) throw Engine::Error("{} failed: {}", command.front(), result.output);
    return result;
}

/// As the client reports it: the figure that its parent gets would include the parent's own peak.
long PeakKibibytes(const ProcessResult& client) {
    return std::stol(client.output.substr(client.output.find("VmHWM:") + std::strlen("VmHWM:")));
}

/// A packed game of version 1.0.0 that quits once it is up to date, and nginx to update it.
class UpdateBench {
public:
    UpdateBench() {
        folder_.Write("game/Scripts/Lua/bootstrap/HotUpdate.lua", Testing::kUpdatingBootstrap);
        folder_.Write("game/Scripts/Lua/logic/Main.lua", R"lua(
            Velk.Main = {OnLevelWasLoaded = print}
            function Velk.Main.Main()
                io.write(io.open("/proc/self/status"):read("*a"))
                Engine.Application.Quit(0)
            end)lua");
        Run({Testing::NimcoraxCommand(), "pack", folder_ / "game", "-o", folder_ / "game.zip"});
    }

    const std::string& Url() const { return nginx_.Url(); }

    void Publish(const Testing::Release& release) const {
        for (const auto& [path, bytes] : release.Site(Url())) nginx_.Serve(path, bytes);
    }

    /// A first start, with frames paced in real time unless a step is given.
    ProcessResult Start(const std::vector<std::string>& options = {}) {
        // `env` sets the server's address for the client alone, and the fresh data folder keeps a
        // run from finding what an earlier one stored.
        std::vector<std::string> command{"env",
                                         "UPDATE_SERVER=" + Url(),
                                         Testing::NimcoraxCommand(),
                                         "run",
                                         folder_ / "game.zip",
                                         "--headless",
                                         "--data",
                                         FreshFolder()};
        command.insert(command.end(), options.begin(), options.end());
        return Run(command);
    }

    /// All are deleted at the end, so that no measurement includes a deletion.
    std::string FreshFolder() { return folder_ / fmt::format("run{}", ++runs_); }

private:
    Testing::TempFolder folder_;
    Testing::Nginx nginx_;
    // Counted up before use, so the first folder is `run1` and no name comes twice; the folder
    // itself is not created here.
    int runs_ = 0;
};

Testing::Release LargeRelease() {
    std::vector<Engine::ZipInput> entries;
    for (unsigned i = 0; i < 50; ++i)
        entries.push_back({fmt::format("art/{}.data", i), Testing::NoiseBytes(4 * kMebibyte, i)});
    Testing::Release release{"1.0.1"};
    release.files.push_back({"patch.zip", Engine::WriteZip(entries)});
    return release;
}

void HotUpdateOf200MiB(benchmark::State& state) {
    UpdateBench bench;
    for (auto _ : state) {
        // This release has the packed game's own version. Its peak has to be taken before the
        // large release is published, or it would include the update.
        bench.Publish({"1.0.0"});
        const long idleKibibytes = PeakKibibytes(bench.Start());
        bench.Publish(LargeRelease());

        const double tools = Bench::Seconds(
            [&] {
                // `sh -c` takes the two arguments after the script as `$0` and `$1`. The `&&`
                // chain passes a failure on to `Run`, and `mkdir` needs a folder that does not
                // exist yet.
                Run({"sh", "-c", R"(mkdir "$0" && cd "$0" && curl -sfO "$1" && md5sum patch.zip && unzip -q patch.zip)",
                     bench.FreshFolder(), bench.Url() + "/files/patch.zip"});
            },
            3);
        long peakKibibytes = 0;
        const double client = Bench::Seconds([&] { peakKibibytes = PeakKibibytes(bench.Start()); }, 3);

        // With 4 s for the client and 2 s for the tools this gives (4 - 1) / 2 = 1.5, just at the
        // limit.
        Bench::ReportAtMost(state, "time less one tick / curl+md5sum+unzip", (client - kCollectionTickSeconds) / tools,
                            1.5);
        Bench::ReportAtMost(state, "MiB above idle", static_cast<double>(peakKibibytes - idleKibibytes) / 1024, 64);
    }
}
BENCHMARK(HotUpdateOf200MiB)->Iterations(1)->Unit(benchmark::kSecond);

void HotUpdateOfManySmallFiles(benchmark::State& state) {
    UpdateBench bench;
    const auto secondsFor = [&](unsigned count) {
        Testing::Release release{"1.0.1"};
        for (unsigned i = 0; i < count; ++i)
            release.files.push_back({fmt::format("small/{}.data", i), Testing::NoiseBytes(1024, i)});
        bench.Publish(release);
        // With a fixed step the collection tick takes no real time, and so cannot flatter the ratio.
        return Bench::Seconds([&] { bench.Start({"--step", "0.02"}); }, 3);
    };
    for (auto _ : state) {
        const double few = secondsFor(200);
        // Linear cost gives at most about 10, as the start-up time in both figures pulls the ratio
        // down.
        Bench::ReportAtMost(state, "2,000 files / 200 files", secondsFor(2000) / few, 15);
    }
}
BENCHMARK(HotUpdateOfManySmallFiles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
