#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/scalar.h"

namespace Engine {

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name, in either case.
    static std::optional<Color> ParseHtml(std::string_view text);
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    static const Color white, black, clear;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Color operator-(Color p, Color q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}
constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
constexpr Color operator*(Color c, float k) {
    return c * Color{k, k, k, k};
}
constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Math::Clamp01(t);
}

/// A colour as it lies in a texture or a vertex.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(Color color);
constexpr Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace Engine
