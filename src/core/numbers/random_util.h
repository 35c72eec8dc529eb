#pragma once

#include <memory>
#include <vector>

namespace Engine {
class RandomSource;
}

namespace Framework {

class RandomUtil {
public:
    /// The chance is in thousandths. Between the two ends it is one thousandth higher than asked, which content is
    /// tuned to. From the client's generator, Engine::Random.
    static bool IsHitPercent(int percent);
    /// The same, with the chance as a fraction.
    static bool IsHitPercent(float percent);

    /// From 0 up to but not including the maximum, from a fresh generator seeded with the clock; raises for a
    /// negative maximum.
    static int GenerateRandom(int max);
    /// `iNum` such numbers, number i from a fresh generator seeded with the clock's milliseconds times i: the first
    /// always comes from seed 0. None for an `iNum` of 0 or less.
    static std::vector<int> GenerateRandom(int iMax, int iNum);
};

/// Normally distributed numbers, with mean 0 and deviation 1.
class GaussianRandom {
public:
    /// Draws from `rand`, or from a generator of its own seeded with the clock.
    explicit GaussianRandom(std::shared_ptr<Engine::RandomSource> rand = nullptr);

    /// Not finite when the first uniform draw is 0.
    float NextGaussian();

private:
    static constexpr double Mean = 0, StdDev = 1;

    std::shared_ptr<Engine::RandomSource> rand_;
};

}  // namespace Framework

namespace Velk {

class RandomUitl {
public:
    /// An index, with a chance in proportion to its weight; 0 when there is no weight at all.
    static int Next(const std::vector<int>& weights);
};

}  // namespace Velk
