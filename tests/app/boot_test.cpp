/*
 * Boots the whole client on a small project written for the occasion and judges it from outside,
 * by its exit status, its log and its scene. A test writes scripts, scenes or damaged bundles into
 * the project, then either plays it to the end with Play or stops it at some moment with RunUntil
 * and looks around. Much of the checking happens inside the Lua scripts: a script given to SetMain
 * that runs through ends the game with 0, so a status of 0 also means that its asserts held.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/scripting/lua_manager.h"
#include "app/startup/startup.h"
#include "core/settings/os_def.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/files/files.h"
#include "platform/java/java_bridge.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"
#include "support/http_server.h"
#include "support/mutations.h"

namespace {

using namespace Engine;
using testing::ContainsRegex;
using testing::ElementsAre;
using Testing::Game;
using testing::HasSubstr;
using testing::Not;

// Writing this file directly, without SetMain, leaves the whole script to the test: it has to
// define Velk.Main itself and end the game if the game is to end.
constexpr const char* kMainScript = "Scripts/Lua/logic/Main.lua";
// Has to return a table with a function Main, which starts the game by way of the script manager.
constexpr const char* kHotUpdateScript = "Scripts/Lua/bootstrap/HotUpdate.lua";

// The bundles lie in a folder that depends on the process: "logic" is
// assets/Android/luascripts/64/logic.data where pointers have 8 bytes, and the same without "64/"
// elsewhere.
std::string ScriptBundle(std::string_view name) {
    return fmt::format("assets/Android/luascripts/{}{}.data", sizeof(void*) == 8 ? "64/" : "", name);
}

// Stops the game as soon as the text is in the log, so that a test can act at that moment. False
// means that the run was over without it.
bool RunUntilLogged(Game& game, std::string_view text) {
    return game.RunUntil([&] { return game.Log().find(text) != std::string::npos; });
}

TEST(Boot, TwoScriptsRunFromTheirBundlesAndTheSdkHearsEachStage) {
    Game game;
    // Tries the native Lua modules by a round trip each. The number 300 does not fit into one byte
    // of the protobuf encoding, so a longer number is covered too.
    game.SetMain(R"(
        assert(require("cjson").decode(require("cjson").encode {hp = {7}}).hp[1] == 7)
        assert(require("cjson.safe").decode("{") == nil)
        -- The descriptor set of: message M { optional int32 n = 1; }
        assert(require("pb").load("\10\19\10\1f\34\14\10\1M\18\9\10\1n\24\1\32\1\40\5"))
        assert(pb.decode("M", pb.encode("M", {n = 300})).n == 300)
        print("in the game"))");
    // The order matters: the package is made first, and only then does the project's own script
    // turn into one that raises. The game gets to its print only if it reads the packed script.
    game.Pack();
    game.Write(kMainScript, "error('read from the project')");

    ASSERT_TRUE(RunUntilLogged(game, "in the game")) << game.Log();
    // The bridge has recorded the calls to Java, of which only the tracking events are of interest
    // here.
    std::vector<std::string> events;
    for (const JavaCall& call : Local<JavaBridge>().Calls()) {
        if (call.method == "sensorsTrack") events.push_back(call.argument);
    }
    // Compared as text and in order, so the order of the keys counts too; it is not the same in
    // the first event as in the other two.
    EXPECT_THAT(events, ElementsAre(R"({"isFlush":true,"eventId":"500785","properties":"{}"})",
                                    R"({"eventId":"500866","properties":"{}","isFlush":true})",
                                    R"({"eventId":"500867","properties":"{}","isFlush":true})"));
    EXPECT_EQ(game.Play(), 0);
}

TEST(Boot, AFullDiskStopsNeitherTheStartNorAScriptThatPrints) {
    Game game;
    // The yield holds the script where it is after it has asked to quit with 5, so that it does
    // not run through to its own end.
    game.SetMain("print('no room for this') Engine.Application.Quit(5) coroutine.yield()");
    std::filesystem::create_directories(game.folder / "data");
    // On Linux each write to /dev/full fails as if the disk had no room left. The link has to be
    // in place before the client opens its log.
    std::filesystem::create_symlink("/dev/full", game.folder / "data/nimcorax.log");
    EXPECT_EQ(game.Play(), 5);
}

TEST(Boot, StartingUpAgainAddsNothing) {
    Game game;
    // The manager's accessor serves as the condition itself: it gives null until the manager
    // exists.
    ASSERT_TRUE(game.RunUntil(Velk::LuaManager::Instance));
    auto& startup = *Scene::Get().FindFirst<Velk::Startup>();
    // Counts the components of the whole scene, so an object added twice anywhere would show, not
    // only one under Root.
    const size_t components = Scene::Get().FindAll<Component>().size();
    startup.InitFramework();
    startup.BuildRoot();
    EXPECT_EQ(Scene::Get().FindAll<Component>().size(), components);

    std::vector<std::string> managers;
    for (Transform* child : SceneObject::Find("Root/Managers")->GetTransform().Children())
        managers.push_back(child->Name());
    // Checks the order as well as the names, and that there is no sixth child.
    EXPECT_THAT(managers, ElementsAre("ObjectPoolManager", "TouchDispatcher", "DynamicFontTextureRebuildTracker",
                                      "LuaManager", "BundleManager"));
}

TEST(Boot, AGameBundleThatCannotBeLoadedReachesTheHotUpdateScript) {
    const struct {
        // Without bytes the entry is left out of the package; with bytes it is there but cannot be
        // read as a zip.
        std::string entry;
        std::optional<std::string> bytes;
        const char* message;
    } cases[] = {
        {ScriptBundle("logic"), std::nullopt, "load failed: lua logic 加载失败"},
        {ScriptBundle("framework"), "not a zip", "load failed: lua framework 加载失败"},
        {"assets/Android/main_manifest.data", std::nullopt, "load failed: "},
    };
    // A new game for each case, so that one damaged package leaves nothing behind for the next.
    // The status and the "load failed: " in the log come from the hot-update script, which shows
    // that the failure got as far as Lua.
    for (const auto& [entry, bytes, message] : cases) {
        Game game;
        game.options.strict = false;
        game.PackWith(entry, bytes);
        EXPECT_EQ(game.Play(), Game::kLoadFailed) << entry;
        EXPECT_THAT(game.Log(), HasSubstr(message));
    }
}

// The scripts may ask for the game again after a failed start: what loaded the first time is not loaded again.
TEST(Boot, AGameStartAskedForAgainAfterAFailureLoadsNoBundleTwice) {
    Game game;
    game.options.strict = false;
    game.Write("nimcorax-framework/Scripts/Lua/Util.lua", "return {}");
    // Replaces the usual hot-update script with one that counts failures. The first failure asks
    // for the start again, and the second quits with the status of a failed load. The braces are
    // doubled because the text goes through fmt.
    game.Write("Scripts/Lua/bootstrap/HotUpdate.lua", fmt::format(R"(local HotUpdate, tries = {{}}, 0
        local function startGame() Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame") end
        function HotUpdate:onLoadedLuaScriptFailed(message)
            tries = tries + 1
            print("load failed: " .. message)
            if tries == 1 then startGame() else Engine.Application.Quit({}) end
        end
        function HotUpdate:Main() startGame() end
        return HotUpdate)",
                                                                  Game::kLoadFailed));
    game.PackWith(ScriptBundle("logic"), std::nullopt);
    EXPECT_EQ(game.Play(), Game::kLoadFailed) << game.Log();
    EXPECT_THAT(game.Log(), HasSubstr("load failed: lua logic 加载失败"));
    // This is the message that a bundle loaded a second time would leave in the log.
    EXPECT_THAT(game.Log(), Not(HasSubstr("has already been added")));
}

// The packed main manifest, in which `bundle` needs `dependency` as well.
std::string ManifestWithDependency(Game& game, const std::string& bundle, const std::string& dependency) {
    // The manifest is a zip within the zip of the package, so two readers are needed, both working
    // from memory.
    const ZipReader package = ZipReader::FromMemory(Files::Read(game.Pack()));
    const ZipReader manifestBundle =
        ZipReader::FromMemory(package.Read(*package.Find("assets/Android/main_manifest.data")));
    std::vector<ZipInput> entries;
    // The other entries are taken over as they are; only the manifest's JSON is read, changed and
    // written anew.
    for (const ZipEntry& entry : manifestBundle.Entries()) {
        std::string bytes = manifestBundle.Read(entry);
        if (entry.name == "assetbundlemanifest") {
            nlohmann::json manifest = nlohmann::json::parse(bytes);
            // at() throws for a bundle that the manifest does not list, so a misspelt name cannot
            // quietly add a new one.
            manifest["bundles"].at(bundle)["dependencies"].push_back(dependency);
            bytes = manifest.dump();
        }
        entries.push_back({entry.name, std::move(bytes)});
    }
    return WriteZip(entries);
}

// As any other bundle, a script bundle fails when it needs a bundle that the manifest lacks, and the log names that.
TEST(Boot, AScriptBundleThatNeedsAnUnlistedBundleFailsAndNamesIt) {
    for (const char* bundle : {"logic", "framework"}) {
        Game game;
        game.options.strict = false;
        // The manifest names bundles relative to assets/Android, so that part is cut off, which
        // leaves luascripts/64/logic.data in a 64-bit process.
        const std::string name = ScriptBundle(bundle).substr(std::string_view("assets/Android/").size());
        const std::string missing = ScriptBundle("absent").substr(std::string_view("assets/Android/").size());
        game.PackWith("assets/Android/main_manifest.data", ManifestWithDependency(game, name, missing));
        EXPECT_EQ(game.Play(), Game::kLoadFailed) << bundle << "\n" << game.Log();
        EXPECT_THAT(game.Log(), HasSubstr(fmt::format("load failed: lua {} 加载失败", bundle)));
        // The message names the bundle without its ending, so the five characters of ".data" are
        // taken off.
        EXPECT_THAT(game.Log(), HasSubstr(fmt::format("its dependency {} is not in the main manifest",
                                                      missing.substr(0, missing.size() - 5))));
    }
}

// A damaged package, or a damaged bundle in a sound one, plays or ends with a status that says why.
TEST(Boot, ADamagedPackageOrBundlePlaysOrEndsWithAReason) {
    Game game;
    game.SetMain("print('in the game')");
    // Kept in memory, because the package on disk is overwritten again and again below.
    const std::string package = Files::Read(game.Pack());
    const auto entry = [&](const std::string& name) {
        const ZipReader reader = ZipReader::FromMemory(package);
        return reader.Read(*reader.Find(name));
    };
    // A bundle that opens may still lack a script; then the frames go on, as for any faulty entry script.
    game.options.frames = 120;
    // Makes a function that puts damaged bytes in place and plays the result. It returns if the
    // game ended with 0 and throws for another status, which is how MutateEach learns that the
    // bytes were refused. The inner lambda copies place, since the parameter is gone by the time
    // it runs.
    const auto play = [&](const std::function<void(const std::string&)>& place) {
        return [&, place](const std::string& bytes) {
            place(bytes);
            game.Boot();
            // The condition never holds, so this runs until the game quits or its 120 frames are
            // used up.
            game.RunUntil([] { return false; });
            if (!Application::Get().ExitCode()) throw Error("the game did not start");
            const int status = game.Play();
            // Names the statuses that are an orderly end. Any other number fails the test,
            // whatever the bytes were.
            EXPECT_THAT(status, testing::AnyOf(0, 1, Game::kScriptFailed, Game::kLoadFailed));
            if (status != 0) throw Error("ended with {}", status);
        };
    };
    // The name is copied for the same reason as place above: the returned function outlives the
    // call.
    const auto replacing = [&](const std::string& name) {
        return play([&, name](const std::string& bytes) { game.PackWith(name, bytes); });
    };
    const std::string manifest = "assets/Android/main_manifest.data";
    // In the first case Pack runs before Write, as it gives the path to write to, so the damaged
    // bytes end up on top of a sound package.
    Testing::MutateEach(
        {{"package", package, play([&](const std::string& bytes) { Files::Write(game.Pack(), bytes); }), 0.3},
         {"script bundle", entry(ScriptBundle("logic")), replacing(ScriptBundle("logic")), 0.3},
         {"manifest bundle", entry(manifest), replacing(manifest), 0}},
        10);
}

// These two bundles are needed before the hot-update script can run, so no script is there to
// report the failure. The status is therefore a plain 1 and not kLoadFailed, and the reason stands
// only in the log.
TEST(Boot, WithoutItsFirstScriptsTheClientCannotStart) {
    for (const char* bundle : {"binding", "bootstrap"}) {
        Game game;
        game.options.strict = false;
        game.PackWith(ScriptBundle(bundle), std::nullopt);
        EXPECT_EQ(game.Play(), 1);
        // The "64/" is optional in the pattern, so it fits processes of either width.
        EXPECT_THAT(game.Log(), ContainsRegex(fmt::format("bundleNull :luascripts/(64/)?{}", bundle)));
    }
}

TEST(Boot, AStartupSceneNeedsARootAndMayBringItsOwnScriptManager) {
    Game game;
    game.options.strict = false;
    // The startup component sits on an object named "Start", so the search for "Root" finds
    // nothing.
    game.Write("Resources/Startup.scene",
               R"({"children": [{"name": "Start", "components": [{"type": "Velk.Startup"}]}]})");
    EXPECT_EQ(game.Play(), 1);
    EXPECT_THAT(game.Log(), HasSubstr("no active object \"Root\""));

    // This scene already has Managers and LuaManager below Root. Its manager names a start script
    // of its own, and the status 4 can come only from Other.lua, so the one in the scene was used.
    game.Write("Resources/Startup.scene", R"({"children": [{
        "name": "Root", "components": [{"type": "Velk.Startup"}],
        "children": [{"name": "Managers", "children": [
            {"name": "LuaManager", "components": [{"type": "Velk.LuaManager", "startScript": "Other.lua"}]}]}]}]})");
    game.Write("Scripts/Lua/logic/Other.lua", "Velk.Main = {Main = function() Engine.Application.Quit(4) end}");
    EXPECT_EQ(game.Play(), 4) << game.Log();
}

// The script destroys its manager while it is itself still being run by it. The state must not be
// closed under the running chunk, and the frames afterwards must go on without the manager.
TEST(Boot, AScriptMayDestroyTheScriptManagerThatRunsIt) {
    for (const char* file : {kHotUpdateScript, kMainScript}) {
        Game game;
        game.options.frames = 30;
        game.Write(file,
                   R"(Engine.Object.DestroyImmediate(Engine.SceneObject.Find("LuaManager")) return {Main = print})");
        // Runs through the 30 frames, since a manager that is gone has no script left to end the
        // game.
        game.RunUntil([] { return false; });
        EXPECT_EQ(Velk::LuaManager::Instance(), nullptr) << file;
    }
}

// A template that holds a script manager of its own brings a second one into the running game.
TEST(Boot, ASecondScriptManagerDoesNothingAndTheRunningGameKeepsItsScripts) {
    Game game;
    game.Write("GameAssets/Second.prefab", R"({"components": [{"type": "Velk.LuaManager"}]})");
    // Required only after the second manager has come, so finding it shows that the first one's
    // scripts and bundles are still in use.
    game.Write("Scripts/Lua/logic/Later.lua", "return 42");
    // The message StartupGame is sent to the second manager on purpose, as it must ignore that
    // too. After it is destroyed the first one still has to be found in its place.
    game.SetMain(R"(
        local template = Engine.Routine.Await(function(done)
            Velk.BundleManager.LoadAssetAsync("second.prefab", "Second", Engine.SceneObject, done)
        end)
        local second = Engine.Object.Instantiate(template)
        second:SendMessage("StartupGame")
        Engine.Routine.WaitFrames(2)
        assert(require("Later") == 42)
        Engine.Object.Destroy(second)
        Engine.Routine.WaitFrames(2)
        assert(Engine.SceneObject.Find("Root/Managers/LuaManager")))");
    // Has to begin before the game plays, since only what is written from here on is caught.
    testing::internal::CaptureStderr();
    EXPECT_EQ(game.Play(), 0) << game.Log();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("(Clone): a script manager runs already, and this one does nothing"));
}

TEST(Boot, AStartThatIsStillWaitingIsReplacedByTheNext) {
    Game game;
    // The second call comes while the first start is still under way.
    game.SetHotUpdate("startGame() startGame()");
    // The wait of 10 frames gives a second start the time to show itself; it would raise the count
    // to 2 and fail the assert.
    game.SetMain("starts = (starts or 0) + 1 Engine.Routine.WaitFrames(10) assert(starts == 1)");
    EXPECT_EQ(game.Play(), 0) << game.Log();
}

TEST(Boot, TheGameStartsOnceEvenIfAskedAgain) {
    Game game;
    game.options.strict = false;
    game.SetHotUpdate("startGame()");
    // The exit status is the number of starts. The first run asks for another start, waits 60
    // frames for it and then quits with 1; had Main run again, it would have been 2.
    game.SetMain(R"(starts = (starts or 0) + 1
        if starts == 1 then Engine.Routine.WaitFrames(2) startGame() Engine.Routine.WaitFrames(60) Engine.Application.Quit(starts) end)");
    EXPECT_EQ(game.Play(), 1) << game.Log();
}

TEST(Boot, AFaultyEntryScriptIsLoggedAndTheFramesGoOn) {
    // Pairs a file with faulty contents and the complaint expected for it: the wrong type, a
    // missing function, nothing defined, or a module that does not exist.
    const struct {
        const char *file, *script, *complaint;
    } cases[] = {
        {kHotUpdateScript, "return 1", "HotUpdate.lua must return a table"},
        {kHotUpdateScript, "return {}", "the hot-update table has no function 'Main'"},
        {kMainScript, "", "Main.lua must define Velk.Main"},
        {kMainScript, "Velk.Main = {}", "Velk.Main has no function 'Main'"},
        {kMainScript, "require 'no.such'", "no script 'no/such.lua'"},
    };
    for (const auto& [file, script, complaint] : cases) {
        Game game;
        game.options.frames = 30;
        game.Write(file, script);
        EXPECT_TRUE(RunUntilLogged(game, complaint)) << game.Log();
        // Uses up the remaining frames after the complaint. No exit code afterwards means that the
        // fault did not end the application.
        game.RunUntil([] { return false; });
        EXPECT_FALSE(Application::Get().ExitCode());
    }
}

TEST(Boot, AListenersErrorLandsInTheLogWithItsStackAndStopsNothingElse) {
    Game game;
    game.options.strict = false;
    game.Write("Scripts/Lua/logic/Enemy.lua",
               "local Enemy = {}\nfunction Enemy.Think()\n error('no brain')\nend\nreturn Enemy");
    game.SetMain(R"(
        local updates = 0
        Engine.UpdateEvent:Add(function() require("Enemy").Think() end)
        Engine.UpdateEvent:Add(function() updates = updates + 1 end)
        Engine.Routine.WaitFrames(3)
        assert(updates == 3, updates))");
    EXPECT_EQ(game.Play(), 0) << game.Log();
    EXPECT_THAT(game.Log(), ContainsRegex("Enemy.lua:3: no brain.*stack traceback.*'Think'.*Main.lua:3"));
}

// The last count is written as the client shuts down, after the scripts' last words.
TEST(Boot, AnErrorOfEveryFrameIsWrittenOnceAndThenCountedToTheEnd) {
    Game game;
    game.options.strict = false;
    // The script counts its own failures and prints the number as it quits, which gives the test
    // something to hold the log's counts against.
    game.SetMain(R"(
        failures = 0
        Engine.UpdateEvent:Add(function() failures = failures + 1 error("no brain") end)
        function OnApplicationQuit() print("failures: " .. failures) end
        Engine.Routine.WaitFrames(300))");
    EXPECT_EQ(game.Play(), 0) << game.Log();

    const std::string log = game.Log();
    int counted = 0;
    // Entries of the log are parted by '\r', and each keeps its own line break at the end, which
    // the comparison below includes.
    for (const std::string& line : Strings::Split(log, '\r')) {
        const size_t at = line.find("]Repeated ");
        // The text "]Repeated " is 10 characters long, and stoi reads the number behind it and
        // stops at the first character that is no digit.
        if (at != std::string::npos && line.ends_with("Main.lua:3: no brain\n"))
            counted += std::stoi(line.substr(at + 10));
    }
    const size_t quitAt = log.find("]failures: ");
    ASSERT_NE(quitAt, std::string::npos) << log;
    // The first error is written in full and the others are only counted, so 300 failures give
    // counts that add up to 299.
    EXPECT_EQ(counted + 1, std::stoi(log.substr(quitAt + 11)));
    // The text before the last words already includes the beginning of their entry. The whole log
    // may have two pieces more: the final count, and what follows the last '\r'.
    EXPECT_EQ(Strings::Split(log, '\r').size(), Strings::Split(log.substr(0, quitAt), '\r').size() + 1 + 1)
        << "one count after the last words, and nothing else";
}

TEST(Boot, TheScriptsHearTheApplicationAndThenItsEndInOrder) {
    Game game;
    game.Write("GameAssets/town.scene", R"({"children": [{"name": "Gate"}]})");
    // hear makes a listener that notes its name and the detail it is given. The list is printed
    // from OnApplicationQuit, so it holds "quit" only if AppQuitEvent was raised before that
    // function was called.
    game.Write(kMainScript, R"(
        local heard = {}
        local function hear(what) return function(detail) heard[#heard + 1] = what .. " " .. tostring(detail) end end
        AppPauseEvent:Add(hear "pause")
        AppQuitEvent:Add(hear "quit")
        function OnApplicationQuit() print("heard: " .. table.concat(heard, ", ")) end
        Velk.Main = {OnLevelWasLoaded = hear "scene"}
        function Velk.Main.Main()
            Velk.BundleManager.LoadSceneAsync("town.scene", "town", false, function() print("in town") end)
        end)");
    ASSERT_TRUE(RunUntilLogged(game, "in town")) << game.Log();
    // Pause and quit come from the application's side here, as the platform would report them, and
    // not from a script.
    Application::Get().NotifyPause(true);
    Application::Get().Quit();
    EXPECT_EQ(game.Play(), 0);
    // The scene notice passes the scene's name and the pause notice its flag, while the quit event
    // passes nothing, which is written as nil.
    EXPECT_THAT(game.Log(), HasSubstr("heard: scene town, pause true, quit nil"));
}

// The start scene loaded again, at once or from the scene-load notice, starts nothing a second time: the scripts,
// their frame events, routines and scene notices go on.
TEST(Boot, TheStartSceneLoadedAgainStartsNothingTwice) {
    const char* const loads[] = {
        "Engine.SceneManager.LoadScene('Startup', 0)",
        "Engine.SceneManager.LoadScene('town', 0)",
        "Engine.SceneManager.LoadSceneAsync('Startup', 0)",
    };
    // Each of the three loads is the first of a chain. The notice of a scene loads the next until
    // four have come: after Startup that is Startup, town, Startup, and after town the same three.
    for (const char* load : loads) {
        Game game;
        game.Write("Resources/town.scene", R"({"children": [{"name": "Gate"}]})");
        game.Write(kMainScript, fmt::format(R"(
            local scenes, updates = {{}}, 0
            Velk.Main = {{}}
            function Velk.Main.OnLevelWasLoaded(name)
                scenes[#scenes + 1] = name
                if #scenes < 4 then Engine.SceneManager.LoadScene(#scenes % 2 == 0 and "town" or "Startup", 0) end
            end
            function Velk.Main.Main()
                Engine.UpdateEvent:Add(function() updates = updates + 1 end)
                {}
                Engine.Routine.Start(function()
                    Engine.Routine.WaitFrames(10)
                    print("scenes: " .. table.concat(scenes, " ") .. ", updates: " .. updates)
                    Engine.Application.Quit(3)
                end)
            end)",
                                            load));
        EXPECT_EQ(game.Play(), 3) << load << "\n" << game.Log();
        // The listener is added once and the routine waits 10 frames, which makes 10 or 11
        // updates. About twice as many would mean that Main ran again, and fewer that the listener
        // was lost with a scene.
        EXPECT_THAT(game.Log(), ContainsRegex("scenes: \\w+ \\w+ \\w+ \\w+, updates: 1[01]")) << load;
        EXPECT_THAT(game.Log(), Not(ContainsRegex("OnStartupLua.*OnStartupLua"))) << load;
    }
}

TEST(ScriptLookup, TheFirstFolderInTheFixedOrderWins) {
    Game game;
    // Each module lies in two places or in one that is hard to find. The expected order is logic,
    // logicNew, logic/Librarys, logic/Librarys/3rd, then Init in a folder of the module's name,
    // then bootstrap.
    for (const char* path : {"logic/a", "logicNew/a", "logicNew/b", "logic/Librarys/b", "logic/Librarys/3rd/c",
                             "logic/c/Init", "logic/d/Init", "bootstrap/d", "logic/UI/Login"}) {
        // Each script returns its own path, so the result of require tells which file was taken.
        game.Write(fmt::format("Scripts/Lua/{}.lua", path), fmt::format("return '{}'", path));
    }
    game.Write("nimcorax-framework/Scripts/Lua/e.lua", "return 'framework'");
    // Dots stand for folders, and "ui.LOGIN" finds UI/Login although the case differs. A folder
    // given in the name, as in "bootstrap.d", leads past the order to that very file.
    game.SetMain(R"(
        for module, path in pairs {a = "logic/a", b = "logicNew/b", c = "logic/Librarys/3rd/c", d = "logic/d/Init",
                                   e = "framework", ["ui.LOGIN"] = "logic/UI/Login", ["bootstrap.d"] = "bootstrap/d"} do
            assert(require(module) == path, module)
        end
        assert(dofile("a.lua") == "logic/a"))");
    EXPECT_EQ(game.Play(), 0) << game.Log();
}

// A stray file on the host's module paths is never run; only a debug build takes scripts from the data folder.
TEST(ScriptLookup, ScriptsComeOnlyFromTheBundlesAndInADebugBuildFromTheDataFolder) {
    Game game;
    // The same module exists packed and loose, and what it returns tells which was run. The module
    // extra exists only loose, and stray only on the module paths that the script sets itself.
    game.Write("Scripts/Lua/logic/ui/login.lua", "return 'packed'");
    game.folder.Write("data/Luas/ui/login.lua", "return 'loose'");
    game.folder.Write("data/Luas/extra.lua", "return 'loose'");
    game.folder.Write("stray/stray.lua", "return 'stray'");
    // The message must not contain "no file", which Lua's own search adds for each path it tries.
    // The failures are expected in both builds: even in a debug build the loose extra is not
    // found, so a loose file only takes the place of a script that a bundle holds.
    game.SetMain(fmt::format(R"(
        package.path = "{0}/?.lua;" .. package.path
        package.cpath = "{0}/?.so;" .. package.cpath
        for _, name in ipairs {{"stray", "extra"}} do
            local found, problem = pcall(require, name)
            assert(not found and problem:find("no script '" .. name .. ".lua' in the loaded script bundles", 1, true)
                   and not problem:find("no file", 1, true), problem)
        end
        local chunk, missing = loadfile("{0}/stray.lua")
        assert(chunk == nil and missing:find("not found", 1, true), missing)
        local ran, problem = pcall(dofile, "{0}/stray.lua")
        assert(not ran and problem:find("not found", 1, true), problem)
        print("login is " .. require "ui.login" .. ", " .. dofile "ui/login.lua" .. ", " .. loadfile("ui/login.lua")()))",
                             game.folder / "stray"));
    for (const bool debug : {false, true}) {
        game.options.debug = debug;
        EXPECT_EQ(game.Play(), 0) << game.Log();
        EXPECT_THAT(game.Log(), HasSubstr(debug ? "login is loose, loose, loose" : "login is packed, packed, packed"));
        // In a debug build the log names the loose file in full, and in the other it must not
        // mention it at all.
        EXPECT_EQ(game.Log().find(game.folder / "data/Luas/ui/login.lua") != std::string::npos, debug);
    }
}

TEST(ScriptLookup, ADesktopDeveloperRunsScriptsFromTheirFolders) {
    Game game;
    // The text file holds the folder that scripts are to be read from, here the test's project.
    game.folder.Write("luaRootPath.txt", game.folder / "project");
    game.Boot();
    game.SetHotUpdate("Engine.Application.Quit(9)");
    // The accessor gives a reference, so the system can be set to Windows whatever the test runs
    // on. This comes after Boot and before the game plays.
    Framework::OSDef::RunOS() = Framework::OSDef::Win32;

    // The path file is looked for in the working directory, so that is moved to the test's folder
    // while the game plays. It is put back since other tests use relative paths, and EXPECT_EQ,
    // unlike ASSERT_EQ, goes on to that line when it fails.
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(game.folder.Path());
    EXPECT_EQ(game.Play(), 9) << game.Log();
    std::filesystem::current_path(home);
}

TEST(Boot, TheLogIsUploadedAsAForm) {
    // Declared before the game, so it is destroyed after it and still answers while the client
    // shuts down.
    Testing::HttpServer server;
    Game game;
    // Takes away the limit on frames, because the upload needs real time and not a certain number
    // of them.
    game.options.frames.reset();
    // Time stands still for the game while the script waits in real time, so the upload must not
    // depend on the game's clock. The wait only has to outlast the upload, as the test stops at
    // the first request.
    game.SetMain(fmt::format(R"(
        print("marker")
        Framework.CLogger.SetWebLogUrl("{}")
        Framework.CLogger.SendGeneralLogToWeb()
        Engine.Time.timeScale = 0
        Engine.Routine.WaitRealSeconds(60))",
                             server.Url("/logs")));
    ASSERT_TRUE(game.RunUntil([&] { return !server.Requests().empty(); })) << game.Log();
    EXPECT_THAT(server.Requests()[0].body, ContainsRegex("^log=.*marker"));
}

TEST(Boot, AProjectNamesItsOwnLayersAndTags) {
    Game game;
    // The prefab uses the project's names for its layer and tag, and the script sees the layer as
    // its number, 20.
    game.Write("Resources/TagsAndLayers.json", R"({"layers": {"Swamp": 20}, "tags": ["Frog"]})");
    game.Write("GameAssets/frog.prefab", R"({"name": "Frog", "tag": "Frog", "layer": "Swamp"})");
    game.SetMain(R"(
        local frog = Engine.Routine.Await(function(done)
            Velk.BundleManager.LoadAssetAsync("frog.prefab", "frog", Engine.SceneObject, done)
        end)
        assert(frog.layer == 20 and frog.tag == "Frog"))");
    EXPECT_EQ(game.Play(), 0) << game.Log();

    game.Write("Resources/TagsAndLayers.json", R"({"layers": {"Swamp": 32}})");
    // The fault stops Boot itself, with an error that names the file, so no frame is run with a
    // broken table of layers.
    EXPECT_THAT([&] { game.Boot(); }, testing::ThrowsMessage<Error>(HasSubstr("TagsAndLayers")));
    // Two names for one number are refused as well, and the message tells both which name was too
    // many and which had the number first.
    game.Write("Resources/TagsAndLayers.json", R"({"layers": {"Marsh": 20, "Swamp": 20}})");
    EXPECT_THAT([&] { game.Boot(); }, testing::ThrowsMessage<Error>(HasSubstr(
                                          "layers.Swamp: expected a layer of its own, not the one of \"Marsh\"")));
}

TEST(SecondStarter, RunsItsStartScriptOnceWithoutAScriptManager) {
    Game game;
    // Takes the place of the usual start scene, so there is no Velk.Startup and no script manager.
    // DontDestroyOnLoad keeps the starter alive when the script loads the same scene again.
    game.Write("Resources/Startup.scene",
               R"({"children": [{"name": "Starter", "components": [
                   {"type": "Framework.NimCoraxStarter"}, {"type": "Velk.DontDestroyOnLoad"}]}]})");
    // The log is expected to report these two zeros as AssetBundle and True.
    game.Write("Resources/IgnorePreferences/ResourceLoadMode.txt", "resLoadMode=0;isLuaBundle=0;");
    game.Write("Resources/Lua/built_in.lua", "return 'built in'");
    game.Write("Scripts/Lua/bootstrap/helper.lua", "return 'bundled'");
    // Prints a bundled script, one from Resources, the missing manager as nil and the frame rate,
    // parted by tabs. It then loads its own scene again, which would run it a second time if the
    // starter in the new scene did not hold back.
    game.Write("Scripts/Lua/bootstrap/starter_lua.lua", R"(
        print(require "helper", require "built_in", Engine.SceneObject.Find("LuaManager"), Engine.Application.targetFrameRate)
        Engine.SceneManager.LoadScene("Startup", 0)
        Engine.UpdateEvent:Add(function() Engine.Application.Quit(5) end))");
    EXPECT_EQ(game.Play(), 5) << game.Log();
    EXPECT_THAT(game.Log(),
                ContainsRegex("resLoadMode=AssetBundle.*isLuaBundle=True.*StartLua.*bundled\tbuilt in\tnil\t36"));
    EXPECT_THAT(game.Log(), Not(ContainsRegex("StartLua.*StartLua")));
}

// The manager's end closes the state after a quit handler that raised, and a handler that destroys the manager
// closes it only once it has returned.
TEST(Boot, AQuitHandlerIsCalledOnceWhetherItRaisesOrDestroysTheScriptManager) {
    // The third handler does both: it destroys the manager and then raises, so the error has to be
    // dealt with in a state whose owner is already gone.
    for (const char* handler : {"error('late')", "Engine.Object.DestroyImmediate(manager)",
                                "Engine.Object.DestroyImmediate(manager) error('late')"}) {
        Game game;
        game.options.strict = false;
        // The manager is looked up while the game runs and kept in a local, and the handler put in
        // for the braces uses it at the end.
        game.SetMain(fmt::format(R"(
            local manager, calls = Engine.SceneObject.Find("LuaManager"), 0
            function OnApplicationQuit() calls = calls + 1 print("quit call " .. calls) {} end)",
                                 handler));
        // The status stays 0, so an error raised while quitting does not change how the game
        // ended.
        EXPECT_EQ(game.Play(), 0) << game.Log();
        const std::string log = game.Log();
        EXPECT_THAT(log, HasSubstr("quit call 1")) << handler;
        EXPECT_THAT(log, Not(HasSubstr("quit call 2"))) << handler;
    }
}

}  // namespace
