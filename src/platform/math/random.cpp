/*
 * Draws numbers, ranges and points in or on a sphere. The free functions share one generator, so
 * each draw shifts what later callers get from the same seed.
 */
#include "platform/math/random.h"

#include <chrono>

#include "platform/math/random_source.h"
#include "platform/runtime/local.h"

namespace Engine {

RandomSource::RandomSource()
    : bits_(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int RandomSource::Range(int min, int max) {
    // In 64 bits, because the span from the smallest to the largest int overflows an int. Crossed
    // bounds count down: Range(5, 2) gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    return span == 0 ? min : static_cast<int>(min + NextBits() % span * (span < 0 ? -1 : 1));
}

}  // namespace Engine

namespace Engine::Random {

namespace {

struct Generator {
    RandomSource source;
};

}  // namespace

void Seed(uint32_t seed) {
    Local<Generator>().source.Seed(seed);
}

float Value() {
    return Local<Generator>().source.Value();
}

float Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

int Range(int min, int max) {
    return Local<Generator>().source.Range(min, max);
}

Vector3 InsideUnitSphere() {
    // Points of the cube outside the sphere are drawn again, which keeps the density even but
    // makes the number of draws vary.
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vector3 OnUnitSphere() {
    // Slices of a sphere with equal height have equal area, so an even height spreads points
    // evenly.
    const float height = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * Math::kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine::Random
