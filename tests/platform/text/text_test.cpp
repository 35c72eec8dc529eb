#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/text/code_page_936.h"
#include "platform/text/numbers.h"
#include "platform/text/pattern.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Utf8, CountsAndCutsInUtf16Units) {
    const std::string text = "aé中😀z";
    EXPECT_EQ(Utf8::ToUtf16(text), u"aé中😀z");
    EXPECT_EQ(Utf8::FromUtf16(u"aé中😀z"), text);
    EXPECT_EQ(Utf8::Utf16Length(text), 6u);
    EXPECT_EQ(Utf8::Utf16Prefix(text, 4), "aé中");
    EXPECT_EQ(Utf8::Utf16Prefix(text, 5), "aé中😀");
    EXPECT_EQ(Utf8::Utf16Prefix(text, 99), text);
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xD83D, 'a'}), "\uFFFDa");
}

// Each byte that cannot begin or continue a character is one replacement, so no good character is swallowed.
TEST(Utf8, MalformedBytesAreReplacedWithoutSwallowingGoodOnes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\xE4\xB8z", "\uFFFDz"},                                              // cut, then a good byte
        {"z\xF0\x9F\x98", "z\uFFFD"},                                          // cut at the end
        {"\xC0\xAF", "\uFFFD\uFFFD"},                                          // overlong, two bytes
        {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},                                // overlong, three bytes
        {"\xF0\x80\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD"},                      // overlong, four bytes
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},                                // a surrogate
        {"\xED\xA0\xBD\xED\xB8\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // a pair of them, as UTF-16 has
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},                      // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},            // five bytes
        {"\x80\xBF\x61\xFE\xFF", "\uFFFD\uFFFDa\uFFFD\uFFFD"},                 // no lead byte, or no such lead
        {"\xC2", "\uFFFD"},
    };
    for (const auto& [bytes, repaired] : cases) {
        EXPECT_FALSE(Utf8::IsValid(bytes)) << testing::PrintToString(bytes);
        EXPECT_EQ(Utf8::Repair(bytes), repaired) << testing::PrintToString(bytes);
        EXPECT_EQ(Utf8::ToUtf16(bytes), Utf8::ToUtf16(repaired));
        EXPECT_EQ(Utf8::Utf16Length(bytes), Utf8::Utf16Length(repaired));
    }
    // The edges of each length are characters.
    for (const std::string_view edge : {"\x7F", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                                        "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(Utf8::IsValid(edge)) << testing::PrintToString(edge);
    }
    // Lone, reversed and cut surrogates of UTF-16 are replaced one unit each.
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xDE00, 0xD83D, 'a', 0xD83D}), "\uFFFD\uFFFDa\uFFFD");
}

TEST(Strings, TrimSplitReplaceAndCase) {
    EXPECT_EQ(Strings::Trim("\u3000 a b\t\n"), "a b");
    EXPECT_TRUE(Strings::IsBlank(" \u00A0"));
    EXPECT_THAT(Strings::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Strings::SplitLines("a\r\nb\rc\n\nd\n"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_EQ(Strings::Replace("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(Strings::ToLower("ÄB/Ж中\xFF"), "äb/ж中\xFF");
    EXPECT_EQ(Strings::ToUpper("äb"), "ÄB");
}

TEST(Numbers, AreWrittenShort) {
    const std::pair<float, std::string_view> cases[] = {
        {1, "1"},          {0.1f, "0.1"},
        {-0.f, "0"},       {1.f / 3, "0.3333333"},
        {1e6f, "1000000"}, {1.5e10f, "1.5E+10"},
        {1e-5f, "1E-05"},  {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Numbers::ToText(value), text);
}

TEST(Numbers, ParsingTellsBadFormFromOverflow) {
    EXPECT_EQ(Numbers::Parse<int>(" +12 "), 12);
    EXPECT_EQ(Numbers::Parse<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Numbers::Parse<float>("-.5e1"), -5);
    for (const auto* text : {"", "-", "+-1", "1x", "1.5", "."}) EXPECT_THROW(Numbers::Parse<int>(text), FormatError);
    for (const auto* text : {"nan", "inf", "--1", "."}) EXPECT_THROW(Numbers::Parse<float>(text), FormatError);
    EXPECT_THROW(Numbers::Parse<int>("2147483648"), OverflowError);
    EXPECT_THROW(Numbers::Parse<uint8_t>("-1"), OverflowError);
    EXPECT_THROW(Numbers::Parse<uint64_t>("99999999999999999999"), OverflowError);
    EXPECT_THROW(Numbers::Parse<float>("1e39"), OverflowError);
    // Too near zero for the type is zero, or the nearest the type holds; only too large is an overflow.
    for (const auto* text : {"1e-400", "-1e-400", "0.001e-99999999999999999999", "1e-50"})
        EXPECT_EQ(Numbers::Parse<float>(text), 0) << text;
    EXPECT_EQ(Numbers::Parse<double>("1e-400"), 0);
    EXPECT_TRUE(std::signbit(Numbers::Parse<double>("-1e-400")));
    EXPECT_EQ(Numbers::Parse<double>("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Numbers::Parse<float>("3.4028235e38"), std::numeric_limits<float>::max()) << "rounds down to the largest";
    for (const auto* text : {"1e400", "-1e400", "1e99999999999999999999", "0.0001e313"})
        EXPECT_THROW(Numbers::Parse<double>(text), OverflowError) << text;
    EXPECT_THROW(Numbers::Parse<double>(("1" + std::string(400, '0') + "e-50").c_str()), OverflowError);
}

TEST(Pattern, FindsMatchesWithTheirGroups) {
    const auto matches = Pattern("(?s)<(.+?)(!)?>").FindAll("中<a\nb><c!>");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].begin, 3u);
    EXPECT_THAT(matches[0].groups, ElementsAre("<a\nb>", "a\nb", ""));
    EXPECT_THAT(matches[1].groups, ElementsAre("<c!>", "c", "!"));
    EXPECT_EQ(Pattern("x*").FindAll("中文").size(), 3u);
    EXPECT_FALSE(Pattern("(a+)+$").IsFoundIn(std::string(100'000, 'a') + "b"));
    EXPECT_THROW(Pattern("("), Error);
}

// One character of the code page for each character of the text, malformed bytes included.
TEST(CodePage936, MarksWhatItCannotEncode) {
    EXPECT_EQ(ToCodePage936("a中😀\xFF"), "a\xD6\xD0??");
    EXPECT_EQ(ToCodePage936(std::string("\0\u20AC\xC0\x80\xED\xA0\x80\xE4\xB8", 11)), std::string("\0\x80??????", 8));
    EXPECT_EQ(ToCodePage936("\U00020000\uFFFD\U0010FFFF\U000E0020"), "????");
}

}  // namespace
}  // namespace Engine
