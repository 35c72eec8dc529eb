/*
 * Scales the colour and intensity of a list of lights. Go hands Tune a multiplying function and
 * Revert a dividing one, and Tune applies it to hue, saturation, value and intensity, each with
 * its own factor.
 */
#include "media/tools/desktop/light_tool.h"

#include <algorithm>

#include "platform/diagnostics/debug.h"
#include "platform/render/lighting.h"

namespace Framework {

using namespace Engine;

namespace {

struct Hsv {
    float hue, saturation, value;
};

Hsv ToHsv(Color c) {
    const float top = std::max({c.r, c.g, c.b});
    const float spread = top - std::min({c.r, c.g, c.b});
    // Greys and black have no hue, and the divisions below would be by zero.
    if (spread == 0 || top == 0) return {0, 0, top};
    const float sector = top == c.r   ? (c.g - c.b) / spread
                         : top == c.g ? (c.b - c.r) / spread + 2
                                      : (c.r - c.g) / spread + 4;
    // A colour led by red can give a negative sector, which Repeat wraps: (1, 0, 0.5) has sector
    // -0.5, so a hue of -0.083 becomes 0.917.
    return {Math::Repeat(sector / 6, 1), spread / top, top};
}

}  // namespace

void LightTool_ForArtist::Go() {
    Tune([](float value, float factor) { return value * factor; });
    Debug::Log(fmt::format("对{}个灯操作成功！", lights.size()));
}

void LightTool_ForArtist::Revert() {
    Tune([](float value, float factor) { return factor != 0 ? value / factor : value; });
    Debug::Log(fmt::format("还原了{}个灯！", lights.size()));
}

void LightTool_ForArtist::Tune(float (*apply)(float value, float factor)) {
    // Destroyed lights leave the list for good, so the count logged afterwards covers the tuned
    // ones.
    std::erase_if(lights, [](const Handle<Light>& light) { return !light; });
    for (const Handle<Light>& light : lights) {
        const auto [hue, saturation, value] = ToHsv(light->color);
        const Color tuned =
            Color::FromHsv(apply(hue, ColorHPercent), apply(saturation, ColorSPercent), apply(value, ColorVPercent));
        light->color = tuned.WithAlpha(light->color.a);
        light->intensity = apply(light->intensity, IntensityPercent);
    }
}

}  // namespace Framework
