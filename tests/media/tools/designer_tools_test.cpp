/*
 * Runs the designers' tools against a temporary folder and simulated input: event tables written
 * as CSV and turned into Lua, cutscene documents, external programs, debug views and scene
 * helpers. DesignerToolsTest makes that folder the working directory, so relative paths such as
 * ExcelData land in it, and goes back at the end. AuthoringHostTest is the same fixture on an
 * editor platform, where programs are really started. The export tests follow a clip from SaveClip
 * through its CSV file to BuildScriptTable and into the Lua that loads the result.
 */
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "media/bindings.h"
#include "media/tools/cutscene/cuts_editor_manager.h"
#include "media/tools/cutscene/cutscene_docx.h"
#include "media/tools/desktop/command_runner.h"
#include "media/tools/desktop/debug_gpu.h"
#include "media/tools/desktop/dll_utils.h"
#include "media/tools/desktop/editor_helper.h"
#include "media/tools/desktop/light_tool.h"
#include "media/tools/desktop/mouse_orbit.h"
#include "media/tools/desktop/reference_picture.h"
#include "media/tools/desktop/scene_object_generator.h"
#include "media/tools/export/anim_event_manager.h"
#include "media/tools/export/csv_file.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rects/rect_transform.h"
#include "support/client_test.h"
#include "support/mutations.h"
#include "support/picture.h"

namespace {

using namespace Engine;
using namespace Velk;
using Testing::Picture;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

/// Works in its temporary folder.
struct DesignerToolsTest : Testing::ClientTest {
    explicit DesignerToolsTest(HostSettings settings = Testing::ScreenOf(200, 200))
        : ClientTest(Bindings::Media, settings) {
        fs::current_path(folder.Path());
    }
    // Leaves the temporary folder before the base class is torn down, so that the next test starts
    // from the project root again.
    ~DesignerToolsTest() override { fs::current_path(projectRoot); }

    static SceneObject& Load(const char* json) { return Instantiate(ReadTemplate(nlohmann::json::parse(json), {})); }

    static AnimationClip& Clip(std::string name, std::vector<AnimationEvent> events) {
        AnimationClip& clip = Create<AnimationClip>();
        clip.SetName(std::move(name));
        // At 30 frames a second this is 1501.5 frames, which the export writes as 1501.
        clip.length = 50.05f;
        clip.events = std::move(events);
        return clip;
    }

    static bool IsAt(const Transform& transform, Vector3 place, float tolerance = 1e-4f) {
        return Length(transform.Position() - place) < tolerance;
    }

    // A frame runs after each step, so a tool sees the button held while the mouse moves. The move
    // is relative, so a second drag goes on from where the first ended.
    void Drag(int button, Vector2 pixels) {
        Input::Get().PushMouseButton(button, true);
        RunFrames();
        Input::Get().PushMouseMove(Input::Get().MousePosition() + pixels);
        RunFrames();
        Input::Get().PushMouseButton(button, false);
        RunFrames();
    }

    // Read before the constructor's body changes the working directory.
    const fs::path projectRoot = fs::current_path();
};

TEST(CsvTest, ReadsQuotesAndCommasAndWhatItWrote) {
    // A trailing comma opens no further cell, but empty cells before the last count. Text after a
    // closing quote is dropped, and a quote inside a bare cell is kept. An unclosed quote runs to
    // the end of the text, and counts as a cell even when empty. A byte order mark is skipped, and
    // a blank line ends the reading, so the last case never reaches its final word.
    const std::pair<std::string, Texts> cases[] = {
        {"a,b,", {"a", "b"}},     {",a,,b", {"", "a", "", "b"}}, {R"("a"x,b"c)", {"a", "b\"c"}},
        {R"("a,""b)", {"a,\"b"}}, {R"("",")", {"", ""}},         {"\xEF\xBB\xBFz\r\n\r\nmore", {"z"}},
    };
    for (const auto& [text, cells] : cases) {
        std::istringstream stream(text);
        CsvFileReader reader(stream);
        // Nine old cells show that a row is replaced and not merely overwritten from the front.
        CsvRow row{Texts(9, "old")};
        EXPECT_TRUE(reader.ReadRow(row));
        EXPECT_EQ(row.cells, cells) << text;
        EXPECT_FALSE(reader.ReadRow(row));
    }

    std::stringstream stream;
    CsvRow written{{"a,b", "\"", "c"}}, read;
    CsvFileWriter(stream).WriteRow(written);
    // A cell with a comma or a quote is quoted and its quotes are doubled, so a single quote
    // becomes four.
    EXPECT_EQ(stream.str(), "\"a,b\",\"\"\"\",c\n");
    CsvFileReader(stream).ReadRow(read);
    EXPECT_EQ(read.cells, written.cells);
}

TEST_F(DesignerToolsTest, ExportedEventsMatchByteForByteAndTheirTableLoads) {
    auto& controller = Create<AnimatorController>();
    // A clip goes into a folder named by the part before @, and Quiet, which has no events, gets
    // none. The event at 41.15 seconds falls on frame 41.15 * 30 = 1234.5, written as 1,234.50,
    // and that comma is why its cell is quoted.
    controller.machine.states = {
        {.name = "a", .clip = Clip("Hero@Attack", {{"Say\"\\", 41.15f, "]] x, ]=", -1e-7f, -3}})},
        {.name = "b", .clip = Clip("Idle", {{"Step", 0.5f, "left", 0.25f, 2}})},
        {.name = "c", .clip = Clip("Quiet", {})}};
    controller.Finish();
    auto& manager = SceneObject::New().AddComponent<AnimEventManager>();
    manager.animator = manager.GetSceneObject().AddComponent<Animator>();
    manager.animator->SetController(controller);
    manager.SaveToExcel();

    EXPECT_EQ(Files::List("ExcelData"), (Texts{"Hero", "Idle"}));
    EXPECT_EQ(folder.Read("ExcelData/Hero/Hero@Attack.csv"),
              "\xEF\xBB\xBF"
              "clip_name,max_frame,frame,function_name,string_parameter,int_parameter,float_parameter\n"
              R"(Hero@Attack,1501,"1,234.50","Say""\","]] x, ]=",-3,-1E-07)"
              "\n");
    EXPECT_EQ(
        AnimEventManager::BuildScriptTable("ExcelData/Idle"),
        "AnimationEventConfig[\"Idle\"] = {{\" Idle \",  1501 ,  15.00 ,\"Step\", [[left]],  2  ,  0.25  },\n}\n");
    // Loading the table as Lua shows that a text with ]] inside survives and that the frame has
    // lost its thousands comma.
    SetGlobal("text", AnimEventManager::BuildScriptTable("ExcelData"));
    Lua(R"lua(
        AnimationEventConfig = {}
        assert(loadstring(text))()
        equal(AnimationEventConfig["Hero@Attack"], {{" Hero@Attack ", 1501, 1234.5, 'Say"\\', "]] x, ]=", -3, -1e-7}})
    )lua");
}

// An export that fails at any step, as on a full disk, leaves the clip's table as it was or as written, with nothing
// beside it, where it left the table cut short for the script table to read.
TEST_F(DesignerToolsTest, AnExportThatFailsLeavesTheTableWhole) {
    const auto& manager = SceneObject::New().AddComponent<AnimEventManager>();
    const AnimationClip& clip = Clip("Idle", {{"Step", 0.5f, "left", 0.25f, 2}, {"Hit", 0.75f, "right", 0.5f, 3}});
    manager.SaveClip(clip);
    const std::string written = folder.Read("ExcelData/Idle/Idle.csv");
    auto& faults = Local<FileFaults>();
    // Fails the first file operation, then the second, and so on, until n is past the last one and
    // the save succeeds with nothing injected. The old table is written before the fault is armed,
    // so this write is not counted.
    for (int n = 1;; ++n) {
        folder.Write("ExcelData/Idle/Idle.csv", "old");
        faults.FailNth(n, ENOSPC);
        try {
            manager.SaveClip(clip);
            ASSERT_EQ(faults.Injected(), 0) << "failure " << n << " was swallowed";
            faults.SetRule({});
            break;
        } catch (const FileError&) {
            // Disarmed before the checks, which read the folder themselves.
            faults.SetRule({});
            EXPECT_THAT(folder.Read("ExcelData/Idle/Idle.csv"), testing::AnyOf("old", written)) << "failure " << n;
            EXPECT_EQ(Files::List("ExcelData/Idle"), Texts{"Idle.csv"}) << "failure " << n;
        }
    }
    EXPECT_EQ(folder.Read("ExcelData/Idle/Idle.csv"), written);
}

// A damaged table is refused, or becomes a script that loads and does nothing but fill in the table.
TEST_F(DesignerToolsTest, ADamagedEventTableIsRefusedOrBecomesAHarmlessScript) {
    const std::string table =
        "\xEF\xBB\xBF"
        "clip_name,max_frame,frame,function_name,string_parameter,int_parameter,float_parameter\n"
        R"(Hero@Attack,1501,"1,234.50","Say""\","]] x, ]=",-3,-1E-07)"
        "\nHero@Attack,1501,15.00,Step,left,2,0.25\n";
    // BuildScriptTable may refuse a damaged table, but a script that it does return must load and
    // run. The sandbox holds nothing but the event table, so a call to a global such as os would
    // fail, and a global that the script sets would turn up in the loop.
    const auto counts = Testing::Mutate(Testing::Mutator(table), 200, [&](const std::string& bytes) {
        folder.Write("ExcelData/Hero/Hero@Attack.csv", bytes);
        SetGlobal("text", AnimEventManager::BuildScriptTable("ExcelData"));
        Lua(R"lua(
            local chunk = assert(loadstring(text))
            local sandbox = {AnimationEventConfig = {}}
            setfenv(chunk, sandbox)()
            for name in pairs(sandbox) do equal(name, "AnimationEventConfig") end
        )lua");
    });
    // Without this the test would also hold if nearly all variants were refused.
    EXPECT_GT(counts.accepted, 20);
}

TEST_F(DesignerToolsTest, TheExportRefusesUnsafeNamesAndBadRows) {
    const auto& manager = SceneObject::New().AddComponent<AnimEventManager>();
    // The part before @ becomes a folder and the whole name a file, so a separator or two dots
    // could lead out of ExcelData.
    for (const char* name : {"..", "..@up", "a/b", "a@..\\b"})
        EXPECT_THROW(manager.SaveClip(Clip(name, {{"Hit"}})), Error);
    // The refused clips have not even made the folder.
    Lua(R"lua(fails("no folder", Velk.AnimEventManager.SaveCsvToStringList))lua");

    folder.Write("ExcelData/a.csv", "header\nshort,row\n");
    Lua(R"lua(fails("out of range", Velk.AnimEventManager.SaveCsvToStringList))lua");
    // The frame goes into the script as a bare number, so text in that cell would become code.
    folder.Write("ExcelData/a.csv", "header\na,1,os.exit(),f,s,1,1\n");
    Lua(R"lua(fails("not a number", Velk.AnimEventManager.SaveCsvToStringList))lua");
}

// One line is one row, so a line break in a text would split its row, and the table would not read back.
TEST_F(DesignerToolsTest, AnExportOfATextThatBreaksItsLineIsRefusedAndLeavesTheTable) {
    const auto& manager = SceneObject::New().AddComponent<AnimEventManager>();
    manager.SaveClip(Clip("Idle", {{"Step", 0.5f, "left", 0.25f, 2}}));
    const std::string written = folder.Read("ExcelData/Idle/Idle.csv");
    // A good event stands before the broken one, so the refusal must come before the table is
    // touched. One break is in the string parameter, the other in the function name.
    for (const AnimationEvent& broken : {AnimationEvent{"Step", 0.5f, "two\nlines"}, AnimationEvent{"Step\r", 0.5f}})
        EXPECT_THROW(manager.SaveClip(Clip("Idle", {{"Hit"}, broken})), Error);
    EXPECT_EQ(folder.Read("ExcelData/Idle/Idle.csv"), written);
    EXPECT_EQ(Files::List("ExcelData/Idle"), Texts{"Idle.csv"});
}

TEST_F(DesignerToolsTest, JsonIsReformattedInItsOwnOrder) {
    // The key b stays before a, so keys are not sorted. The 100000 nested brackets are well formed
    // but refused for their depth. Bad input gives null and a logged error instead of raising.
    Lua(R"lua(
        local Format = Velk.AnimEventManager.Format
        equal(Format(' {"b": [1, 2.5], "a": "é"} ', false), '{"b":[1,2.5],"a":"é"}')
        equal(Format('{"a":1}', true), '{\n    "a": 1\n}')
        equal({Format("{oops", true), Format(("["):rep(1e5) .. ("]"):rep(1e5), true)}, {"null", "null"})
    )lua");
    EXPECT_TRUE(TakeError("bad JSON") && TakeError("nested"));
}

TEST_F(DesignerToolsTest, ADocumentNumbersFindsAndPrintsItsDialogues) {
    // A dialogue's id is the chat's id times 10 plus its index: 30, 31 and 32 in chat 3, with 33
    // next. GetDialogue gives nil outside 0 to 2, and names match by case, so Ann has 30 and 32.
    // With the last ChatId the product passes the 32 bit range, and adding a dialogue must still
    // not raise.
    Lua(R"lua(
        local document, chat = Velk.Cutscene.CutsceneDocxData.New(), Velk.Cutscene.CutsceneDocxChat.New()
        document.FileName, chat.ChatId = "act", 3
        document:AddChat(chat)
        document:AddNormalContent("one")
        document:AddNormalContent("two")
        for _, actor in ipairs{"Ann", "ann", "Ann"} do chat:AddDialogue(actor, "smile", "Hi") end
        equal({chat.DialogueId, chat.DialogueCount, chat:GetDialogue(3), chat:GetDialogue(-1)}, {33, 3})
        local lines = document:GetActorDialogueList("Ann")
        equal({#lines, lines[1].id, lines[2].id}, {2, 30, 32})
        assert(lines[1] == chat:GetDialogue(0) and document:GetChatArray()[1] == chat)
        document:Print()
        chat.ChatId = 2^31 - 1
        chat:AddDialogue("", "", "")
    )lua");
    Texts printed;
    for (const LogLine& line : log) printed.push_back(line.message);
    // Keeps the log up to the first dialogue. A shorter log would be padded with empty texts and
    // fail the comparison.
    printed.resize(8);
    EXPECT_EQ(
        printed,
        (Texts{"====================act=================", "=================Content count===2=================",
               "one\ntwo", "=================Chat count===1=================",
               "=================Chat ID===3=================", "=================Dialogue count===3=================",
               "=================Dialogue ID===30=================", "Ann(smile):Hi"}));
}

TEST(CutsceneDocxReaderTest, PatternsTakeEitherColon) {
    using Reader = Cutscene::CutsceneDocxReader;
    // Leaves out group 0, the whole match. A line that does not match gives an empty list.
    const auto groups = [](const Pattern& pattern, std::string_view line) {
        const auto match = pattern.Find(line);
        return match ? Texts(match->groups.begin() + 1, match->groups.end()) : Texts();
    };
    EXPECT_EQ(groups(Reader::ChapterPatterns()[0], "节点一：（开场）"), Texts{"开场"});
    // A speaker may contain an underscore or a question mark, and the speech may run over a line
    // break. A line with a mood in brackets does not match the plain dialogue pattern below, which
    // leaves it to the one with emoji.
    EXPECT_EQ(groups(Reader::DialoguePatterns()[1], "小明_2？:你\n好"), (Texts{"小明_2？", "你\n好"}));
    EXPECT_EQ(groups(Reader::DialoguePatterns()[0], "小明（笑）：好"), Texts{});
    EXPECT_EQ(groups(Reader::DialogueWithEmojiPatterns()[0], "小明（笑）：好"), (Texts{"小明", "笑", "好"}));
}

TEST_F(DesignerToolsTest, TheEditorsScreensRunWithoutTheAuthoringTool) {
    // The callbacks passed are error itself, so calling one would raise. Options are replaced as
    // texts, the number 1 becoming a string, and nil leaves them as they were.
    Lua(R"lua(
        local Editor = Velk.Cutscene.CutsEditorManager
        local dropdown = Engine.SceneObject.New():AddComponent(Engine.Dropdown)
        Editor.ModifyDropdownOptions({"old"}, dropdown)
        Editor.ModifyDropdownOptions({1, "a"}, dropdown)
        Editor.ModifyDropdownOptions(nil, dropdown)
        equal(dropdown.options, {"1", "a"})
        fails("needs a dropdown", Editor.ModifyDropdownOptions, {})

        Editor.SaveTxtData("name", "{}", error)
        Velk.Cutscene.CutsceneDocxReader.ImportDocxFile(error)
        Velk.Cutscene.CutsceneDocxReader.New():ImportDocxFile(error)
        equal({Editor.ExistAssetInBundle("a"), Editor.ExistAnimationInAnimatorController("b")}, {false, true})

        -- Either would raise or warn if it looked for its program.
        local Fashion = Velk.Fashion.FashionEditorHelper
        Fashion.SetConfigPath("/table", "export.bat")
        Fashion.SVNCommitTable()
        Fashion.ExportTableToClient()
    )lua");
    EXPECT_FALSE(Logged("Not exist Dir"));
    // No folder can be chosen here, which is reported as no value and not as an empty path.
    EXPECT_EQ(DllUtils::SelectFolder("Pick", "/", nullptr), std::nullopt);
}

TEST(CutsEditorManagerTest, TheLastFolderSurvivesARestart) {
    const Testing::TempFolder data;
    // Each round is a client of its own on the same data folder. The first finds nothing stored;
    // the second reads what the first one set before it shut down.
    for (const char* expected : {"", "/scenes"}) {
        const Runtime client({.persistentDataPath = data.Path()}, Bindings::Media);
        EXPECT_EQ(Cutscene::CutsEditorManager::LastOperateFolder(), expected);
        Cutscene::CutsEditorManager::SetLastOperateFolder("/scenes");
    }
}

struct AuthoringHostTest : DesignerToolsTest {
    AuthoringHostTest() : DesignerToolsTest({.platform = HostPlatform::MacEditor}) {}

    void WriteScript(const std::string& path, const std::string& body) {
        // The script is started directly, without naming a shell, so it needs the permission to
        // execute.
        fs::permissions(folder.Write(path, "#!/bin/sh\n" + body), fs::perms::owner_all);
    }
};

TEST_F(AuthoringHostTest, ProgramsGetTheirArgumentsAndFolderWithoutAShell) {
    WriteScript("bin/show", R"(printf '%s|' "${PWD##*/}" "$@")");
    // The script prints the last part of its working folder and then its arguments, each with a
    // bar after it. It runs in its own folder, bin; $HOME and * arrive unexpanded, and the empty
    // argument is kept, as the final bar shows.
    EXPECT_EQ(CommandRunner("bin/show").Run({"a b", "$HOME; *", ""}), "bin|a b|$HOME; *||");
    // This is more than a pipe commonly holds, so the output must be read while the program runs,
    // or both sides would wait for ever.
    EXPECT_EQ(CommandRunner("head", "/dev").Run({"-c", "200000", "zero"}).size(), 200000u);
    EXPECT_THROW(CommandRunner(""), Error);
#ifdef __x86_64__  // An emulator reports a failed start only as an exit status.
    EXPECT_THROW(CommandRunner("bin/absent").Run({}), Error);
#endif

    WriteScript("bin/export.bat", "touch exported");
    EditorHelper::RunMyBat("absent.bat", "bin/");
    EXPECT_TRUE(Logged("Not exist Dir"));
    EditorHelper::RunMyBat("export.bat", "bin/");
    // The batch file may still be running when RunMyBat returns, so frames run until its result
    // appears. That it appears in bin shows the working folder.
    RunUntil([] { return Files::IsFile("bin/exported"); });
}

TEST_F(DesignerToolsTest, TheGpuViewsFollowTheirButtons) {
    Camera& camera = SceneObject::New().AddComponent<Camera>();
    camera.backgroundColor = Color::black;
    // Two quads, one behind the other, give the overdraw view two layers at the sampled pixel.
    for (const float z : {1.0f, 1.1f}) {
        SceneObject& quad = CreatePrimitive(Primitive::Quad);
        quad.GetTransform().SetPosition({0, 0, z});
        quad.GetComponent<Renderer>()->SetSharedMaterial(&Create<Material>("Unlit"));
    }
    auto& view = camera.GetSceneObject().AddComponent<DebugGPU>();
    view.mipmapShader = Shader::Find("Debug/Mipmap");
    view.overdrawShader = Shader::Find("Debug/Overdraw");
    const auto showsAfterButton = [&](int button, Color color) {
        RunFrames(2);
        // The buttons are 26 pixels apart: 0 at y = 182, 1 at 156 and 2 at 130. The sampled pixel
        // (130, 70) lies on the quads and away from the taps.
        Input::Get().PushTap({25, 182 - 26.0f * button});
        RunFrames(5);
        return Picture().Shows(130, 70, color);
    };
    EXPECT_TRUE(showsAfterButton(1, {0.2f, 0.2f, 1}));
    EXPECT_TRUE(showsAfterButton(0, Color::white));
    EXPECT_TRUE(showsAfterButton(2, {0.2f, 0.08f, 0.04f}));
    // Once disabled, the component must ignore the tap and give back the plain white picture.
    view.SetEnabled(false);
    EXPECT_TRUE(showsAfterButton(2, Color::white));
}

TEST_F(DesignerToolsTest, TheMouseMovesACameraAndAModelInOppositeSenses) {
    SceneObject &camera = SceneObject::New(), &model = SceneObject::New();
    // The camera component is all that tells the two objects apart, and it counts even when
    // disabled.
    camera.AddComponent<Camera>().SetEnabled(false);
    for (SceneObject* object : {&camera, &model})
        object->AddComponent<Framework::MouseOrbit_ForEditor>().RotateSpeed = 9;

    // Queued before the drag, so the drag's frames handle it. The wheel shrinks the model, to
    // 0.98, instead of moving it forward.
    Input::Get().PushScroll(1);
    Drag(1, {100, 0});
    EXPECT_TRUE(IsAt(camera.GetTransform(), {-4, 0, 5}));
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 0.98f, 1e-5f);
    Drag(0, {0, 20});
    EXPECT_TRUE(IsAt(camera.GetTransform(), {-5, 0, 5}));
    EXPECT_TRUE(IsAt(model.GetTransform(), {-1, 0, 0}));
}

TEST_F(DesignerToolsTest, TheTestPlayerWalksToAClickAndTheCameraFollows) {
    // The box is 1 high with its centre at y = -0.5, so its top is the ground at y = 0. At
    // distance 10 and 45 degrees the camera stands 10 * 0.707 = 7.07 above the player and as far
    // behind.
    Load(R"({"components": [{"type": "Engine.NavSystem", "graphs": [{"type": "Engine.GridGraph"}]}], "children": [
        {"components": [{"type": "Engine.BoxCollider", "center": [0, -0.5, 0], "size": [10, 1, 10]}]},
        {"tag": "MainCamera", "components": [{"type": "Engine.Camera", "cullingMask": []}]},
        {"name": "Player", "components": [{"type": "Engine.NavAgent"}, {"type": "Velk.TestPlayer", "distance": 10}]}]})");
    RunFrames();
    const Transform &player = SceneObject::Find("Player")->GetTransform(), &view = Camera::Main()->GetTransform();
    EXPECT_TRUE(IsAt(view, {0, 7.07f, -7.07f}, 0.05f));
    // Taps the pixel at which the camera shows the goal, without the depth of the projected point.
    Input::Get().PushTap(XY(Camera::Main()->WorldToScreenPoint({2.5f, 0, 1.5f})));
    RunSeconds(4);
    EXPECT_TRUE(IsAt(player, {2.5f, 0, 1.5f}, 0.3f));
    EXPECT_TRUE(IsAt(view, player.Position() + Vector3{0, 7.07f, -7.07f}, 0.05f));
}

TEST_F(DesignerToolsTest, AReferencePictureLoadsOncePerPath) {
    folder.Write("mock.png", Bitmap(30, 20, PixelFormat::Rgb24).EncodePng());
    SceneObject& object =
        Load(R"({"components": [{"type": "ReferencePicture", "SprPath": "mock.png"}, {"type": "Engine.Image"}]})");
    auto& picture = *object.GetComponent<ReferencePicture>();
    const Sprite* loaded = object.GetComponent<Image>()->GetSprite();
    EXPECT_EQ(object.GetComponent<RectTransform>()->LocalRect().Size(), (Vector2{30, 20}));
    EXPECT_EQ(object.Name(), "参考图-记得删");

    picture.SaveLayout();
    // The same path must not load again, or the sprite would be another object, and it must not
    // count as a change of layout.
    picture.SetSprPath("mock.png");
    EXPECT_EQ(object.GetComponent<Image>()->GetSprite(), loaded);
    EXPECT_FALSE(picture.HasLayoutChanged());
    picture.SetSprPath("gone.png");
    EXPECT_EQ(object.GetComponent<Image>()->GetSprite(), nullptr);
    EXPECT_TRUE(Logged("cannot find sprite file : gone.png"));

    // The name lies between the last separator of either kind and the last dot. Without a
    // separator, or without a dot after it, the result is empty.
    for (const auto& [path, name] : {std::pair{"c:\\a/b.c.png", "b.c"}, {"b.png", ""}, {"a.d/b", ""}}) {
        EXPECT_EQ(ReferencePicture::GetFileName(path), name);
    }
}

TEST_F(DesignerToolsTest, TheGeneratorBuildsRingsLevelByLevel) {
    auto& generator = *Load(R"({"components": [{"type": "Framework.SceneObjectGenerateor_ForArtist",
        "side": 4, "clip": 2, "radius": 1, "height": 2}]})")
                           .GetComponent<Framework::SceneObjectGenerateor_ForArtist>();
    // With nothing to copy this logs an error and builds nothing, so the tower made next is the
    // first child, New0.
    generator.Genarate();
    EXPECT_TRUE(TakeError("toCopy物理无效"));

    generator.toCopy = SceneObject::New("Post");
    generator.Genarate();
    // Modify must leave one tower with its 8 copies, not add a second.
    generator.Modify();
    ASSERT_EQ(generator.GetTransform().ChildCount(), 1);
    const Transform& tower = *generator.GetTransform().Find("New0");
    // Four sides on a circle of radius 1 stand 90 degrees apart. A height of 2 in 2 levels puts
    // the rings at y = 0 and y = 1, so there are 4 * 2 = 8 copies.
    const Vector3 ring[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    ASSERT_EQ(tower.ChildCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tower.GetChild(i).Name(), i < 4 ? "Post0" : "Post1");
        EXPECT_TRUE(IsAt(tower.GetChild(i), ring[i % 4] + Vector3{0, i < 4 ? 0.0f : 1.0f, 0}));
    }
}

TEST_F(DesignerToolsTest, TheLightToolScalesLightsAndUndoesIt) {
    Light& light = SceneObject::New().AddComponent<Light>();
    light.color = {0, 0, 1};
    SetGlobal("light", light);
    auto& tool = SceneObject::New().AddComponent<Framework::LightTool_ForArtist>();
    // The null entry is skipped, so the tool reports one light.
    tool.lights = {nullptr, light};
    tool.IntensityPercent = tool.ColorHPercent = tool.ColorSPercent = tool.ColorVPercent = 0.5f;
    tool.Go();
    EXPECT_TRUE(Logged("对1个灯操作成功！"));
    // Blue has hue 2/3, saturation 1 and value 1. Halved, that is hue 1/3, which is green, with
    // 0.5 for the other two, so green is 0.5 and the rest 0.5 * (1 - 0.5) = 0.25.
    Lua("near(light.color, Engine.Color(0.25, 0.5, 0.25)); near(light.intensity, 0.5)");
    tool.Revert();
    Lua("near(light.color, Engine.Color(0, 0, 1)); near(light.intensity, 1)");
}

}  // namespace
