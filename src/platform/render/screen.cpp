/*
 * Draws each frame into one render texture and shows it in the window. DrawFrame clears that
 * texture, then draws the cameras by depth and the overlays by sorting order above them; Present
 * copies the result to the window and swaps. The texture and the two sorted lists are kept between
 * frames in the Local state.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/diagnostics/debug.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/painter.h"
#include "platform/render/render_lists.h"
#include "platform/render/render_texture.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"
#include "platform/window/window.h"

namespace Engine {

namespace {

/// Things to draw, by a key and then in the order added. Reused, so that a frame allocates nothing.
template <class T>
class DrawOrder {
public:
    void Clear() { entries_.clear(); }
    void Add(float key, T& item) {
        // The upper bound lies behind equal keys, which keeps them in the order added: keys 0, 1,
        // 0 are stored as first, third, second.
        entries_.insert(std::ranges::upper_bound(entries_, key, {}, &std::pair<float, T*>::first), {key, &item});
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<float, T*>> entries_;
};

struct ScreenState {
    Handle<RenderTexture> target;
    DrawOrder<Camera> cameras;
    DrawOrder<BatchSource> overlays;
};

void DrawCameras() {
    DrawOrder<Camera>& cameras = Local<ScreenState>().cameras;
    cameras.Clear();
    for (Camera* camera : Local<RenderLists>().cameras) cameras.Add(camera->DrawingDepth(), *camera);
    for (const auto& entry : cameras) {
        // Checked just before each camera's turn, so one that was disabled while an earlier one
        // rendered is passed over.
        if (entry.second->IsActiveAndEnabled()) Guard([&] { entry.second->Render(); });
    }
}

void DrawOverlays() {
    DrawOrder<BatchSource>& overlays = Local<ScreenState>().overlays;
    overlays.Clear();
    for (BatchSource* source : Local<RenderLists>().batchSources) {
        const BatchPlacement placement = source->Placement();
        if (placement.space == BatchPlacement::Space::Overlay) overlays.Add(placement.sortingOrder, *source);
    }
    Painter painter = Painter::InPixels(Screen::Target());
    for (const auto& entry : overlays) Guard([&] { entry.second->DrawBatches(painter); });
}

}  // namespace

int Screen::Width() {
    return Host().screenWidth;
}

int Screen::Height() {
    return Host().screenHeight;
}

RenderTexture& Screen::Target() {
    Handle<RenderTexture>& target = Local<ScreenState>().target;
    // Made on first use, with the size of that moment, and again if the handle has become null.
    if (!target) target = Create<RenderTexture>(Width(), Height(), 24, PixelFormat::Rgb24);
    return *target;
}

Bitmap Screen::Capture() {
    return Target().Read().WithoutAlpha();
}

std::string Screen::CapturePng() {
    return Capture().EncodePng();
}

void Screen::DrawFrame() {
    // These two steps come before the check of the window, so they run even in frames that draw
    // nothing.
    Graphics::ResetDrawCalls();
    RenderTexture::TrimTemporaries();
    if (Local<Window>().HasFailed()) return;
    Target().Clear(Color::black);
    DrawCameras();
    DrawOverlays();
}

void Screen::Present() {
    Window& window = Local<Window>();
    // A target that has never reached the GPU, with no camera listed, holds nothing to show, and
    // asking here first avoids putting it there for that.
    const bool hasPicture = Target().IsOnGpu() || !Local<RenderLists>().cameras.empty();
    if (!hasPicture || window.HasFailed()) return;
    if (Host().headless) {
        if (Target().IsOnGpu()) Gpu::FinishFrame();
        return;
    }
    Gpu::Target& picture = Target().AsTarget();
    const auto [width, height] = window.PixelSize();
    picture.CopyToWindow(width, height);
    window.Swap();
}

}  // namespace Engine
