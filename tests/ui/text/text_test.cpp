#include <nlohmann/json.hpp>

#include "platform/binding/registry.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/object_reader.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "support/memory_mappings.h"
#include "support/mutations.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "ui/bindings.h"
#include "ui/text/emoji_text.h"
#include "ui/text/tagged_text.h"

namespace {

using namespace Engine;
using Testing::Picture;

constexpr Color kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Why the tests of very long texts skip where shrinking a mapping loses what follows it (see memory_mappings.h).
constexpr const char* kLongTextsNeedShrinkingMappings =
    ", and the long texts of this test make the Lua heap shrink its large blocks";

/// The UI, and `Test.Mesh.Triangles(graphic)` and `Test.Mesh.Revision(graphic)`, which rises whenever the mesh is
/// filled.
void DeclareUiAndMeshes(Registry& registry) {
    registry.Include(Bindings::Ui);
    registry.StaticClass("Test.Mesh")
        .Static("Triangles",
                [](const Graphic& graphic) {
                    return static_cast<int>(graphic.GetRenderer().GetMesh().Indices().size() / 3);
                })
        .Static("Revision",
                [](const Graphic& graphic) { return static_cast<double>(graphic.GetRenderer().Revision()); });
}

struct TextTest : Testing::UiTest<DeclareUiAndMeshes> {
    TextTest() {
        auto& texture = Create<Texture2D>(2, 1);
        texture.SetPixels({kGreen, kBlue});
        texture.Apply();
        texture.filterMode = FilterMode::Point;
        SetGlobal("sprites",
                  std::vector{&Create<Sprite>(texture, Rect{0, 0, 1, 1}), &Create<Sprite>(texture, Rect{1, 0, 1, 1})});
        Lua(R"lua(
            local atlas = EmojiSpriteAsset()
            for i, sprite in ipairs(sprites) do
                local entry = EmojiSpriteInfo()
                entry.name, entry.sprite = "smile_" .. i, sprite
                atlas.listSpriteInfor[i] = entry
            end
            chat = element(UIGraphicText, 0, 160, 200, 200)
            chat.enabled, chat.fontSize = false, 20
            local child = element(UIGraphicTextSprites, 0, 0, 200, 200, chat.transform)
            child.m_spriteAsset, child.raycastTarget = atlas, false
            chat.enabled = true
            heard = {}
            function hear(...) heard[#heard + 1] = {...} end
        )lua");
    }
};

TEST_F(TextTest, EmojiInChineseTextCycleAndAreClicked) {
    Lua(R"lua(
        chat.text = "你好<quad name=smile size=20 width=1.5 des=0 />世界<quad name=smile size=20 width=1 des=hi />"
        chat:AddClickListener(hear)
        wait(2)
    )lua");
    EXPECT_EQ(Picture().Count(kGreen), 600 + 400);
    RunSeconds(0.2f);
    EXPECT_EQ(Picture().Count(kBlue), 600 + 400);
    Lua("tap(55, 352); tap(120, 352); equal(heard, {{nil, 'hi'}})");
}

TEST_F(TextTest, AWrappedLinkIsUnderlinedAndClickableOnEachLine) {
    Lua(R"lua(
        chat.text, chat.IsNeedUnderLine = "<a href=shop>一二三四五六七八九十国国国</a>国国", true
        chat:AddClickListener(hear, {"me"})
        local event = element(Velk.UILinkText, 300, 160, 100, 200)
        event.text, event.fontSize = "去<e type=3 params=p color=#00FF00>国国国国国国</e>", 20
        event:SetUnderLineColor(Engine.Color(1, 1, 0))
        event:SetEventClickListener(hear)
        wait()
        for _, at in ipairs{{100, 350}, {30, 326}, {90, 326}, {310, 348}, {350, 348}, {310, 324}} do tap(at[1], at[2]) end
        equal(heard, {{{"me"}, "shop"}, {{"me"}, "shop"}, {3, "p", "国国国国国国"}, {3, "p", "国国国国国国"}})
    )lua");
    const Picture picture;
    for (const int y : {334, 308}) {
        EXPECT_GT(picture.Count(kBlue, {0, y, 200, 24}, 0.3f), 30) << y;
        EXPECT_GT(picture.Count({1, 1, 0}, {300, y, 100, 24}, 0.3f), 30) << y;
    }
}

TEST_F(TextTest, ColourRunsFadeAndTemplatesAreTranslated) {
    Lua("Velk.LocalizationString = {formatView = function(text, flag) return '<color=' .. text .. '>█ ' .. flag .. "
        "'</color>' end}");
    const auto document = nlohmann::json::parse(R"({"components": [
        {"type": "Velk.UIRichAlphaText", "text": "magenta", "fontSize": 40, "color": [1, 1, 1, 0.5]},
        {"type": "Velk.LocalizationText", "extraFlag": 7}, {"type": "Velk.NonBreakingSpaceText"}]})");
    const auto& text = *Instantiate(ReadTemplate(document, {}), &canvas.GetTransform()).GetComponent<Text>();
    RunFrames();
    EXPECT_EQ(text.GetText(), "<color=magenta>█\u00A07</color>");
    EXPECT_GT(Picture().Count({0.5f, 0, 0.5f}), 500);
    Lua(R"lua(
        local Def = Velk.Languages.LanguagesDef
        Def.CurrentLanguage = Velk.Languages.Languages.EN
        equal({Def.CurrentLanguageResRootPath, Def.IsZHBundle("en/ui"), Def.IsZHBundle("ui/en")}, {"ENGameAssets", false, true})
    )lua");
}

TEST_F(TextTest, TheTypewriterKeepsItsMarkupWhole) {
    Lua(R"lua(
        local text, seen = element(Engine.Text, 0, 0, 100, 100), {}
        Velk.TextUtil.AddTextChangeListener(text, function(shown) seen[#seen + 1] = shown end)
        local writer = TextTypeWriter.Get(text.gameObject)
        writer:SetShowAllCallback(hear)
        writer:Init("<b>你</b>a<", 0.1)
        waitSeconds(0.34)
        equal({seen, #heard}, {{"<b>你</b>", "<b>你</b>a", "<b>你</b>a<"}, 0})
        waitSeconds(0.3)
        equal({writer.isActive, #heard}, {false, 1})
        -- The listener hears every change of the layout, with the content as it stands, and no unchanged content.
        seen = {}
        text.fontSize = text.fontSize + 2
        text.text = text.text
        equal(seen, {"<b>你</b>a<"})
    )lua");
}

// A label that a compiled loop sets is set from the trace while nothing listens to it, and reaches its listener at
// every set once something does.
TEST_F(TextTest, ALoopSetsATextAsOftenWhetherOrNotItIsListenedTo) {
    Lua(R"lua(
        local text, seen = element(Engine.Text, 0, 0, 100, 100), {}
        local function count(upTo) for i = 1, upTo do text.text = tostring(i) end end
        count(300)
        equal(text.text, "300")
        Velk.TextUtil.AddTextChangeListener(text, function(shown) seen[#seen + 1] = shown end)
        count(300)
        equal({#seen, seen[1], seen[300], text.text}, {300, "1", "300", "300"})
    )lua");
}

TEST_F(TextTest, PagesFitTheirBoxAndLoseNothing) {
    Lua(R"lua(
        local text, Util = element(Engine.Text, 0, 0, 150, 70), Velk.TextUtil
        local function bare(s) return (s:gsub("</?b>", ""):gsub("\n", "")) end
        local content = ("Some <b>bold words, 还有很长很长很长的中文句子</b>\nand_one_word_that_is_far_too_long_to_fit " ..
                         "<quad name=x size=30 width=1 des=0 />\n\n"):rep(4)
        local pages = Util.SplitContentToFitTextComponent(text, content)
        assert(#pages > 4)
        text.horizontalOverflow = Engine.HorizontalOverflow.Overflow
        for _, page in ipairs(pages) do
            assert(Util.GetPreferredWidth(page, text) <= 150 and Util.GetPreferredHeight(page, text) <= 70, page)
            equal(select(2, page:gsub("<b>", "")), select(2, page:gsub("</b>", "")))
        end
        equal(bare(table.concat(pages)), bare(content))
        equal(Util.SplitContentToFitTextComponent(text, "aaaaaaaaaa bbbbbbbbbbbbbb\nc\nd\ne"), {"aaaaaaaaaa \nbbbbbbbbbbbbbb\nc\nd", "e"})
        equal(Util.SplitContentToFitTextComponent(text, "<b></b>"), {})
        assert(#table.concat(Util.SplitContentToFitTextComponent(text, ("<b>\n"):rep(2000))) < 100000)
    )lua");
}

TEST_F(TextTest, PagesReopenAndCloseEveryTagThatSpansThem) {
    Lua(R"lua(
        local text, Util = element(Engine.Text, 0, 0, 150, 70), Velk.TextUtil
        -- A tag that is never closed is reopened but not closed; one that closes nothing stays as it is.
        local pages = Util.SplitContentToFitTextComponent(text, "<i>x</i> <a href=shop>1\n2\n3\n4\n5</a><x>6<b>\n7\n8\n9\n10</b></b>")
        equal(pages, {"<i>x</i> <a href=shop>1\n2\n3\n4</a>", "<a href=shop>5</a><x>6<b>\n7\n8\n9</b>", "<x><b>10</b></b>"})
        local closed = ("<b>a</b><color=#ff0000>b</color>"):rep(3000)
        equal(#table.concat(Util.SplitContentToFitTextComponent(text, closed)) < 2 * #closed, true)
        -- Few open tags, but long ones, each reopened and closed by every line of one character that they span.
        local long = ""
        for i = 1, 16 do long = long .. "<a" .. i .. " href=" .. ("x"):rep(100) .. ">" end
        local lines = Util.SplitContentToFitTextComponent(element(Engine.Text, 0, 0, 20, 70), long .. ("国"):rep(1000))
        for line in table.concat(lines, "\n"):gmatch("[^\n]+") do assert(#line < 1200, #line) end
    )lua");
}

TEST_F(TextTest, HostileChatIsSurvived) {
    Lua(R"lua(
        local texts = {chat, element(Velk.UILinkText, 0, 0, 200, 100), element(Velk.UIRichAlphaText, 0, 0, 200, 100)}
        for _, piece in ipairs{"<", "<a href=x>", "<color=#12>\255", "<e type=99999999999 params=p color=?>\240\159</e>", "<b>a", "<x>a",
                               "<quad name=#### size=99999999999999999999 width=.5% des=\254 />"} do
            local hostile = piece:rep(65536 / #piece)
            for _, text in ipairs(texts) do text.text = hostile end
            tap(10, 90)
            assert(#Velk.TextUtil.SplitContentToFitTextComponent(chat, hostile) > 0)
        end
    )lua");
}

// A name of thousands of distinct characters, drawn large on one line, would fill the whole glyph texture of its font,
// and every other text of the font, refreshed when the texture was emptied for it, found no room and stayed blank for
// good, after the name was gone too.
TEST_F(TextTest, AnOversizedNameLeavesOtherTextsTheirGlyphs) {
    std::string name;
    for (char32_t character = U'一'; character < U'一' + 5000; ++character) Utf8::Append(name, character);
    SetGlobal("name", name);
    Lua(R"lua(
        chat.enabled = false
        label = element(Engine.Text, 0, 0, 300, 100)
        label.text, label.fontSize = "Hello", 40
        tap(5, 5)
        hostile = element(Engine.Text, 300, 200, 300, 100)
        hostile.text, hostile.fontSize, hostile.horizontalOverflow = name, 60, Engine.HorizontalOverflow.Overflow
        tap(5, 5)
    )lua");
    const int inked = Picture().Count(Color::white, {0, 0, 300, 100}, 0.5f);
    EXPECT_GT(inked, 500);
    Lua("hostile.enabled = false tap(5, 5)");
    EXPECT_EQ(Picture().Count(Color::white, {0, 0, 300, 100}, 0.5f), inked);
}

// Names that each fit in the glyph texture of their font but not all together took, when it was emptied for one of
// them, the room of a label refilled after them, which stayed blank after they were hidden or gone. Only texts of many
// distinct glyphs empty it as they go: a small one, or a long one of a few letters, holds too little to make room, and
// a list that hides one each frame would have the names' thousands of glyphs drawn again each time.
TEST_F(TextTest, ALabelThatNamesCrowdedOutGetsItsGlyphsOnceTheyAreGone) {
    std::vector<std::string> names(8);
    for (char32_t character = U'一'; character < U'一' + 8 * 900; ++character)
        Utf8::Append(names[(character - U'一') / 900], character);
    SetGlobal("names", names);
    Lua(R"lua(
        chat.enabled = false
        label = element(Engine.Text, 0, 0, 300, 100)
        label.text, label.fontSize = "Hello", 40
        function crowd(hide)
            local shown = {}
            for i, name in ipairs(names) do
                shown[i] = element(Engine.Text, 0, 200, 300, 100)
                shown[i].text, shown[i].fontSize, shown[i].horizontalOverflow = name, 60, Engine.HorizontalOverflow.Overflow
            end
            label.transform:SetAsLastSibling()
            tap(5, 5)
            shown[1].text = names[1] .. "x"
            tap(5, 5)
            -- Neither a small text nor a long one of a few letters holds the room.
            for _, content in ipairs{"small", ("ab "):rep(200)} do
                local few = element(Engine.Text, 0, 100, 100, 20)
                few.text, few.fontSize, few.horizontalOverflow = content, 60, Engine.HorizontalOverflow.Overflow
                wait(2)
                local revision = Test.Mesh.Revision(shown[8])
                hide(few)
                wait()
                equal(Test.Mesh.Revision(shown[8]), revision)
            end
            for _, text in ipairs(shown) do hide(text) end
            tap(5, 5)
        end
        tap(5, 5)
    )lua");
    const int inked = Picture().Count(Color::white, {0, 0, 300, 100}, 0.5f);
    EXPECT_GT(inked, 500);
    for (const char* hide :
         {"function(text) text.enabled = false end", "function(text) Engine.Object.Destroy(text.gameObject) end"}) {
        Lua(std::string("crowd(") + hide + ")");
        EXPECT_EQ(Picture().Count(Color::white, {0, 0, 300, 100}, 0.5f), inked) << hide;
    }
}

// Whatever an unchanged text holds, no frame lays it out again, and it draws a box's worth of triangles at the most,
// not a text's: a run of 100,000 combining marks on one letter draws as a few dozen glyphs, as 100,000 letters draw
// only the lines that fit, and 30,000 lines that a line spacing of zero lays at one place draw as a few dozen lines.
// (Bold marks have an advance, so those among tags stand side by side.)
TEST_F(TextTest, AnUnchangedTextCostsNothingAFrame) {
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows << kLongTextsNeedShrinkingMappings;
    Lua(R"lua(
        local texts = {chat, element(Engine.Text, 0, 0, 200, 100), element(Velk.UILinkText, 0, 0, 200, 100),
                       element(Velk.UIRichAlphaText, 0, 0, 200, 100)}
        local mark = "\204\129"
        local contents = {
            marks = "a" .. mark:rep(30000),
            ["marks among tags"] = "a" .. ("<b>" .. mark .. "</b>"):rep(10000),
            ["marks on every line"] = ("a" .. mark:rep(1000) .. "\n"):rep(100),
            ["zero-width spaces"] = ("\226\128\139"):rep(30000),
            spaces = (" "):rep(30000),
            letters = ("a"):rep(30000),
            chinese = ("国"):rep(30000),
        }
        for name, content in pairs(contents) do
            for _, text in ipairs(texts) do
                text.text = content
                wait()
                local revision = Test.Mesh.Revision(text)
                wait(3)
                equal(Test.Mesh.Revision(text), revision)
                local triangles = Test.Mesh.Triangles(text)
                assert(triangles < 10000, ("%s: %d triangles"):format(name, triangles))
            end
        end
        for _, text in ipairs(texts) do
            text.lineSpacing, text.verticalOverflow = 0, Engine.VerticalOverflow.Overflow
            text.text = ("a\n"):rep(30000)
            wait()
            local triangles = Test.Mesh.Triangles(text)
            assert(triangles < 10000, ("lines at one place: %d triangles"):format(triangles))
        end
    )lua");
}

// A preferred size is measured once for what the text holds and how it is set: layouts and scripts that ask again,
// frame after frame, lay nothing out again, while any change is measured anew. (The first measure of this text takes
// as long as fifty thousand reads of a kept one would.)
TEST_F(TextTest, AnUnchangedTextIsMeasuredOnce) {
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows << kLongTextsNeedShrinkingMappings;
    Lua(R"lua(
        local text = element(Engine.Text, 0, 0, 200, 100)
        text.text = "a" .. ("\204\129"):rep(100000) .. (" b"):rep(20000)
        local width, height
        -- A line spacing that is no number, laid out as 1, never equals itself.
        for _, spacing in ipairs{0 / 0, 2} do
            text.lineSpacing = spacing
            local began = os.clock()
            width, height = text.preferredWidth, text.preferredHeight
            local first = os.clock() - began
            began = os.clock()
            for _ = 1, 50 do
                equal(text.preferredWidth, width)
                equal(text.preferredHeight, height)
            end
            local again = os.clock() - began
            assert(again < first, ("50 measures of an unchanged text took %.3f s, the first %.3f s"):format(again, first))
        end

        text.fontSize = text.fontSize * 2
        assert(text.preferredWidth > width and text.preferredHeight > height)
        text.fontSize = text.fontSize / 2
        equal({text.preferredWidth, text.preferredHeight}, {width, height})
        text.rectTransform.sizeDelta = Engine.Vector2(400, 100)
        assert(text.preferredHeight < height)
        text.text = "b"
        assert(text.preferredWidth < width)
    )lua");
}

// Damaged markup shows, pages and types out in every kind of text, and never raises.
TEST_F(TextTest, DamagedMarkupIsShownWithoutAnError) {
    Lua(R"lua(
        local page = element(Engine.Text, 0, 0, 150, 70)
        local texts = {chat, page, element(Velk.UILinkText, 0, 0, 200, 100), element(Velk.UIRichAlphaText, 0, 0, 200, 100)}
        local writer = TextTypeWriter.Get(page.gameObject)
        function show(markup)
            for _, text in ipairs(texts) do text.text = markup end
            Velk.TextUtil.SplitContentToFitTextComponent(page, markup)
            writer:Init(markup, 0.01)
            wait()
            tap(10, 90)
        end
    )lua");
    const std::string markup =
        "<b>粗<i>i</i></b><color=#FF000080>red</color> <size=30>big</size>\n<a href=x>link</a>"
        "<e type=1 params=p color=#FF0000>smile_1</e><quad name=x size=20 width=1 des=0 />后";
    Testing::Mutate(Testing::Mutator(markup), 40, [&](const std::string& bytes) {
        const Velk::TaggedText tagged(bytes);
        EXPECT_EQ(tagged.Slice(0, tagged.Length()), tagged.Whole());
        SetGlobal("markup", bytes);
        Lua("show(markup)");
    });
}

}  // namespace
