#pragma once

#include <vector>

// All draw from the client's one generator, Engine::Random.
namespace Framework {

class RandomUtil {
public:
    /// The chance is in thousandths. Between the two ends it is one thousandth higher than asked, which content is
    /// tuned to.
    static bool IsHitPercent(int percent);
    /// The same, with the chance as a fraction.
    static bool IsHitPercent(float percent);

    /// From 0 up to but not including the maximum; raises for a negative one.
    static int GenerateRandom(int max);
    static std::vector<int> GenerateRandom(int iMax, int iNum);
};

class GaussianRandom {
public:
    /// Normally distributed, with mean 0 and deviation 1.
    static float NextGaussian();
};

}  // namespace Framework

namespace Velk {

class RandomUitl {
public:
    /// An index, with a chance in proportion to its weight; 0 when there is no weight at all.
    static int Next(const std::vector<int>& weights);
};

}  // namespace Velk
