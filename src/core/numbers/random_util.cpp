/*
 * Draws random numbers from several sources. The hit tests and the weighted choice use the
 * engine's global generator, `GenerateRandom` builds a new generator for each number, and
 * `GaussianRandom` keeps one, which its creator may share.
 */
#include "core/numbers/random_util.h"

#include <chrono>
#include <numbers>
#include <numeric>

#include "core/logging/clogger.h"
#include "platform/diagnostics/error.h"
#include "platform/math/random.h"
#include "platform/math/random_source.h"

using namespace Engine;

bool Framework::RandomUtil::IsHitPercent(int percent) {
    // A `percent` of 1 hits on the draws 0 and 1. The first test is needed because 0 would
    // otherwise hit on a draw of 0.
    return percent > 0 && percent >= Random::Range(0, 1000);
}

bool Framework::RandomUtil::IsHitPercent(float percent) {
    // 0.25 becomes 250; a chance below one thousandth is cut to 0 and never hits.
    return IsHitPercent(Math::TruncateToInt(percent * 1000));
}

namespace {

int DrawBelow(int max, RandomSource&& source) {
    if (max < 0) throw Error("the maximum {} is negative", max);
    return source.Range(0, max);
}

}  // namespace

int Framework::RandomUtil::GenerateRandom(int max) {
    return DrawBelow(max, RandomSource());
}

std::vector<int> Framework::RandomUtil::GenerateRandom(int iMax, int iNum) {
    using namespace std::chrono;
    const auto ticks =
        static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    std::vector<int> numbers;
    // The product is unsigned, so a large seed wraps around harmlessly.
    for (uint32_t i = 0; std::ssize(numbers) < iNum; ++i) numbers.push_back(DrawBelow(iMax, RandomSource(ticks * i)));
    return numbers;
}

Framework::GaussianRandom::GaussianRandom(std::shared_ptr<RandomSource> rand)
    : rand_(rand ? std::move(rand) : std::make_shared<RandomSource>()) {}

// Box and Muller's transform of two uniform draws.
float Framework::GaussianRandom::NextGaussian() {
    const double u1 = rand_->Value(), u2 = rand_->Value();
    return static_cast<float>(Mean + std::sqrt(-2 * std::log(u1)) * std::sin(2 * std::numbers::pi * u2) * StdDev);
}

int Velk::RandomUitl::Next(const std::vector<int>& weights) {
    const int total = Math::TruncateToInt(std::accumulate(weights.begin(), weights.end(), 0.0));
    const int drawn = Random::Range(0, total);
    Framework::CLogger::Log(fmt::format("random:{} base:{}", drawn, total));
    int64_t sum = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        // Weights of 1 and 3 total 4: a draw of 0 gives index 0, and 1 to 3 give index 1.
        if ((sum += weights[index]) > drawn) return index;
    }
    return 0;
}
