#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Engine {
class Light;
}

namespace Framework {

/// Tunes many lights at once, by factors for their intensity and their colour's hue, saturation and value.
class LightTool_ForArtist : public Engine::Component {
public:
    enum class CType { RGB = 0, HSV = 1 };

    /// Multiplies by the factors.
    void Go();
    /// Divides by them. What a factor of 0 has wiped out stays as it is.
    void Revert();

    float IntensityPercent = 1, ColorHPercent = 1, ColorSPercent = 1, ColorVPercent = 1;
    std::vector<Engine::Handle<Engine::Light>> lights;

    // Kept in scenes for the authoring tool's panel.
    CType colortype = CType::RGB;
    Engine::Color targetColor;
    int offsetR = 0, offsetG = 0, offsetB = 0, offsetH = 0, offsetS = 0, offsetV = 0;

private:
    void Tune(float (*apply)(float value, float factor));
};

}  // namespace Framework
