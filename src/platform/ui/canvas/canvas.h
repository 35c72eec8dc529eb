#pragma once

#include <memory>

#include "platform/render/batch_source.h"
#include "platform/ui/rects/ui_component.h"

namespace Engine {

class CanvasBatches;

enum class RenderMode { Overlay = 0, Camera = 1, World = 2 };

/// Draws the graphics on and below its object, in the order of the hierarchy. A root canvas in one of the two screen
/// modes sizes and places its own rectangle; a nested canvas takes mode, camera and scale from its root.
class Canvas : public UiComponent, private BatchSource {
public:
    Canvas();
    ~Canvas() override;

    /// The nearest canvas on or above an object, enabled or not.
    static Canvas* Above(const SceneObject& object);
    Canvas* ParentCanvas() const;
    const Canvas& RootCanvas() const;
    bool IsRoot() const { return !ParentCanvas(); }
    /// Whether this canvas is drawn by its own sorting order, rather than in its place within the canvas above.
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    /// False while this canvas or one above it is disabled.
    bool IsShown() const;

    /// In camera mode, a canvas without a camera acts as an overlay.
    RenderMode GetRenderMode() const { return RootCanvas().renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// The camera setting, whatever the mode.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    /// The camera through which screen points are converted; null for an overlay.
    Camera* EventCamera() const;

    /// The pixels in one canvas unit. An enabled CanvasScaler on the root takes the place of the value that is set.
    float ScaleFactor() const { return RootCanvas().scaleFactor_; }
    void SetScaleFactor(float factor);
    /// Moves a local point of `element` onto the pixel grid, if the root is a pixel-perfect screen canvas.
    Vector2 SnapToPixels(const Transform& element, Vector2 point) const;

    BatchPlacement Placement() const override;

    /// Brings a root canvas's rectangle in line with the screen or camera. Done in every frame.
    void FitToScreen();
    /// Merges the graphics into draw calls again, if anything about them has changed. Done in every frame.
    void RefreshBatches();
    int BatchCount() const;

    int sortingOrder = 0;          ///< Higher orders are drawn later, and hit first.
    bool overrideSorting = false;  ///< For a nested canvas. It also escapes the masks above it.
    float planeDistance = 100;     ///< From the camera, in camera mode.
    bool pixelPerfect = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawBatches(Painter& painter) override;
    bool IsOverlay() const;
    void RebuildGraphics() const;

    RenderMode renderMode_ = RenderMode::Overlay;
    Handle<Camera> camera_;
    float scaleFactor_ = 1;
    std::unique_ptr<CanvasBatches> batches_;
};

}  // namespace Engine
