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

TEST(Utf8, MalformedBytesAreReplacedWithoutSwallowingGoodOnes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\xE4\xB8z", "\uFFFDz"},
        {"z\xF0\x9F\x98", "z\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, repaired] : cases) {
        EXPECT_FALSE(Utf8::IsValid(bytes));
        EXPECT_EQ(Utf8::Repair(bytes), repaired);
        EXPECT_TRUE(Utf8::IsValid(repaired));
    }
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

TEST(CodePage936, MarksWhatItCannotEncode) {
    EXPECT_EQ(ToCodePage936("a中😀\xFF"), "a\xD6\xD0??");
}

}  // namespace
}  // namespace Engine
