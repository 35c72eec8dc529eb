#pragma once

#include <string>

#include "platform/math/shapes.h"

namespace Engine {

class Bitmap;
class RenderTexture;

/// The picture that the player sees, with or without a window. Its origin is the bottom left.
namespace Screen {

int Width();
int Height();
inline Rect Area() {
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

/// What cameras without a target, overlays and the GUI draw into.
RenderTexture& Target();
/// The picture as it stands, as Rgb24: from EndOfFrame until the next frame is drawn, the finished frame.
Bitmap Capture();
std::string CapturePng();

/// The frame loop's steps. The first draws the enabled cameras and then the overlays.
void DrawFrame();
void Present();

}  // namespace Screen

}  // namespace Engine
