#include "media/capture/bindings.h"

#include "core/scene/scene_object_util.h"
#include "media/capture/photo_base.h"
#include "media/capture/photo_producer_cache.h"
#include "media/capture/snapshot_taker.h"
#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"

namespace Framework {

using namespace Engine;

namespace {

void BindPhotos(Registry& registry) {
    registry.Class<PhotoProducer>("Framework.PhotoProducer")
        .ReadOnly("producerContainer", &PhotoProducer::producerContainer)
        .ReadOnly("targetContainer", &PhotoProducer::targetContainer)
        .ReadOnly("rtCamera", &PhotoProducer::rtCamera)
        .ReadOnly("renderTexture", &PhotoProducer::renderTexture)
        .Method("Dispose", &PhotoProducer::Dispose);

    registry.Class<PhotoProducerCache>("Framework.PhotoProducerCache")
        .With(kSingletonMembers)
        .Method("Fetch", &PhotoProducerCache::Fetch)
        .Method("Return", &PhotoProducerCache::Return)
        .Method("SetCapacity", &PhotoProducerCache::SetCapacity)
        .Method("SetCullingLayer", &PhotoProducerCache::SetCullingLayer)
        .Method("GetCullingLayer", &PhotoProducerCache::GetCullingLayer)
        .Method("SetRenderTextureDepth", &PhotoProducerCache::SetRenderTextureDepth)
        .Method("SetRenderTextureFormat", &PhotoProducerCache::SetRenderTextureFormat)
        .Method("SetPhotoMaterial", &PhotoProducerCache::SetPhotoMaterial)
        .Method("GetPhotoMaterial", &PhotoProducerCache::GetPhotoMaterial);

    registry.Class<PhotoBase, Component>("Framework.PhotoBase")
        .Static("Add",
                [](const Handle<SceneObject>& object) { return SceneObjectUtil::AddComponentOnce<PhotoBase>(object); })
        .Method("TurnOn", &PhotoBase::TurnOn)
        .Method("TurnOn", &PhotoBase::TurnOnAtSize)
        .Method("TurnOff", &PhotoBase::TurnOff)
        .ReadOnly("IsOn", &PhotoBase::IsOn)
        .ReadOnly("producer", &PhotoBase::Producer)
        .Method("ShowTarget", &PhotoBase::ShowTarget)
        .Method("RemoveAllTargets", &PhotoBase::RemoveAllTargets)
        .Method("SetCameraPosition", &PhotoBase::SetCameraPosition)
        .Method("SetCameraRotation", &PhotoBase::SetCameraRotation)
        .Method("EnableClick", &PhotoBase::EnableClick);
}

void TakeSnapshot(SnapshotTaker& taker, ScriptFunction function, ScriptTable receiver) {
    taker.TakeSnapshot(ScriptHandler{function, receiver});
}

void CaptureCamera(SnapshotTaker& taker, Camera& camera, Rect area, ScriptFunction function, ScriptTable receiver) {
    taker.CaptureCamera(camera, area, ScriptHandler{function, receiver});
}

}  // namespace

void BindCapture(Registry& registry) {
    BindPhotos(registry);
    registry.Class<SnapshotTaker, Component>("Framework.SnapshotTaker")
        .With(kSingletonMembers)
        /// Calls `fn(picture: Engine.Texture2D)` once, at the end of the frame, with what the screen shows; the
        /// receiver first where there is one.
        .Method("TakeSnapshot", &TakeSnapshot, Defaults(nullptr))
        /// Calls `fn(picture: Engine.Texture2D)` once, with what the camera sees of the area; the receiver first
        /// where there is one.
        .Method("CaptureCamera", &CaptureCamera, Defaults(nullptr));
}

}  // namespace Framework
