#pragma once

#include "core/singletons/singleton_component.h"
#include "platform/binding/callback.h"
#include "platform/render/pixel_format.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Framework {

/// Takes pictures at the end of the current frame. Each request's listener gets a new Rgb24 texture to keep.
class SnapshotTaker : public SingletonComponent<SnapshotTaker> {
public:
    using Listener = Engine::Callback<Engine::Texture2D&>;

    /// The finished frame.
    void TakeSnapshot(Listener listener);
    /// The camera's whole view at the size of `area`, which should start at (0, 0): its position shifts the picture,
    /// and what is shifted in is black. Raises for a size that no texture can have.
    void CaptureCamera(Engine::Camera& camera, const Engine::Rect& area, Listener listener);
};

}  // namespace Framework
