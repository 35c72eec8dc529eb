#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/camera.h"
#include "world/fog/fow_map.h"
#include "world/fog/fow_renderer.h"

namespace Velk {

/// Fog of war over a rectangle of the ground, for the camera on the same object. A scene has one.
///
/// It runs in cycles: a cross-fade, a wait, and an upload of the mask. The first explorer to report in a cycle has the
/// visibility recomputed. The settings are read once, on the first frame; if they make no fog, or there is no camera,
/// the effect does nothing and everything counts as visible.
class FOWEffect : public Engine::Component, public Engine::ImageEffect {
public:
    /// The scene's fog: the first that a walk of the scene meets. Null when there is none.
    static FOWEffect* Find();

    /// The cell may lie outside the grid.
    FOWMapPos WorldPositionToFOW(Engine::Vector3 position) const;
    bool IsVisibleInMap(Engine::Vector3 position) const;
    /// Registers the circle, or reports that it has moved.
    void UpdateFOWFieldData(const std::shared_ptr<FOWFieldData>& data);
    /// What the circle saw stays visible until the next recomputation.
    void ReleaseFOWFieldData(const std::shared_ptr<FOWFieldData>& data);
    /// Null until the first upload.
    Engine::Texture2D* MaskTexture() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    Engine::Color fogColor{0, 0, 0, 85 / 255.0f};
    float xSize = 100, zSize = 100;       ///< World units.
    int texWidth = 100, texHeight = 100;  ///< Cells.
    Engine::Vector3 centerPosition;
    float heightRange = 0.2f;
    float blurOffset = 0.003f;  ///< As a share of the mask's size.
    int blurInteration = 2;
    Engine::Handle<Engine::Shader> effectShader, blurShader;

protected:
    void OnDestroy() override;

private:
    static constexpr float kDispearSpeed = 6;         ///< Cross-fades a second.
    static constexpr float kRefreshTextureSpeed = 8;  ///< Waits a second.

    Engine::Handle<Engine::Camera> camera_;
    // Both are there while the effect works.
    std::optional<FOWMap> map_;
    std::optional<FOWRenderer> renderer_;
    FOWFieldDatas fieldDatas_;
    /// Where each circle lies among them, so that registering or releasing one costs the same however many there are.
    std::unordered_map<const FOWFieldData*, size_t> placeOf_;
    float mixTime_ = 0, refreshTime_ = 0;
    bool recomputedThisCycle_ = false;
};

}  // namespace Velk
