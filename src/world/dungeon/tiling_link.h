#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace Engine {
class Collider;
class Material;
class Renderer;
}  // namespace Engine

namespace Velk {

class TilingController;

enum class TilingLinkType { SmallStair = 0, Decoration = 1 };

/// A stair or a decoration that belongs to several tiles, and may be shown only while all of them are.
class TilingLink final : public Engine::Component {
public:
    bool CanShow() const;
    void Show(bool show) { isShow = show; }
    bool IsShow() const { return isShow; }

    bool CanVisible() const;
    /// Switches its renderers and its collider.
    void SetVisible(bool visible);
    bool GetVisible() const;

    bool HasTile(const TilingController* tile) const;
    void AddTile(TilingController* tile);
    void ClearTile() { tilings.clear(); }

    // A decoration keeps its material, and so does a link that lacks the one asked for.
    void Dark() { Wear(darkMaterial); }
    void Light() { Wear(lightMaterial); }
    void Blink() { Wear(blinkMaterial); }
    void ResetMaterial();

    TilingLinkType type = TilingLinkType::SmallStair;
    bool isShow = true;
    std::vector<Engine::Handle<TilingController>> tilings;
    Engine::Handle<Engine::Material> darkMaterial, lightMaterial, blinkMaterial;

    // Those that content leaves empty are looked up on the object and below it.
    Engine::Handle<Engine::Transform> thisT;
    Engine::Handle<Engine::Renderer> thisRenderer;
    Engine::Handle<Engine::Collider> thisCollider;

protected:
    void Awake() override;

private:
    void Wear(const Engine::Handle<Engine::Material>& material);

    Engine::Handle<Engine::Material> defaultMaterial_;
};

}  // namespace Velk
