#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Engine {

class Camera;
class CameraPass;
class RenderTexture;
class Shader;
struct EngineUniforms;

/// What a camera clears before it draws: colour and depth, depth alone, or nothing.
enum class ClearMode { SolidColor = 0, Depth = 1, Nothing = 2 };

/// For a component on a camera's object. The enabled ones work on the camera's picture, in the order added.
class ImageEffect {
public:
    /// Must fill `destination`, which is also the active target. If it raises, the picture passes unchanged.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// For a component on a renderer's object.
class WillRenderListener {
public:
    /// `camera` sees the renderer and has not drawn anything yet. Other cameras may be rendered from here.
    virtual void OnWillRenderObject(Camera& camera) = 0;

protected:
    ~WillRenderListener() = default;
};

/// All that one camera can take over from another. Values that make no view, such as a field of view of 0, are kept as
/// they are and clamped when used.
struct CameraSettings {
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    LayerMask cullingMask = LayerMask::All();
    float depth = 0;         ///< Cameras of lower depth draw first.
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;           ///< Half the height of the view.
    bool rendersDepthTexture = false;     ///< Gives transparent objects and image effects `uCameraDepth`.
    bool invertCulling = false;           ///< For a view that is mirrored.
    Handle<RenderTexture> targetTexture;  ///< None: the screen.

    // Each takes the place of what the camera would work out.
    std::optional<float> aspectOverride;
    std::optional<Matrix4x4> viewOverride, projectionOverride;
};

/// Draws the scene as seen along its transform's forward direction.
///
/// Screen points are pixels of the target from its bottom left, viewport points run from 0 to 1; the z of both is the
/// distance in front of the camera.
class Camera : public Component, public CameraSettings {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    /// The camera that is rendering, or null.
    static Camera* Current();
    /// The enabled cameras, in the order in which they were enabled.
    static std::vector<Camera*> All();

    /// Takes the settings and the pose of `other`.
    void CopyFrom(const Camera& other);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    /// The depth by which cameras draw in order. One that is not a number draws first, as compared as it is, it would
    /// break the order of all the others.
    float DrawingDepth() const;

    /// In view space the camera looks along -z.
    Matrix4x4 WorldToCamera() const;
    Matrix4x4 CameraToWorld() const;
    Matrix4x4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Both start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(XY(ScreenToViewportPoint(WithZ(screen)))); }

    /// Draws renderers with `shader` in place of their own; null ends that. With a `tag`, only those are drawn whose
    /// shader has the same value for it as `shader` has, or any value if that is "*".
    void SetReplacementShader(Shader* shader, std::string tag = {});

    /// Draws now, enabled or not. Raises if this camera is already rendering.
    void Render();

    /// Fills in all that shaders are told of the camera, but for `viewProjection`.
    void DescribeTo(EngineUniforms& uniforms) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The near and the far distance, as they are used.
    Vector2 ClipPlanes() const;
    Vector3 ViewportToView(Vector3 viewport) const;

    std::unique_ptr<CameraPass> pass_;
};

}  // namespace Engine
