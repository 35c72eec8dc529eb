/*
 * Covers packed numbers, random picks, time marks and JSON arrays, with most weight on range
 * limits and refused input. Fixed seeds make the random checks repeatable.
 */
#include <set>

#include "core/numbers/complex_value.h"
#include "core/numbers/random_util.h"
#include "core/records/json_helper.h"
#include "core/records/reflection_util.h"
#include "core/scheduling/cd_helper.h"
#include "platform/math/random.h"
#include "platform/math/random_source.h"
#include "support/client_test.h"
#include "support/mutations.h"

namespace Framework {
namespace {

using NumbersTest = Testing::ClientTest;

TEST_F(NumbersTest, AComplexValuePacksTwoParts) {
    // A packed value is the first part times 1000 plus the second: 12345 holds 12 and 345. A
    // positive second part is shown as a percentage; otherwise the first part is shown.
    for (const auto& [packed, text] : {std::pair{12345, "345%"}, {12000, "12"}, {-12345, "-12"}}) {
        EXPECT_EQ(ComplexValue(packed).ToString(), text);
        EXPECT_EQ(ComplexValue(packed).ToInt(), packed);
    }
    // The parts are calculated separately: 2 * (3, 100) - (1, 50) = (5, 150).
    EXPECT_EQ((2 * ComplexValue(3100) - ComplexValue(1050)).ToInt(), 5150);
    // 500 + 600 = 1100 no longer fits the three digits of the second part, and it raises an error
    // where a carry would silently change the first.
    EXPECT_THROW((ComplexValue(500) + ComplexValue(600)).ToInt(), Engine::Error);
    EXPECT_THROW(ComplexValue(1, 0, 1), Engine::Error);
    EXPECT_THROW(ComplexValue(INT32_MIN, -1, 1), Engine::Error);
    EXPECT_THROW(ComplexValue(5000) * 1e30f, Engine::Error);
}

TEST_F(NumbersTest, RandomPicksKeepToTheirChances) {
    Engine::Random::Seed(3);
    GaussianRandom gaussian(std::make_shared<Engine::RandomSource>(3));
    float squares = 0;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(RandomUtil::IsHitPercent(999) && !RandomUtil::IsHitPercent(0.0f));
        // Just the middle entry has any weight, so its index must come out each time.
        ASSERT_EQ(Velk::RandomUitl::Next({0, 5, 0}), 1);
        squares += std::pow(gaussian.NextGaussian(), 2.0f);
    }
    // The mean of the squares is the variance, which is 1 for a standard normal distribution. Its
    // standard error over 2000 draws is about 0.03, so 0.1 leaves room.
    EXPECT_NEAR(squares / 2000, 1, 0.1f);

    // This seed's first draw is 0, whose logarithm is not finite.
    auto zeroFirst = std::make_shared<Engine::RandomSource>(68341133);
    // A separate source is drawn from here, as drawing from zeroFirst would use up the 0 before
    // the generator sees it.
    ASSERT_EQ(Engine::RandomSource(68341133).Value(), 0);
    EXPECT_FALSE(std::isfinite(GaussianRandom(zeroFirst).NextGaussian()));
}

TEST_F(NumbersTest, EachRandomNumberOfAListHasAGeneratorOfItsOwn) {
    const std::vector<int> numbers = RandomUtil::GenerateRandom(1000, 50);
    ASSERT_EQ(numbers.size(), 50u);
    EXPECT_EQ(numbers[0], Engine::RandomSource(0).Range(0, 1000)) << "the first from seed 0";
    EXPECT_TRUE(std::ranges::all_of(numbers, [](int n) { return n >= 0 && n < 1000; }));
    EXPECT_GT(std::set(numbers.begin(), numbers.end()).size(), 1u);
    // A count of zero or less gives an empty list even with a negative limit; the limit matters
    // once a number is needed.
    EXPECT_TRUE(RandomUtil::GenerateRandom(1000, 0).empty() && RandomUtil::GenerateRandom(-1, -3).empty());
    EXPECT_THROW(RandomUtil::GenerateRandom(-1, 1), Engine::Error);
    EXPECT_THROW(RandomUtil::GenerateRandom(-1), Engine::Error);
    // The limit itself is excluded, so 0 is the one possible result.
    EXPECT_EQ(RandomUtil::GenerateRandom(1), 0);
}

TEST_F(NumbersTest, MarksArraysAndInstancesByName) {
    Velk::CDHelper::Mark("jump");
    RunSeconds(1);
    // Reading with this call also removes the mark, so asking for "jump" again raises an error.
    EXPECT_NEAR(Velk::CDHelper::GetPassTimeAndClear("jump"), 1, 0.001f);
    EXPECT_THROW(Velk::CDHelper::GetPassTime("jump"), Engine::Error);
    EXPECT_EQ(Velk::JsonHelper::GetJsonArray<int>("[1,2,3]"), (std::vector{1, 2, 3}));
    EXPECT_EQ(ReflectionUtil::CreateInstance("Engine.Vector2").ToText(), "(0, 0)");
}

// A damaged array of the wrong types raises the client's own error, which scripts and callers expect.
TEST_F(NumbersTest, ADamagedJsonArrayGivesItsElementsOrRaises) {
    // The samples include the largest int, an empty string and a character of several bytes.
    // Damaged copies may still parse.
    Testing::MutateEach({{"numbers", "[1, -2, 3, 2147483647]",
                          [](const std::string& text) { Velk::JsonHelper::GetJsonArray<int>(text); }},
                         {"texts", R"(["a", "", "长"])",
                          [](const std::string& text) { Velk::JsonHelper::GetJsonArray<std::string>(text); }}},
                        200);
    // 4294967296 is 2^32 and would wrap to 0 if it were cut to an int; -2147483649 is one below
    // the smallest int.
    for (const char* text : {"[1e30]", "[4294967296]", "[-2147483649]", "[null]", "{}"})
        EXPECT_THROW(Velk::JsonHelper::GetJsonArray<int>(text), Engine::FormatError) << text;
    // A double can hold 1e300, but a float ends near 3.4e38, so the value is refused and does not
    // become infinity.
    EXPECT_THROW(Velk::JsonHelper::GetJsonArray<float>("[1e300]"), Engine::FormatError);
}

}  // namespace
}  // namespace Framework
