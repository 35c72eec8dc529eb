#include "media/capture/photo_producer.h"

#include "core/scene/scene_object_util.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/runtime/local.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr int kRigsPerRow = 30;
constexpr int kRigsPerPlane = kRigsPerRow * kRigsPerRow;
constexpr int kRigsPerGrid = kRigsPerPlane * kRigsPerRow;
constexpr float kRigDistance = 2000;
constexpr float kCameraReach = 1000;

}  // namespace

Vector3 PhotoProducerCounter::GenPosition() {
    const int number = counter_;
    counter_ = number < kRigsPerGrid ? number + 1 : -kRigsPerGrid;
    return {kRigDistance * (number % kRigsPerRow), kRigDistance * (number / kRigsPerRow % kRigsPerRow),
            kRigDistance * (number / kRigsPerPlane)};
}

PhotoProducer::PhotoProducer(int width, int height, const Settings& settings)
    : renderTexture(Create<RenderTexture>(width, height, settings.depthBits, settings.format, settings.antiAliasing)) {
    PhotoProducerCounter& counter = Local<PhotoProducerCounter>();
    producerContainer = SceneObject::New(fmt::format("PhotoProducer_{}", counter.Value()));
    producerContainer->KeepAcrossScenes();
    Transform& root = producerContainer->GetTransform();
    root.SetPosition(counter.GenPosition());

    targetContainer = SceneObject::New("TargetContainer", &root);
    rtCamera = SceneObject::New("Camera", &root).AddComponent<Camera>();
    rtCamera->backgroundColor = Color::clear;
    rtCamera->cullingMask = settings.cullingMask;
    rtCamera->farClipPlane = kCameraReach;
    rtCamera->targetTexture = renderTexture;
}

void PhotoProducer::SetActive(bool active) {
    if (!IsDisposed()) producerContainer->SetActive(active);
}

void PhotoProducer::Dispose() {
    // Or the camera would draw once more before the frame ends.
    SetActive(false);
    disposed_ = true;
    if (renderTexture) renderTexture->Release();
    SceneObjectUtil::Destroy(producerContainer);
}

}  // namespace Framework
