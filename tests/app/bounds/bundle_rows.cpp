#include <cstring>

#include <fmt/format.h>

#include "app/bounds/bounded_row.h"
#include "app/game.h"
#include "platform/archive/zip_writer.h"
#include "platform/assets/hash128.h"
#include "platform/codecs/sample_budget.h"
#include "platform/runtime/local.h"
#include "support/bundles.h"
#include "support/sounds.h"

namespace Testing {

namespace {

constexpr const char* kKey = "assetbundlemanifest";

std::string ShortTone() {
    return Tone(440, 0.2f, 8000).EncodeWav();
}

std::string BankOf(const std::string& index, const FileMap& sounds = {{"tone.wav", ShortTone()}}) {
    std::vector<Engine::ZipInput> entries{{"bank.json", index}};
    for (const auto& [name, bytes] : sounds) entries.push_back({name, bytes});
    return Engine::WriteZip(entries);
}

/// Makes every header of the entry `name` declare `size` bytes, whatever it holds.
std::string WithDeclaredSize(std::string zip, const std::string& name, std::uint32_t size) {
    const auto patch = [&](std::string_view signature, size_t sizeAt, size_t nameLengthAt, size_t nameAt) {
        for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) {
            std::uint16_t length = 0;
            std::memcpy(&length, zip.data() + at + nameLengthAt, sizeof length);
            if (zip.compare(at + nameAt, length, name) == 0) std::memcpy(zip.data() + at + sizeAt, &size, sizeof size);
        }
    };
    patch("PK\3\4", 22, 26, 30);
    patch("PK\1\2", 24, 28, 46);
    return zip;
}

/// A game whose bank `hostile` is refused: the script hears (false) and a length of 0, then plays the bank `good`.
/// The reason is a warning, which only a debug build writes.
void RefusedBank(const std::string& hostile, const std::string& refusal) {
    Game game;
    game.options.debug = true;
    game.Write("StreamingAssets/gameaudio/hostile.bank", hostile);
    game.Write("StreamingAssets/gameaudio/good.bank",
               BankOf(R"({"events": {"event:/hum": {"sound": "tone.wav", "bus": "bus:/World"}}})"));
    game.SetMain(R"(
        local events = Engine.SceneObject.New("Sound"):AddComponent(Velk.AudioEventHelper)
        events:InitAudioStudio({}, function() end)
        local function play(bank)
            local results
            events:PlayEvent(bank, "event:/hum", Engine.Vector3.zero, nil, function(...) results = {...} end)
            return results
        end
        assert(play("hostile")[1] == false and events:GetEventLength("hostile", "event:/hum") == 0)
        assert(play("good")[1] == true)
        events:SetBusVolume("bus:/World", 0.5))");
    game.Pack();
    EXPECT_EQ(game.Play(), 0) << game.Log();
    EXPECT_THAT(game.Log(), testing::HasSubstr(refusal));
}

/// A game with a bank of `count` events, each with a sound of its own or all with one, that plays two of them.
void ManyEvents(int count, bool shareOneSound) {
    std::string events;
    FileMap sounds;
    for (int i = 0; i < count; ++i) {
        const std::string sound = shareOneSound ? "tone.wav" : fmt::format("{}.wav", i);
        events += fmt::format(R"({}"event:/e{}": {{"sound": "{}"}})", i ? "," : "", i, sound);
        if (!sounds.contains(sound)) sounds[sound] = Tone(440, shareOneSound ? 0.2f : 0.01f, 8000).EncodeWav();
    }
    Game game;
    game.Write("StreamingAssets/gameaudio/crowd.bank", BankOf(R"({"events": {)" + events + "}}", sounds));
    game.SetMain(fmt::format(R"(
        local events = Engine.SceneObject.New("Sound"):AddComponent(Velk.AudioEventHelper)
        events:InitAudioStudio({{"crowd"}}, function() end)
        for _, path in ipairs {{"event:/e0", "event:/e{}"}} do
            local started
            events:PlayEvent("crowd", path, Engine.Vector3.zero, nil, function(ok) started = ok end)
            assert(started, path)
        end)",
                             count - 1));
    game.Pack();
    EXPECT_EQ(game.Play(), 0) << game.Log();
}

/// A bank of a few kilobytes whose minute-long silent sounds decode to 1.92 MB each, against a budget of 4 MiB: two
/// play, the third is reported as `false` while they hold their samples, and plays once the first has stopped.
void SilentSoundsBeyondTheBanksBudget() {
    const std::string silence =
        Engine::Samples{.rate = 8000, .values = std::vector<std::int16_t>(60 * 8000)}.EncodeWav();
    std::string events;
    for (const char* name : {"a", "b", "c"})
        events +=
            fmt::format(R"({}"event:/{}": {{"sound": "{}.wav", "fadeOut": 0}})", events.empty() ? "" : ",", name, name);
    const std::string bank =
        BankOf(R"({"events": {)" + events + "}}", {{"a.wav", silence}, {"b.wav", silence}, {"c.wav", silence}});
    EXPECT_LT(bank.size(), 16 << 10);

    Game game;
    game.options.debug = true;
    game.Write("StreamingAssets/gameaudio/silence.bank", bank);
    game.SetMain(R"(
        local events = Engine.SceneObject.New("Sound"):AddComponent(Velk.AudioEventHelper)
        events:InitAudioStudio({"silence"}, function() end)
        local function play(path)
            local results
            events:PlayEvent("silence", path, Engine.Vector3.zero, nil, function(...) results = {...} end)
            return results
        end
        local a, b = play("event:/a"), play("event:/b")
        assert(a[1] and b[1] and play("event:/c")[1] == false)
        events:StopEvent(a[2])
        Engine.Routine.WaitFrames(5)
        assert(play("event:/c")[1] == true))");
    game.Pack();
    game.Boot();
    Engine::Local<Engine::SoundLimits>().maxBankBytes = 4 << 20;
    EXPECT_EQ(game.Play(), 0) << game.Log();
    EXPECT_THAT(game.Log(), testing::HasSubstr("the bank's sounds would hold more than 4194304 bytes of samples"));
}

std::string ManifestBundle(const std::string& json) {
    return Engine::WriteZip({{kKey, json}});
}

/// A manifest that names a bundle outside the bundles' root, or a cycle, keeps the game from starting with the
/// reason, and tries nothing by those names; the package's own manifest then starts it.
void RefusedManifest(const std::string& bundles, const std::string& refusal, const std::string& untried) {
    Game game;
    game.Write("GameAssets/hero.txt", "hero");
    game.SetMain("assert(Velk.BundleManager.GetAllAssetBundles()[1] == 'hero.txt.data')");
    game.Pack();
    const std::string hash = Engine::Hash128::Of("x").ToString();
    game.PackWith("assets/Android/main_manifest.data",
                  ManifestBundle(R"({"bundles": {)" + fmt::format(fmt::runtime(bundles), hash) + "}}"));
    EXPECT_EQ(game.Play(), Game::kLoadFailed) << game.Log();
    EXPECT_THAT(game.Log(), testing::HasSubstr("load failed: " + refusal));
    EXPECT_THAT(game.Log(), testing::Not(testing::HasSubstr(untried)));

    game.Pack();
    EXPECT_EQ(game.Play(), 0) << game.Log();
}

/// Every notice of a scene load asks for the next one at once, many times over: the loads follow each other, none
/// inside another's notice, frames go on, and a later load still reports success.
void ScenesAskedFromTheirNotices(int count) {
    Game game;
    game.Write("GameAssets/levels/.bundle", "");
    game.Write("GameAssets/levels/a.scene", R"({"children": [{"name": "A"}]})");
    game.Write("GameAssets/levels/b.scene", R"({"children": [{"name": "B"}]})");
    game.Write("Scripts/Lua/logic/Main.lua", fmt::format(R"(
        local loads, depth, deepest, frames = 0, 0, 0, {{}}
        Velk.Main = {{}}
        function Velk.Main.OnLevelWasLoaded(name)
            depth, loads = depth + 1, loads + 1
            deepest, frames[Engine.Time.frameCount] = math.max(deepest, depth), true
            if loads < {0} then Engine.SceneManager.LoadScene(name == "a" and "b" or "a") end
            depth = depth - 1
        end
        function Velk.Main.Main()
            Velk.BundleManager.LoadSceneAsync("levels", "a", false, function() end)
            Engine.UpdateEvent:Add(function()
                if loads < {0} then return end
                local spread = 0
                for _ in pairs(frames) do spread = spread + 1 end
                assert(deepest == 1 and spread > 1, ("%d deep, over %d frames"):format(deepest, spread))
                loads = loads + 1
                Velk.BundleManager.LoadSceneAsync("levels", "b", false, function(result)
                    assert(result == "success" and Engine.SceneObject.Find("B"))
                    print("the chain has ended")
                    Engine.Application.Quit(0)
                end)
            end)
        end)",
                                                         count));
    EXPECT_EQ(game.Play(), 0) << game.Log();
    EXPECT_THAT(game.Log(), testing::HasSubstr("the chain has ended"));
}

}  // namespace

std::vector<BoundedRow> BundleRows() {
    constexpr std::uint32_t kGiB = 1u << 30;
    const std::string hum = R"({"events": {"event:/hum": {"sound": "tone.wav"}}})";
    return {
        {"ASoundBankEntryThatDeclaresAGibibyteIsRefusedBeforeItIsInflated",
         {64, 20},
         [=] {
             const std::string bomb =
                 WithDeclaredSize(BankOf(hum, {{"tone.wav", std::string(1 << 20, '\0')}}), "tone.wav", kGiB);
             RefusedBank(bomb, "\"tone.wav\" would take the bank beyond 256 MiB");
         }},
        {"ASoundBankIndexThatDeclaresAGibibyteIsRefusedBeforeItIsInflated",
         {64, 20},
         [=] { RefusedBank(WithDeclaredSize(BankOf(hum), "bank.json", kGiB), "\"bank.json\" would take the bank"); }},
        {"ASoundBankIndexOfNineMebibytesOfEmptyValuesIsRefusedBeforeItIsParsed",
         {64, 20},
         [] {
             std::string values;
             while (values.size() < 9 << 20) values += "{},";
             RefusedBank(BankOf(R"({"events": {}, "values": [)" + values + "{}]}"),
                         "\"bank.json\" is larger than 8 MiB");
         }},
        {"ABusPathTwentyThousandLevelsDeepIsRefused",
         {64, 20},
         [] {
             std::string bus = "bus:/";
             for (int i = 0; i < 20000; ++i) bus += "a/";
             bus.pop_back();
             RefusedBank(BankOf(R"({"events": {"event:/hum": {"sound": "tone.wav", "bus": ")" + bus + "\"}}}"),
                         "a bus path has at most");
         }},
        {"ABanksLongSilentSoundsStayWithinItsBudgetOfDecodedSamples", {64, 20}, SilentSoundsBeyondTheBanksBudget},
        {"AHundredThousandEventsShareTheSamplesOfTheirOneSound",
         {.memoryMiB = 160, .seconds = 30, .ofProcessor = true},
         [] { ManyEvents(100000, true); }},
        {"TwentyThousandSoundsCostOnlyWhatIsPlayedOfThem",
         {.memoryMiB = 96, .seconds = 5, .ofProcessor = true},
         [] { ManyEvents(20000, false); }},
        {"AManifestDependencyOutsideTheBundlesIsNeverTried",
         {64, 30},
         [] {
             RefusedManifest(R"("hero.txt.data": {{"hash": "{0}", "dependencies": ["/etc/passwd", "../../x"]}})",
                             "the dependency \"/etc/passwd\" of hero.txt.data is not allowed", "/etc/passwd]");
         }},
        {"AManifestWhoseBundleDependsOnItselfIsRefused",
         {64, 30},
         [] {
             RefusedManifest(R"("hero.txt.data": {{"hash": "{0}", "dependencies": ["hero.txt.data"]}})",
                             "bundles depend on each other in a cycle: hero.txt.data needs hero.txt.data",
                             "RefCount>1");
         }},
        {"SceneLoadsAskedFromTheirOwnNoticesNeverNest", {64, 30}, [] { ScenesAskedFromTheirNotices(200); }},
    };
}

}  // namespace Testing
