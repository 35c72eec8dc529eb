#include "platform/math/random.h"

#include <chrono>
#include <random>

#include "platform/runtime/local.h"

namespace Engine::Random {

namespace {

struct Generator {
    std::mt19937 bits{static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())};
};

uint32_t NextBits() {
    return static_cast<uint32_t>(Local<Generator>().bits());
}

}  // namespace

void Seed(uint32_t seed) {
    Local<Generator>().bits.seed(seed);
}

float Value() {
    return static_cast<float>(NextBits() >> 8) / (1 << 24);
}

float Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

int Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    return span == 0 ? min : static_cast<int>(min + NextBits() % span * (span < 0 ? -1 : 1));
}

Vector3 InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vector3 OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * Math::kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine::Random
