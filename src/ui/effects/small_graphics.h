#pragma once

#include "platform/math/animation_curve.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics/image.h"

namespace Velk {

/// Draws nothing, and catches pointers.
class Empty4Raycast final : public Engine::Graphic {
    void FillMesh(Engine::UiMesh&) override {}
};

/// Fades the graphics on and below its object along a curve from time to alpha; their colours stay as they are.
class UIFadeInOut final : public Engine::Component {
public:
    void Play();
    void OnEnable() override;

    int id = 0;
    float duration = 0;
    bool playOnEnable = true;
    Engine::AnimationCurve fadeCurve;  ///< Without keys, everything is shown at once.

private:
    Engine::Routine Fade();

    std::vector<Engine::Handle<Engine::Graphic>> cacheGraphics_;
};

/// Keeps its children in order of their horizontal scale, so that the larger ones are drawn in front.
class OrderChild final : public Engine::Component {
public:
    void Update() override;

private:
    std::vector<Engine::Transform*> childList_;
};

}  // namespace Velk

namespace Framework {

/// An image that is hit only inside the PolygonCollider2D on its object.
class ImagePolygon final : public Engine::Image {
public:
    bool AcceptsPointer(Engine::Vector2 screenPoint, const Engine::Camera* camera) const override;
};

/// Gives the size that its object's content asks for at once, without waiting for the layout at the end of the frame.
class ContentSizeImmediate final : public Engine::UiComponent {
public:
    /// The size that the object's content asks for, without waiting for the end of the frame.
    Engine::Vector2 GetPreferredSize() const;
};

/// Sprites, found by their own names.
class UISpriteAsset final : public Engine::Object {
public:
    void Clear() { sprites.clear(); }
    void Set(std::string_view /*name*/, Engine::Sprite& sprite) { sprites.emplace_back(sprite); }
    Engine::Sprite* Get(std::string_view name) const;

    std::vector<Engine::Handle<Engine::Sprite>> sprites;
};

/// Shows sprites one after another on the image of its object, at most one a frame.
class UISpriteAnimation final : public Engine::Component {
public:
    /// Both are kept within the list; a negative end is the last sprite.
    void Play(int start, int end);

    void Start() override;
    void Update() override;

    int fps = 5;
    bool autoPlay = true, isLoop = true;
    int startIndex = 0, endIndex = -1;
    std::vector<Engine::Handle<Engine::Sprite>> spriteList;

private:
    void KeepWithinList();

    bool isPlaying_ = false;
    int curIndex_ = 0;
    float delta_ = 0;
};

}  // namespace Framework
