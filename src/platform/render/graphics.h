#pragma once

#include <array>

#include "platform/math/shapes.h"
#include "platform/render/batch_source.h"

namespace Engine {

class RenderTexture;

/// Drawing by hand, outside a camera's pass over the scene.
namespace Graphics {

/// Where DrawQuad draws and Texture2D::ReadPixels reads; null is the screen.
RenderTexture* ActiveTarget();
void SetActiveTarget(RenderTexture* target);
/// The active target, or else the screen.
RenderTexture& DrawTarget();

/// Stretches `source` over `destination` (null: the screen), as the "_MainTex" of `material` if one is given.
void Blit(Texture& source, RenderTexture* destination, const Material* material = nullptr);
/// Draws into the active target, with x and y from 0 to 1. Each z reaches the shader as it is and clips nothing.
void DrawQuad(const Material& material, const std::array<BatchVertex, 4>& corners);

/// Since this frame's drawing began; between frames, those of the last frame.
int DrawCalls();
void CountDrawCall();
void ResetDrawCalls();

}  // namespace Graphics

/// Drawing in the frame's GUI pass, from a component's `OnGUI` or a listener of `Engine.GuiEvent`: over everything
/// else, in the order of the calls.
namespace Gui {

bool IsInPass();
/// For the frame loop. Each pass starts with a white tint.
void BeginPass();
void EndPass();

/// Multiplies what DrawTexture draws.
Color Tint();
void SetTint(Color tint);

/// Blends `texture` over `area`, in pixels from the bottom left of the screen. Raises outside the pass.
void DrawTexture(const Rect& area, Texture& texture);

}  // namespace Gui

}  // namespace Engine
