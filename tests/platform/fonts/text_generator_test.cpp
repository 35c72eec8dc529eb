/*
 * Lays out strings with one set of text settings and checks the quads, line starts and sizes that
 * come back. The fixture's helpers read those settings at each call, so a test changes a field and
 * calls them again to see its effect. The mesh holds four vertices for each character it keeps,
 * markup included, and four more at the end, hence the "+ 4" in the counts. A character's index
 * thus finds its quad, and the tests rely on that throughout.
 */
#include "platform/fonts/text_generator.h"

#include "platform/fonts/font.h"
#include "platform/fonts/glyph_atlas.h"
#include "platform/render/texture_2d.h"
#include "platform/text/utf8.h"
#include "support/client_test.h"
#include "support/mutations.h"

namespace Engine {
namespace {

class TextGeneratorTest : public Testing::ClientTest {
protected:
    GeneratedText Generate(std::string_view text) const { return TextGenerator::Generate(text, settings); }
    float Width(std::string_view text) const { return TextGenerator::PreferredWidth(text, settings); }
    float Height(std::string_view text) const { return TextGenerator::PreferredHeight(text, settings); }

    // Vertices run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom
    // left. Corners 3 and 1 are therefore the lowest and the highest. The index counts code
    // points, so a byte offset serves only where the text before it is ASCII.
    static Rect QuadOf(const GeneratedText& text, std::size_t character) {
        return Rect::FromCorners(XY(text.vertices[4 * character + 3].position),
                                 XY(text.vertices[4 * character + 1].position));
    }

    std::vector<int> LineStarts(std::string_view text) const {
        std::vector<int> starts;
        for (const GeneratedText::Line& line : Generate(text).lines) starts.push_back(line.firstCharacter);
        return starts;
    }

    // With the pivot at the top left, x runs from 0 to the width and y from 0 down to minus the
    // height.
    TextSettings settings{.font = Font::Default(), .fontSize = 20, .extents = {400, 400}, .pivot = {0, 1}};
};

TEST_F(TextGeneratorTest, GivesEveryCharacterAQuadAndMarkupNoArea) {
    // Eleven characters: A is 0, the opening tag 1 to 3, the Chinese character 4, the closing tag
    // 5 to 8, the broken byte 9 and the emoji 10. A byte that is no UTF-8 still counts as one.
    const GeneratedText text = Generate("A<b>中</b>\xFF😀");
    ASSERT_EQ(text.vertices.size(), 4 * 11 + 4u);
    for (const std::size_t drawn : {0, 4}) EXPECT_GT(QuadOf(text, drawn).width, 8);
    for (const std::size_t markup : {1, 3, 5, 8}) EXPECT_EQ(QuadOf(text, markup).Size(), Vector2{});

    const Rect a = QuadOf(text, 0);
    EXPECT_GT(a.height, 8);
    EXPECT_EQ(XY(text.vertices[0].position), (Vector2{a.x, a.Max().y}));
    EXPECT_EQ(XY(text.vertices[2].position), (Vector2{a.Max().x, a.y}));
    EXPECT_GT(Width("<b>mmmm</b>"), Width("mmmm"));
}

TEST_F(TextGeneratorTest, ColourTagsNestAndWhatIsNoTagIsText) {
    const std::string markup = "<color=#FF000080>a<color=lime>b</color>c<color=nonsense>d</color></color>e";
    const GeneratedText text = Generate(markup);
    // The + 1 steps over the ">" to the letter after it. The markup is plain ASCII, so the byte
    // offset is also the character's index.
    const auto colorOf = [&](std::string_view before) { return text.vertices[4 * (markup.find(before) + 1)].color; };
    EXPECT_EQ(colorOf(">a"), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(colorOf(">b"), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(colorOf(">c"), colorOf(">a"));
    // An unknown colour name leaves the enclosing colour in force.
    EXPECT_EQ(colorOf(">d"), colorOf(">a"));
    EXPECT_EQ(colorOf(">e"), settings.color);

    // A stray closing tag, an unknown tag, a lone "<" and a tag cut off at the end must measure
    // the same with rich text on and off, which shows that they are taken as text.
    const float asMarkup = Width("</b><u>1 < 2 <b");
    settings.richText = false;
    EXPECT_EQ(asMarkup, Width("</b><u>1 < 2 <b"));
    // Rich text is still off here, so even a well-formed pair of tags takes room.
    EXPECT_GT(Width("<b></b>"), 0);
}

TEST_F(TextGeneratorTest, AQuadTagReservesItsBox) {
    const std::string markup = "a<quad name=笑#b size=40 width=1.5 des=x />b";
    // The tag's first character, at index 1, carries the whole box: 40 * 1.5 = 60 wide and 40
    // high.
    EXPECT_EQ(QuadOf(Generate(markup), 1).Size(), (Vector2{60, 40}));
    EXPECT_EQ(Width(markup), Width("ab") + 60);
    EXPECT_EQ(Height(markup), 40);
    const std::string tiny = "0." + std::string(60, '0') + "1";
    EXPECT_EQ(QuadOf(Generate("a<quad name=x size=40 width=" + tiny + " />b"), 1).Size(), (Vector2{0, 40}))
        << "a width too small for a float is none, not the standard";
}

// Lines that a spacing of zero lays at one place draw only so many deep; a tall box above short lines that overlap
// only their neighbours leaves every one of them drawn.
TEST_F(TextGeneratorTest, OnlyLinesUnderManyOthersLoseTheirInk) {
    // Forty-one lines would run past the box and be cut, which would spoil the count.
    settings.verticalOverflow = VerticalOverflow::Overflow;
    const auto drawn = [&](float spacing, const std::string& first) {
        settings.lineSpacing = spacing;
        std::string markup = first + "\n";
        for (int i = 0; i < 40; ++i) markup += "m\n";
        const GeneratedText text = Generate(markup);
        int count = 0;
        // The "m" in the quad tag's "name" matches too, but as markup it has no width and is not
        // counted.
        for (std::size_t i = 0; i < markup.size(); ++i) count += markup[i] == 'm' && QuadOf(text, i).width > 0;
        return count;
    };
    EXPECT_EQ(drawn(0.3f, "<quad name=x size=500 width=0.01 des=0 />"), 40);
    // This text has 41 of the letter, so a count below 40 means that at least two lines lost their
    // ink.
    EXPECT_LT(drawn(0, "m"), 40);
}

// Marks of direction, joiners, the soft hyphen, variation selectors and emoji tags are never seen, so a name or a
// chat line full of them neither takes room nor shows the box of a missing glyph.
TEST_F(TextGeneratorTest, CharactersThatAreNeverSeenTakeNoRoomAndNoInk) {
    for (const char* unseen :
         {"\u00AD", "\u034F", "\u061C", "\u180E", "\u200D", "\u202A", "\u202E", "\u2060", "\u2066", "\u2069", "\uFEFF",
          "\U000E0001", "\U000E0067", "\U000E007F", "\U000E0100", "\U000E01EF"}) {
        const GeneratedText text = Generate(std::string("m") + unseen + "m");
        EXPECT_EQ(Width(std::string("m") + unseen + "m"), Width("mm")) << unseen;
        // The unseen character keeps an empty quad, so the indices of those after it do not shift.
        ASSERT_EQ(text.vertices.size(), 4 * 3 + 4u) << unseen;
        EXPECT_EQ(QuadOf(text, 1).Size(), Vector2{}) << unseen;
    }
    // These stand just past the ends of unseen ranges, such as U+202F after U+202E, and catch a
    // range drawn too wide.
    for (const char* seen : {"\u202F", "\u2070", "\U000E0080"}) {
        EXPECT_GT(Width(std::string("m") + seen + "m"), Width("mm")) << seen;
    }
}

TEST_F(TextGeneratorTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    // The box fits "mmm mm" exactly, so a line as wide as the box must not wrap, while one more
    // "m" must.
    settings.extents.x = Width("mmm mm");
    // Line starts count characters, tags included. A no-break space holds its words together, a
    // word wider than the box is cut after five letters, and a newline at the end opens an empty
    // line. The Chinese full stop may not begin a line, so the character before it moves down with
    // it.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"mmm mm", {0}},
        {"mmm mmm", {0, 4}},
        {"m mm\u00A0mmm", {0, 2}},
        {"mmmmmmmmm", {0, 5}},
        {"m\n\nm\n", {0, 2, 3, 5}},
        {"mmm <b>mmm</b>", {0, 4}},
        {"一二三四五六七", {0, 4}},
        {"一二三四。", {0, 3}},
    };
    for (const auto& [text, starts] : cases) EXPECT_EQ(LineStarts(text), starts) << text;
}

TEST_F(TextGeneratorTest, MeasuresWithoutRegardToTheBoxOrTheScale) {
    settings.extents = {Width("mmm"), 1};
    const float line = Height("");
    EXPECT_EQ(Width("m\nmmm mmm\nmm"), Width("mmm mmm"));
    EXPECT_EQ(Height("m\n"), 2 * line);
    // The height does wrap at the box's width; only the box's height of 1 is ignored.
    EXPECT_EQ(Height("mmm mmm"), 2 * line);
    settings.lineSpacing = 2;
    // Spacing applies from the second line on: 1 + 2 = 3 lines.
    EXPECT_EQ(Height("m\nm"), 3 * line);
    settings.scaleFactor = 1.37f;
    // A wrap at the larger scale would give three times this height, as the spacing is still 2.
    EXPECT_FLOAT_EQ(Height("mmm"), 1.37f * line);
}

TEST_F(TextGeneratorTest, TruncatesAndAligns) {
    settings.extents = {100, 2.5f * Height("")};
    // Two and a half lines leave no room for the third: "a", "b" and their two newlines stay, "c"
    // goes.
    EXPECT_EQ(Generate("a\nb\nc").vertices.size(), 4 * 4 + 4u);
    settings.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(Generate("a\nb\nc").vertices.size(), 4 * 5 + 4u);

    settings.alignment = Alignment::LowerRight;
    EXPECT_EQ(Generate("a").pens.back(), 100);
    EXPECT_EQ(Generate("a").lines[0].bottom, -settings.extents.y);
    // A full stop's ink is smaller than its line and advance, so only alignment by ink puts it
    // right in the corner.
    settings.alignByGeometry = true;
    EXPECT_EQ(QuadOf(Generate("."), 0).y, -settings.extents.y);
    EXPECT_EQ(QuadOf(Generate("."), 0).Max().x, 100);
}

TEST_F(TextGeneratorTest, TheTextureGrowsWithANoticeAndKeepsItsFixedPlaces) {
    int notices = 0;
    Font::TextureRebuilt().Add([&](Font&) { ++notices; });
    std::string many = "_";
    for (char32_t c = 0x4E00; c < 0x4F00; ++c) Utf8::Append(many, c);
    Width(many);
    // Measuring alone must not touch the texture, even for 256 new characters.
    EXPECT_EQ(notices, 0);

    const GeneratedText text = Generate(many);
    Generate(many);
    // The first call brings the one notice; the second finds its glyphs in place.
    EXPECT_EQ(notices, 1);
    const Texture2D& texture = settings.font->GetTexture();
    // The underscore comes first in the text, so its coordinates must still point at ink in the
    // texture as grown.
    const Vector2 middle = (text.vertices[0].uv0 + text.vertices[2].uv0) / 2;
    EXPECT_GT(texture.Width(), 256);
    EXPECT_EQ(texture.GetPixelBilinear(0, 0).a, 0);
    EXPECT_EQ(texture.GetPixelBilinear(middle.x, middle.y).a, 1);
}

TEST_F(TextGeneratorTest, AFullAtlasRefusesGlyphsUntilItIsCleared) {
    GlyphAtlas atlas(settings.font->Face(), 256);
    char32_t next = U'国';
    while (atlas.Request(next, 100, FontStyle::Normal)) ++next;
    // A glyph that is already in is granted even when the atlas is full; "next" is the first one
    // refused.
    EXPECT_TRUE(atlas.Request(U'国', 100, FontStyle::Normal));
    atlas.Clear();
    EXPECT_TRUE(atlas.Request(next, 100, FontStyle::Normal));
}

TEST_F(TextGeneratorTest, SurvivesHostileTextAndNumbers) {
    settings.verticalOverflow = VerticalOverflow::Overflow;
    for (const std::string piece :
         {"<", "<color=", "<b>", "<quad size=1e99 width=nan />", "<quad size=-5 ", "\xF0\x9F"}) {
        std::string text;
        while (text.size() < 65536) text += piece;
        // The count comes from decoding the text, since a cut-off emoji sequence has fewer
        // characters than bytes.
        EXPECT_EQ(Generate(text).vertices.size(), 4 * Utf8::ToCodePoints(text).size() + 4) << piece;
    }
    for (const float wild : {std::nanf(""), Math::kInfinity, -1e30f, 0.0f}) {
        settings.fontSize = Math::TruncateToInt(wild);
        settings.lineSpacing = settings.scaleFactor = settings.extents.x = settings.extents.y = wild;
        for (const BatchVertex& vertex : Generate("a b\n中").vertices) EXPECT_TRUE(IsFinite(vertex.position)) << wild;
    }
    EXPECT_THROW(FontFace::FromBytes("not a font"), Error);
}

// Every character of damaged markup still gets its quad, and every quad stays finite.
TEST_F(TextGeneratorTest, DamagedMarkupGivesEachCharacterItsQuad) {
    // Truncation would drop the quads of lines below the box and break the count.
    settings.verticalOverflow = VerticalOverflow::Overflow;
    const std::string markup =
        "<b>粗<i>i</i></b><color=#FF000080>red<color=blue>b</color></color> a\n"
        "<quad size=20 width=1.5 />后😀<b><i>open";
    Testing::Mutate(Testing::Mutator(markup), 400, [&](const std::string& text) {
        const GeneratedText generated = Generate(text);
        EXPECT_EQ(generated.vertices.size(), 4 * Utf8::ToCodePoints(text).size() + 4);
        for (const BatchVertex& vertex : generated.vertices) ASSERT_TRUE(IsFinite(vertex.position));
    });
}

}  // namespace
}  // namespace Engine
