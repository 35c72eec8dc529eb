/*
 * Parses the command line with CLI11 and turns each outcome into an exit status. The options write
 * straight into locals of the entry function while parsing runs, so those locals have to outlive
 * the parse. Exactly one subcommand is accepted: either a client is built from the filled options
 * and run until it ends, or a project is packed. Size and step have readers of their own, whose
 * rejections surface as ordinary parse errors.
 */
#include "app/client/command_line.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/client/client.h"
#include "app/client/package.h"
#include "app/client/quit_signals.h"
#include "platform/diagnostics/error.h"
#include "platform/render/pixel_format.h"
#include "platform/runtime/time.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Nimcorax {

namespace {

/// The screen is drawn into a texture, so it is as large as one can be.
constexpr int kMaxScreenSide = Engine::kMaxTextureSize;

void ReadSize(const std::string& text, ClientOptions& options) {
    const std::vector<std::string> sides = Engine::Strings::Split(text, 'x');
    const auto side = [&](size_t index) {
        // A wrong number of sides or an unreadable number becomes 0, which the range check below
        // refuses: "800x600" gives 800 and 600, while "800" and "800x600x2" both fail.
        const int pixels = sides.size() == 2 ? Engine::Numbers::TryParse<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > kMaxScreenSide) {
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}", kMaxScreenSide));
        }
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

/// No frame counts longer than the one of a stall, which keeps the fixed steps of a frame few.
void ReadStep(float seconds, ClientOptions& options) {
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!(seconds > 0 && seconds <= Engine::Time::kMaxDeltaTime)) {
        throw CLI::ValidationError("--step", "expected a number of seconds above 0 and at most 1/3");
    }
    options.step = seconds;
}

CLI::App& DeclareRun(CLI::App& command, ClientOptions& options) {
    CLI::App& run = *command.add_subcommand("run", "Run a package, or a project (which is packed first)");
    // Options copy these defaults when they are added, so this has to come first; "--frames 10
    // --frames 20" then means 20 instead of an error.
    run.option_defaults()->take_last();
    run.add_option("GAME", options.game, "A package file or a project folder")
        ->type_name("PACKAGE|PROJECT")
        ->required();
    run.add_option("--data", options.dataFolder, "The persistent data folder")->type_name("DIR");
    run.add_flag("--headless", options.headless, "Use no display and no sound card");
    run.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen's size in pixels")
        ->type_name("WxH");
    // With 0 the start-up scene still loads and the client finishes without running a frame.
    run.add_option("--frames", options.frames, "Quit after this many frames")
        ->type_name("N")
        ->check(CLI::Range(0, INT_MAX).description(""));
    run.add_option_function<float>(
           "--step", [&](float seconds) { ReadStep(seconds, options); },
           "Fix the frame time, and do not wait between frames")
        ->type_name("SECONDS");
    run.add_option("--input", options.inputFile, "Replay touches, keys and host notices")->type_name("FILE");
    run.add_option("--screenshot", options.screenshotFile, "Save the last frame as PNG")->type_name("FILE");
    run.add_flag("--debug", options.debug, "Behave as a debug build");
    run.add_flag("--strict", options.strict, "Exit with status 1 if any error went uncaught");
    return run;
}

int Run(const ClientOptions& options) {
    // Built before the client and destroyed after it, so it covers loading and shutdown too.
    const QuitSignals signals;
    Client client(options);
    return client.Run([&] { return signals.Received(); });
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv) {
    CLI::App command("Packs and runs games written in Lua.", "nimcorax");
    command.require_subcommand(1);

    std::string project, package;
    CLI::App& pack = *command.add_subcommand("pack", "Pack a project into a package");
    pack.add_option("project", project, "The project's folder")->type_name("PROJECT")->required();
    pack.add_option("-o,--output", package, "The package file to write")->type_name("PACKAGE")->required();

    ClientOptions options;
    const CLI::App& run = DeclareRun(command, options);

    try {
        command.parse(argc, argv);
        // An App converts to true once it has been parsed, and since one subcommand is required,
        // false here means "pack".
        if (run) return Run(options);
        WritePackage(project, package);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0; the library's other codes
        // are folded into the one failure status.
        return command.exit(error) == 0 ? 0 : kFailureStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "nimcorax: {}\n", error.what());
        return kFailureStatus;
    }
}

}  // namespace Nimcorax
