/*
 * Each test drives the runtime through Application and Lua scripts, then compares the result with
 * what scripts read back or with the preferences file. The first follows a value from LocalStorage
 * to disk over the quit notice and the teardown after it. The second checks that the parsers share
 * one table of game constants.
 */
#include "core/core_test.h"
#include "core/device/game_device.h"
#include "core/settings/local_storage.h"
#include "platform/runtime/application.h"

namespace Framework {
namespace {

using namespace Engine;

struct Settings : Testing::CoreTest {
    // Opens the file afresh on each call, so it sees what has been saved and not what LocalStorage
    // still holds in memory.
    Preferences OnDisk() const { return Preferences(folder / "data/preferences"); }
};

TEST_F(Settings, QuitSavesDespiteTheSocketsAndExitSavesWhatCameLater) {
    Place<GameDevice>();
    // The failure is only logged, and the save at quit must happen all the same.
    GameDevice::SetSocketDisposal([] { throw Error("sockets failed"); });
    Lua(R"lua(
        local storage = Framework.LocalStorage.Instance
        equal({storage:GetString("k"), storage:GetInt("k"), storage:GetFloat("k", 1.5)}, {"", 0, 1.5})
        Framework.LocalStorage.New():SetInt("level", 3)
        fails("Framework.LocalStorage.SetInt: argument 2: expected integer from -2147483648 to 2147483647",
              storage.SetInt, storage, "big", 2^40)
        assert(not storage:HasKey("big"))
    )lua");
    Application::Get().NotifyPause(true);
    EXPECT_TRUE(GameDevice::IsRunning() && !GameDevice::IsFront());

    Application::Get().NotifyQuit();
    // Coming back from a pause after the quit must not set the game running or to the front again.
    Application::Get().NotifyPause(false);
    EXPECT_FALSE(GameDevice::IsRunning() || GameDevice::IsFront());
    EXPECT_TRUE(Logged("sockets failed"));
    EXPECT_EQ(OnDisk().GetInt("level"), 3);

    runtime->Quit();
    // Set after the quit's own save, so only the teardown below can write it.
    LocalStorage::Instance().SetString("farewell", "late");
    state.reset();
    runtime.reset();
    EXPECT_EQ(OnDisk().GetString("farewell"), "late");
}

TEST_F(Settings, GameConstantsAreOneTableTakenAsWritten) {
    // Pieces without exactly one equals sign, here "x" and "a=b=c", are dropped, while an empty
    // key, an empty value and the space in " k2" are kept.
    Lua(R"lua(
        local parser, other = Framework.GameConstParser.New(), Framework.GameConstParser.New()
        parser:Parse("x;=v;k=;a=b=c; k2=v2")
        equal(other.gameConfigUrlType, Framework.EGameConfigUrlType.Dev)
        other.gameConfigUrlType = Framework.EGameConfigUrlType.PreRelease
        equal(parser:ToString(), "=v;k=; k2=v2;gameConfigUrlType=4;")

        fails("duplicate", parser.Parse, parser, "gameConfigUrlType=9;gameConfigUrlType=1;b=2")
        equal({parser:ToString(), parser.gameConfigUrlType}, {"gameConfigUrlType=9;", 9})
        parser:Parse("gameConfigUrlType=Dis")
        fails("not a number", function() return parser.gameConfigUrlType end)
        parser:Parse(nil)
        equal(parser:ToString(), "")

        equal(Framework.OSDef.RunOS, "Android")
        Framework.OSDef.RunOS = Framework.OSDef.IOS
        equal(Framework.OSDef.RunOS, "iOS")
    )lua");
}

}  // namespace
}  // namespace Framework
