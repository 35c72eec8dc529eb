#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "platform/runtime/host.h"

namespace Engine {
class RenderTexture;
}

namespace Testing {

/// For a ClientTest that draws: a small screen keeps its frames quick.
inline Engine::HostSettings ScreenOf(int width, int height) {
    return {.screenWidth = width, .screenHeight = height};
}

/// What has been drawn, for probing. Pixels count from the bottom left.
///
///     EXPECT_TRUE(Picture().Shows(32, 32, {1, 0, 0}));
///
/// With NIMCORAX_PICTURES set to a folder, every picture is also saved there as PNG, under the name of its test.
class Picture {
public:
    static constexpr float kTolerance = 0.02f;

    /// The screen, as the last frame left it.
    Picture();
    explicit Picture(Engine::RenderTexture& target);
    explicit Picture(Engine::Bitmap pixels);

    /// Raises outside the picture.
    Engine::Color At(int x, int y) const;
    testing::AssertionResult Shows(int x, int y, Engine::Color expected, float tolerance = kTolerance) const;
    /// How many pixels have that colour: in the whole picture, or in `area`.
    int Count(Engine::Color color, float tolerance = kTolerance) const;
    int Count(Engine::Color color, Engine::PixelRect area, float tolerance = kTolerance) const;

    const Engine::Bitmap& Pixels() const { return pixels_; }

private:
    Engine::Bitmap pixels_;
};

}  // namespace Testing
