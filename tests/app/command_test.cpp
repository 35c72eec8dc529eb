#include <csignal>
#include <filesystem>

#include <fmt/core.h>

#include "app/client/package.h"
#include "app/game.h"
#include "platform/files/files.h"
#include "platform/render/bitmap.h"

namespace {

using Testing::Game;
using testing::HasSubstr;
using Testing::NimcoraxCommand;
using testing::Not;
using Testing::Process;
using Testing::ProcessResult;

constexpr const char* kPlayForever = "print('playing') Engine.Routine.WaitUntil(function() return false end)";

TEST(Command, PacksAProjectAndRunsThePackage) {
    Game game;
    game.SetMain("Engine.Routine.WaitFrames() print('a frame takes ' .. Engine.Time.deltaTime)");
    game.options.game = game.folder / "out/game.zip";
    ASSERT_EQ(Process({NimcoraxCommand(), "pack", game.folder / "project", "-o", game.options.game}).Finish().status,
              0);
    Engine::Files::DeleteTree(game.folder / "project");

    const ProcessResult result = game.RunCommand({"--step", "0.25", "--strict"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr("a frame takes 0.25"));
}

TEST(Command, ExitStatuses) {
    const char* failing = "Engine.Routine.Start(error, 'oops')";
    const struct {
        const char* script;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {"Engine.Application.Quit(42)", {}, 42},
        {"Engine.Application.Quit(256)", {}, 1},
        {"Engine.Application.Quit(-1)", {}, 1},
        {kPlayForever, {"--frames", "20"}, 0},
        {failing, {}, 0},
        {failing, {"--strict"}, 1},
        {"pcall(error)", {"--strict"}, 0},
        {"function OnApplicationQuit() error('late') end", {"--strict"}, 1},
        // The store's last save, which a folder in its place makes fail, is lost data.
        {"Framework.FileUtils.Instance:CheckDirExists(Engine.Application.persistentDataPath .. '/preferences/x')\n"
         "Framework.LocalStorage.Instance:SetInt('level', 7)",
         {"--strict"},
         1},
        {"", {"--size", "640"}, 1},
        {"", {"--size", "8193x1"}, 1},
        {"", {"--step", "nan"}, 1},
        {"", {"--step", "1e38"}, 1},
        {"", {"--input", "no-such-file"}, 1},
    };
    for (const auto& [script, arguments, status] : cases) {
        Game game;
        game.SetMain(script);
        const ProcessResult result = game.RunCommand(arguments);
        EXPECT_EQ(result.status, status) << script << "\n" << result.output;
    }
}

TEST(Command, ABadPackageIsNamedAndEndsWithStatusOne) {
    Game game;
    const std::string whole = Engine::Files::Read(game.Pack());
    game.folder.Write("truncated.zip", whole.substr(0, whole.size() / 2));
    game.folder.Write("empty.zip", "");
    game.folder.Write("foreign.zip", std::string("PK\5\6") + std::string(18, '\0'));
    for (const char* name : {"missing.zip", "truncated.zip", "empty.zip", "foreign.zip"}) {
        game.options.game = game.folder / name;
        const ProcessResult result = game.RunCommand();
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_THAT(result.output, HasSubstr(name));
    }
}

// Two versions of a project keep their data apart, and a package keeps it under its name without the ending.
TEST(Command, TheDataFolderIsNamedAfterTheWholeProjectFolderOrThePackage) {
    Game game;
    const std::string project = game.folder / "quest-1.2";
    std::filesystem::rename(game.folder / "project", project);
    Nimcorax::WritePackage(project, game.folder / "quest-1.3.zip");
    const std::string share = game.folder / "share";
    for (const auto& [run, data] : {std::pair{project, "quest-1.2"}, {game.folder / "quest-1.3.zip", "quest-1.3"}}) {
        const ProcessResult result =
            Process({"env", "XDG_DATA_HOME=" + share, NimcoraxCommand(), "run", run, "--headless"}).Finish();
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(Engine::Files::IsFile(fmt::format("{}/nimcorax/{}/nimcorax.log", share, data))) << data;
    }
}

// A package whose name without its ending is dots names no folder of its own, and would put its data beside or above
// the other games' folders.
TEST(Command, AGameWhoseNameIsDotsNeedsADataFolderGiven) {
    Game game;
    const std::string share = game.folder / "share";
    for (const char* package : {"...zip", "..zip"}) {
        Nimcorax::WritePackage(game.folder / "project", game.folder / package);
        const ProcessResult result =
            Process({"env", "XDG_DATA_HOME=" + share, NimcoraxCommand(), "run", game.folder / package, "--headless"})
                .Finish();
        EXPECT_EQ(result.status, 1) << package;
        EXPECT_THAT(result.output, HasSubstr("give one with --data")) << package;
        EXPECT_FALSE(std::filesystem::exists(share)) << package;
    }
}

// A replay is read within a bound, so that a huge file or a device that never ends cannot fill the memory.
TEST(Command, AReplayFileTooLargeIsRefusedByName) {
    Game game;
    const std::string input = game.folder.Write("huge.txt", "");
    std::filesystem::resize_file(input, (64 << 20) + 1);
    const ProcessResult result = game.RunCommand({"--input", input});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr("huge.txt\": File too large"));
}

TEST(Command, ASignalQuitsNormallyAndPreferencesReachTheNextProcess) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Game game;
        game.SetMain(fmt::format(R"(
            local storage = Framework.LocalStorage.Instance
            storage:SetInt("level", 7)
            function OnApplicationQuit() storage:SetString("farewell", "再见") end
            {})",
                                 kPlayForever));
        Process first(game.Command());
        first.WaitForOutput("playing");
        first.Signal(signal);
        EXPECT_EQ(first.Finish().status, 0);

        game.SetMain(R"(
            local storage = Framework.LocalStorage.Instance
            assert(storage:GetInt("level") == 7 and storage:GetString("farewell") == "再见"))");
        EXPECT_EQ(game.RunCommand().status, 0) << game.Log();
    }
}

TEST(Command, ReplaysInputAndSavesTheLastFrame) {
    Game game;
    game.SetMain(R"(
        local camera = Engine.SceneObject.New("Camera"):AddComponent(Engine.Camera)
        camera.backgroundColor = Engine.Color(1, 0, 0, 1)
        AppPauseEvent:Add(function() camera.backgroundColor = Engine.Color(0, 1, 0, 1) end)
        Engine.Routine.WaitFrames(100))");
    const std::string input = game.folder.Write("input.txt", "30 pause\n");
    const ProcessResult result = game.RunCommand({"--step", "0.02", "--frames", "30", "--size", "8x4", "--input", input,
                                                  "--screenshot", game.folder / "last.png", "--strict"});
    ASSERT_EQ(result.status, 0) << result.output;

    const Engine::Bitmap picture = Engine::Bitmap::Decode(game.folder.Read("last.png"));
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.Get(7, 3), (Engine::Color32{0, 255, 0, 255}));
}

TEST(Command, ATerminalShowsTheLogsColoursAndAPipeGetsTheBareText) {
    Game game;
    game.SetMain(R"(print("Hello") Framework.CLogger.ForceLog("hot", "#ff8000") print("\27]0;title\7\27[2Jcleared"))");
    const ProcessResult piped = game.RunCommand({"--strict"});
    ASSERT_EQ(piped.status, 0) << piped.output;
    EXPECT_THAT(piped.output, HasSubstr("\nHello\nhot\n"));
    EXPECT_THAT(piped.output, Not(HasSubstr("<color=")));
    EXPECT_THAT(piped.output, Not(HasSubstr("\x1b[38;")));

    // `script` runs the command on a terminal of its own, whose lines end in CR LF.
    std::string line;
    for (const std::string& word : game.Command({"--strict"})) line += fmt::format(" '{}'", word);
    const ProcessResult shown = Process({"script", "-qec", line, "/dev/null"}).Finish();
    ASSERT_EQ(shown.status, 0) << shown.output;
    EXPECT_THAT(shown.output, HasSubstr("\nHello\r\n\x1b[38;2;255;128;0mhot\x1b[39m\r\n"));
    EXPECT_THAT(shown.output, Not(HasSubstr("<color=")));
    // What a script prints is shown, and the terminal acts on none of it.
    EXPECT_THAT(shown.output, HasSubstr("\n\\x1b]0;title\\x07\\x1b[2Jcleared\r\n"));
}

TEST(Command, FramesArePacedAtTheTargetRate) {
    Game game;
    game.SetMain(R"(
        Engine.Application.targetFrameRate = 20
        local start = Engine.Time.realTime
        Engine.Routine.WaitFrames(4)
        assert(Engine.Time.realTime - start > 0.14))");
    EXPECT_EQ(game.RunCommand().status, 0) << game.Log();
}

}  // namespace
