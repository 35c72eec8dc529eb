#include "media/capture/snapshot_taker.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/texture_2d.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr int kDepthBits = 24;

/// While it lasts, a new texture is both a camera's target and the active one.
class Redirection {
public:
    Redirection(Camera& camera, int width, int height)
        : camera_(camera),
          texture_(Create<RenderTexture>(width, height, kDepthBits)),
          cameraTarget_(std::exchange(camera.targetTexture, texture_)),
          activeTarget_(Graphics::ActiveTarget()) {
        Graphics::SetActiveTarget(&texture_);
    }

    ~Redirection() {
        Graphics::SetActiveTarget(activeTarget_.Get());
        camera_.targetTexture = cameraTarget_;
        Destroy(&texture_);
    }

private:
    Camera& camera_;
    RenderTexture& texture_;
    Handle<RenderTexture> cameraTarget_, activeTarget_;
};

Texture2D& RenderToTexture(Camera& camera, const PixelRect& area) {
    const Redirection redirection(camera, area.width, area.height);
    camera.Render();
    Texture2D& picture = Create<Texture2D>(area.width, area.height, PixelFormat::Rgb24);
    picture.ReadPixels(area);
    picture.Apply();
    return picture;
}

Routine ShootScreen(SnapshotTaker::Listener listener) {
    co_await EndOfFrame{};
    listener(Create<Texture2D>(Screen::Capture()));
}

Routine ShootCamera(Handle<Camera> camera, PixelRect area, SnapshotTaker::Listener listener) {
    co_await EndOfFrame{};
    listener(RenderToTexture(*camera, area));
}

}  // namespace

void SnapshotTaker::TakeSnapshot(Listener listener) {
    StartRoutine(ShootScreen(std::move(listener)));
}

void SnapshotTaker::CaptureCamera(Camera& camera, const Rect& area, Listener listener) {
    const PixelRect pixels = ToPixelRect(area);
    CheckTextureSize(pixels.width, pixels.height);
    StartRoutine(ShootCamera(camera, pixels, std::move(listener)));
}

}  // namespace Framework
