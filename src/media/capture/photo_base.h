#pragma once

#include "platform/scene/component.h"

namespace Engine {
class RawImage;
}

namespace Framework {

class PhotoProducer;

/// A UI element that shows live 3D objects. While it is on it holds a rig, which draws only while the photo is enabled.
class PhotoBase : public Engine::Component {
public:
    /// At the size of the element's rectangle.
    void TurnOn();
    /// The size is rounded up; with a side of 0 or less the photo stays off. A photo that is on keeps its size.
    void TurnOnAtSize(float width, float height);
    /// The shown objects stay in the rig.
    void TurnOff();
    bool IsOn() const { return producer_ != nullptr; }
    const std::shared_ptr<PhotoProducer>& Producer() const { return producer_; }

    // These four raise while the photo is off. Poses are local to the rig.
    void ShowTarget(Engine::SceneObject& target, bool allSameLayer);
    void RemoveAllTargets();
    void SetCameraPosition(float x, float y, float z);
    void SetCameraRotation(float x, float y, float z);

    void EnableClick(bool enable);

    void Awake() override { Image(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void TearDown() override;

private:
    /// Set up on first use, which comes before Awake on an object that has never been active.
    Engine::RawImage& Image();
    PhotoProducer& Rig() const;

    std::shared_ptr<PhotoProducer> producer_;
    Engine::Handle<Engine::RawImage> image_;
};

}  // namespace Framework
