#include "media/capture/photo_base.h"

#include "core/scene/scene_object_util.h"
#include "media/capture/photo_producer_cache.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/rects/rect_transform.h"

namespace Framework {

using namespace Engine;

void PhotoBase::TurnOn() {
    const Rect area = GetSceneObject().GetOrAddComponent<RectTransform>().LocalRect();
    TurnOnAtSize(area.width, area.height);
}

void PhotoBase::TurnOnAtSize(float width, float height) {
    if (!producer_) {
        RawImage& image = Image();
        producer_ = PhotoProducerCache::Instance().Fetch(std::ceil(width), std::ceil(height));
        if (!producer_) return;
        image.SetTexture(producer_->renderTexture.Get());
    }
    producer_->SetActive(GetSceneObject().IsActiveInHierarchy());
}

void PhotoBase::TurnOff() {
    if (producer_) PhotoProducerCache::Instance().Return(std::exchange(producer_, nullptr));
}

void PhotoBase::ShowTarget(SceneObject& target, bool allSameLayer) {
    SceneObject& container = *Rig().targetContainer;
    const int layer = PhotoProducerCache::Instance().GetCullingLayer();
    if (allSameLayer) {
        SceneObjectUtil::SetLayerRecursively(target, layer);
    } else {
        target.SetLayer(layer);
    }
    SceneObjectUtil::AddChildToParent(container, target);
}

void PhotoBase::RemoveAllTargets() {
    SceneObjectUtil::ClearChildren(*Rig().targetContainer);
}

void PhotoBase::SetCameraPosition(float x, float y, float z) {
    Rig().rtCamera->GetTransform().SetLocalPosition({x, y, z});
}

void PhotoBase::SetCameraRotation(float x, float y, float z) {
    Rig().rtCamera->GetTransform().SetLocalEulerAngles({x, y, z});
}

void PhotoBase::EnableClick(bool enable) {
    Image().raycastTarget = enable;
}

void PhotoBase::OnEnable() {
    if (producer_) producer_->SetActive(true);
}

void PhotoBase::OnDisable() {
    if (producer_) producer_->SetActive(false);
}

// Not OnDestroy: a photo that has never been active may hold a rig too.
void PhotoBase::TearDown() {
    Guard([&] { TurnOff(); });
    Component::TearDown();
}

RawImage& PhotoBase::Image() {
    if (!image_) {
        image_ = GetSceneObject().GetOrAddComponent<RawImage>();
        image_->raycastTarget = false;
        image_->SetTexture(nullptr);
        image_->SetMaterial(PhotoProducerCache::Instance().GetPhotoMaterial());
    }
    return *image_;
}

PhotoProducer& PhotoBase::Rig() const {
    if (!producer_) throw Error("the photo \"{}\" is not turned on", Name());
    return *producer_;
}

}  // namespace Framework
