/*
 * Pins down what the maths types return, above all at awkward inputs: NaN, infinities, rounding
 * ties, directions without length and keys that share a time. Plain tests call the C++ types
 * directly, while those on the client fixture run Lua snippets to check colours, curves and
 * gradients as scripts see them. One test also bounds the processor time of gradient lookups.
 */
#include <gtest/gtest.h>

#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/gradient.h"
#include "platform/math/matrix.h"
#include "platform/math/random.h"
#include "support/client_test.h"
#include "support/thread_time.h"

namespace Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A NaN coordinate makes the distance NaN, which is not below the tolerance, so it fails rather
// than slipping through.
testing::AssertionResult Close(Vector3 a, Vector3 b) {
    return testing::AssertionResult(Distance(a, b) < 0.002f) << a.x << ", " << a.y << ", " << a.z;
}

TEST(Math, ConversionsAreDefinedForEveryFloat) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond int saturate and
    // NaN gives 0, where a bare cast would be undefined.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e30f, INT32_MAX}, {-Math::kInfinity, INT32_MIN}, {kNaN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
    // Channels are clamped before scaling, and 0.5 * 255 = 127.5 rounds to 128.
    EXPECT_EQ(ToColor32({2, -1, kNaN, 0.5f}), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(Color::ParseHtml("#F008"), Color::ParseHtml("#ff000088"));
    EXPECT_EQ(Color::ParseHtml("Yellow"), Color::FromHsv(1.0f / 6, 1, 1));
    EXPECT_FALSE(Color::ParseHtml("#12345g"));
}

TEST(Math, RotationsFollowTheWorldsAxes) {
    EXPECT_TRUE(Close(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Close(Quaternion::Euler(30, 90, 0) * Vector3::forward, {0.866f, -0.5f, 0}));
    EXPECT_TRUE(Close(Quaternion::Euler(-20, 400, 70).EulerAngles(), {340, 40, 70}));
    // At a pitch of 90 yaw and roll turn about the same axis, so only their difference survives:
    // 50 - 20 = 30, reported as yaw with no roll.
    EXPECT_TRUE(Close(Quaternion::Euler(90, 50, 20).EulerAngles(), {90, 30, 0}));
    // The short way to 270 is -90, and a third of that is -30, reported as 330.
    EXPECT_TRUE(Close(Slerp(Quaternion{}, Quaternion::Euler(0, 270, 0), 1.0f / 3).EulerAngles(), {0, 330, 0}));
    for (const Vector3 direction : {Vector3{1, 2, -3}, Vector3::up, -Vector3::up, -Vector3::forward}) {
        EXPECT_TRUE(Close(Quaternion::LookRotation(direction) * Vector3::forward, Normalized(direction)));
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion{});
    EXPECT_EQ(Lerp(Quaternion{0, 0, 0, 0}, Quaternion{}, 0), Quaternion{});

    // The pose scales forward to (0, 0, 2), turns it to (2, 0, 0) and moves it to (3, 2, 3), which
    // the inverse must undo.
    const Matrix4x4 pose = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    EXPECT_TRUE(Close(Inverse(pose).MultiplyPoint({3, 2, 3}), Vector3::forward));
}

TEST(Math, SmoothDampArrivesWithoutOvershoot) {
    float velocity = 0;
    EXPECT_NEAR(Math::SmoothDamp(0, 10, velocity, 1, 0.1f), 0.1725f, 0.001f);
    // This speed would carry the value far past 10 in one step, so the result must stop exactly at
    // the target and the velocity be cleared.
    velocity = 1000;
    EXPECT_EQ(Math::SmoothDamp(9, 10, velocity, 1, 0.1f), 10);
    EXPECT_EQ(velocity, 0);
    // From 350 to 10 the short way leads up through 360, so the angle grows.
    EXPECT_GT(Math::SmoothDampAngle(350, 10, velocity, 1, 0.1f), 350);
}

TEST(Math, CurvesHoldOrWrapTheirEnds) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
    for (const auto& [time, value] : {std::pair{0.0f, 10}, {1.5f, 15}, {9, 30}, {kNaN, 10}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    curve.postWrapMode = CurveWrap::Loop;
    // The keys span 2 seconds, so looping takes 3.5 back to 1.5; ping-pong below mirrors it about
    // 3 to 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 15);
    curve.postWrapMode = CurveWrap::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 25);
}

TEST(Math, GradientsBlendTheKeysAroundATime) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // Given out of order; the two at 0.5 keep theirs.
    const Gradient gradient({{1, blue}, {0.5f, green}, {0, red}, {0.5f, blue}});
    EXPECT_FLOAT_EQ(gradient.Keys()[1].color.g, 1);
    // At 0.5 exactly the later of the two keys wins. NaN gives the last colour here, whereas a
    // curve gives its first value.
    const std::pair<float, Color> cases[] = {
        {-1, red}, {0, red}, {0.25f, {0.5f, 0.5f, 0, 1}}, {0.5f, blue}, {0.75f, blue}, {2, blue}, {kNaN, blue}};
    for (const auto& [time, color] : cases) {
        const Color found = gradient.Evaluate(time);
        EXPECT_TRUE(found.r == color.r && found.g == color.g && found.b == color.b) << time;
    }
    EXPECT_EQ(Gradient().Evaluate(0.5f).r, 1);
    EXPECT_EQ(Gradient({{0.3f, green}}).Evaluate(0).g, 1);

    // Each particle and each point of a line looks its colour up at every frame: through a million keys, a line of
    // 16,384 points took 8 s a frame.
    std::vector<ColorKey> many(1'000'000);
    for (std::size_t i = 0; i < many.size(); ++i) many[i].time = static_cast<float>(i) / many.size();
    const Gradient fine(std::move(many));
    const double start = Testing::ThreadSeconds();
    float sum = 0;
    for (int point = 0; point < 16'384; ++point) sum += fine.Evaluate(point / 16'384.0f).a;
    // Whole numbers of this size are exact in a float, so the sum can be compared without a
    // tolerance.
    EXPECT_EQ(sum, 16'384);
    EXPECT_LT(Testing::ThreadSeconds() - start, 0.5) << "seconds of processor time";
}

using MathScriptTest = Testing::ClientTest;

// A colour that may be missing came back to scripts as a record of no class they know, so every parse failed.
TEST_F(MathScriptTest, ScriptsParseAColourOrGetNil) {
    // "#-fff" and "#0x12" have the length of a four-digit colour, but a sign or an x is no hex
    // digit even though common number parsers accept them.
    Lua(R"lua(
        equal(Engine.Color.Parse("#ff000080"), Engine.Color(1, 0, 0, 128 / 255))
        equal(Engine.Color.Parse("Lime"), Engine.Color(0, 1, 0))
        for _, bad in ipairs {"", "#", "#ff000", "#-fff", "#0x12", "lime ", string.rep("#", 100000)} do
            equal(Engine.Color.Parse(bad), nil)
        end
    )lua");
}

// The span between two keys at opposite ends of the floats is no float: times between them gave NaN.
TEST_F(MathScriptTest, CurvesAndGradientsBetweenKeysFarApartStayBetweenTheirValues) {
    // 3e38 - (-3e38) is 6e38, above the largest float of about 3.4e38, so a plain float
    // subtraction gives infinity.
    Lua(R"lua(
        local K, red, blue = Engine.Keyframe, Engine.Color(1, 0, 0), Engine.Color(0, 0, 1)
        local gradient = Engine.Gradient({Engine.ColorKey(-3e38, red), Engine.ColorKey(3e38, blue)})
        for _, keys in ipairs {{K(-3e38, 1), K(3e38, 5)}, {K(-3e38, 1, 0, 1e-38), K(3e38, 5, 1e-38, 0)}} do
            local curve = Engine.AnimationCurve.New(keys)
            for _, time in ipairs {-1e38, 0, 2e38} do
                local value, blend = curve:Evaluate(time), gradient:Evaluate(time)
                assert(value >= 1 and value <= 5, time .. ": " .. value)
                near(blend.r + blend.b, 1, 1e-6)
            end
        end
    )lua");
}

TEST(Math, RandomRangesStayInBounds) {
    Random::Seed(1);
    for (int i = 0; i < 100; ++i) {
        // The range yields -1, 0 or 1. Adding 1 and casting to unsigned turns anything lower into
        // a huge number, so one comparison checks both ends.
        EXPECT_LT(static_cast<unsigned>(Random::Range(-1, 2) + 1), 3u);
        // The width of this range, 2^32 - 1, does not fit in an int.
        EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
    }
}

}  // namespace
}  // namespace Engine
