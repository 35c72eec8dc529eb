/*
 * Checks the text helpers, the MD5 functions, the Chinese numerals and the pinyin initials by
 * fixed inputs and their exact results. Most cases sit on an edge: an empty or malformed piece, a
 * number just outside its range, or a character just outside the accepted set. The tests share no
 * state, and only the hashing test touches files, in its own temporary folder.
 */
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "core/hashing/md5_hash.h"
#include "core/text/number_convert_to_chinese.h"
#include "core/text/pinyin_converter.h"
#include "core/text/string_util.h"
#include "support/temp_folder.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StringUtil, SplittingNumbersStopsAtTheFirstBadPiece) {
    EXPECT_THAT(StringUtil::SplitToStrings(""), IsEmpty());
    // The result has one element for each piece: a blank one gives 0, and after a bad one the rest
    // stay 0, so the 3 of "1,x,3" is lost.
    EXPECT_THAT(StringUtil::SplitToInts("1, 2,"), ElementsAre(1, 2, 0));
    EXPECT_THAT(StringUtil::SplitToInts("1,x,3"), ElementsAre(1, 0, 0));
    EXPECT_THAT(StringUtil::SplitToInts("  "), ElementsAre(0));
    EXPECT_THAT(StringUtil::SplitToFloats("  "), IsEmpty());
    EXPECT_EQ(StringUtil::ConvertToString(StringUtil::SplitToFloats("1.0;2.5", ';'), '|'), "1|2.5");
    EXPECT_EQ(StringUtil::Join(", ", std::vector<std::optional<int>>{1, {}, 3}), "1, , 3");
}

TEST(StringUtil, ParsesNumbersAndMembers) {
    EXPECT_EQ(StringUtil::ParseInt(" ", 7), 7);
    // The minus is skipped as any other character before the digits, so the result is 12 and -1
    // can stand for no number.
    EXPECT_EQ(StringUtil::GetFirstInt("lv-12a34"), 12);
    EXPECT_EQ(StringUtil::GetFirstInt("x"), -1);
    EXPECT_THROW(StringUtil::GetFirstInt("2147483648"), Engine::OverflowError);

    enum class Mode { A = 1, B = 2 };
    const auto members = {Mode::A, Mode::B};
    EXPECT_EQ(StringUtil::ParseEnum("2", "Mode", members), Mode::B);
    EXPECT_EQ(StringUtil::ParseEnum("", "Mode", members, Mode::A), Mode::A);
    // Only numbers are parsed, so even the name of a member is a format error, while a number that
    // no member has gets the message below.
    EXPECT_THROW(StringUtil::ParseEnum("A", "Mode", members), Engine::FormatError);
    EXPECT_THAT([&] { StringUtil::ParseEnum("3", "Mode", members); },
                testing::ThrowsMessage<Engine::Error>("unknown Mode 3"));
}

TEST(StringUtil, MeasuresAndFormats) {
    EXPECT_EQ(StringUtil::GetLength("a中\u0080\u0081😀"), 1 + 2 + 1 + 2 + 4);
    EXPECT_FALSE(StringUtil::IsChinese("abcａ"));
    EXPECT_EQ(StringUtil::ChangeFirstLetterToUpper("élan vital"), "Élan vital");
    // Widths count characters, not the columns of GetLength: three for one Chinese character means
    // two spaces. A negative width pads on the right, and a doubled brace stands for one.
    EXPECT_EQ(StringUtil::FormatString("{}/{,3}|{,-2}}}", {"a", "中", "c"}), "a/  中|c }");
    for (const auto* format : {"{} {}", "{", "a}", "{x}", "{,9999999}"}) {
        EXPECT_THROW(StringUtil::FormatString(format, {"a"}), Engine::FormatError) << format;
    }
}

TEST(StringUtil, CodesUseAllThirtySixCharacters) {
    const std::string code = StringUtil::GenerateString(5000);
    // If the draws are uniform, a missing character has a chance of about 36 * (35/36)^5000, so
    // this does not fail by luck.
    EXPECT_EQ(std::set(code.begin(), code.end()).size(), 36u);
    EXPECT_EQ(StringUtil::GenerateString(-1), "");
}

TEST(MD5Hash, HashesFilesAndTheRestOfAStream) {
    const Testing::TempFolder folder;
    const std::string large(200'000, 'x');
    EXPECT_EQ(MD5Hash::GetFileMD5_lowercase(folder.Write("large", large)), MD5Hash::Get(large));
    EXPECT_EQ(MD5Hash::GetFileMD5(folder.Write("abc", "abc")), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_FALSE(MD5Hash::GetFileMD5(folder / "absent"));

    std::istringstream stream("--abc");
    // Hashing starts at the stream's position, so the two dashes do not count.
    stream.seekg(2);
    EXPECT_TRUE(MD5Hash::Verify(stream, "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MD5Hash::StringToBitConverter("abc"), "abc");
    EXPECT_THROW(MD5Hash::StringToBitConverter("abcdef", 4), Engine::Error);
}

TEST(ChineseNumerals, FollowTheRulesForZerosAndTens) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "零"},
        {"15", "十五"},
        {"-15", "负一十五"},
        {"110", "一百一十"},
        {"1050", "一千零五十"},
        {"10010", "一万零一十"},
        {"100000", "十万"},
        {"100000001", "一亿零一"},
        {"100010000", "一亿零一万"},
        {"1000000000000", "一万亿"},
        {"10000000000000000", "一亿亿"},
        {"2.50", "二点五"},
        {"2.0", "二"},
        {"-0.05", "负零点零五"},
        {"-0.0", "零"},
    };
    for (const auto& [number, numeral] : cases) EXPECT_EQ(NumberConvertToChinese::ConvertTo(number), numeral);

    // The magnitude, 2147483648, does not fit an int, so negating the argument as one would
    // overflow.
    EXPECT_EQ(NumberConvertToChinese::ConvertTo(std::numeric_limits<int>::min()),
              "负二十一亿四千七百四十八万三千六百四十八");
    EXPECT_EQ(NumberConvertToChinese::ConvertTo(3.05f), "三点零五");
    EXPECT_EQ(NumberConvertToChinese::ConvertTo(-0.025f), "负零点零二五");
    // The nearest float is 123456792, and seven significant digits of it are spoken: 123456800.
    EXPECT_EQ(NumberConvertToChinese::ConvertTo(123456789.f), "一亿二千三百四十五万六千八百");
    for (const float value : {1e19f, NAN, INFINITY}) {
        EXPECT_THROW(NumberConvertToChinese::ConvertTo(value), Engine::OverflowError);
    }
}

TEST(Pinyin, KeepsInitialsLettersAndDigitsOnly) {
    EXPECT_EQ(PinyinConverter::HZToPYSimple("中国abc 12!"), "ZGABC12");
    EXPECT_EQ(PinyinConverter::HZToPYSimple("啊击挖座"), "AJWZ");
    EXPECT_EQ(PinyinConverter::HZToPYSimple("說😀€中亍"), "Z");
}

}  // namespace
}  // namespace Framework
