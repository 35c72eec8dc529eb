#include "core/numbers/random_util.h"

#include <numeric>

#include "core/logging/clogger.h"
#include "platform/diagnostics/error.h"
#include "platform/math/random.h"

using namespace Engine;

bool Framework::RandomUtil::IsHitPercent(int percent) {
    return percent > 0 && percent >= Random::Range(0, 1000);
}

bool Framework::RandomUtil::IsHitPercent(float percent) {
    return IsHitPercent(Math::TruncateToInt(percent * 1000));
}

int Framework::RandomUtil::GenerateRandom(int max) {
    if (max < 0) throw Error("the maximum {} is negative", max);
    return Random::Range(0, max);
}

std::vector<int> Framework::RandomUtil::GenerateRandom(int iMax, int iNum) {
    std::vector<int> numbers;
    while (std::ssize(numbers) < iNum) numbers.push_back(GenerateRandom(iMax));
    return numbers;
}

float Framework::GaussianRandom::NextGaussian() {
    const float radius = std::sqrt(-2 * std::log(1 - Random::Value()));
    return radius * std::sin(2 * Math::kPi * Random::Value());
}

int Velk::RandomUitl::Next(const std::vector<int>& weights) {
    const int total = Math::TruncateToInt(std::accumulate(weights.begin(), weights.end(), 0.0));
    const int drawn = Random::Range(0, total);
    Framework::CLogger::Log(fmt::format("random:{} base:{}", drawn, total));
    int64_t sum = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        if ((sum += weights[index]) > drawn) return index;
    }
    return 0;
}
