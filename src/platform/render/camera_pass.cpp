/*
 * Renders one camera: it collects visible renderers, notifies their listeners, clears the target,
 * sorts and draws the items, then runs the image effects. `Run` sets the order, and a `Running`
 * object on its stack marks the pass as busy and undoes its temporary state on every way out,
 * exceptions included. Listeners can run foreign code in the middle, so renderers and the camera
 * are checked again after them. Each pass has its own lists, so a camera rendered from a listener
 * does not disturb the outer one.
 */
#include "platform/render/camera_pass.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/painter.h"
#include "platform/render/render_lists.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/shader.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

// Names the innermost camera that is rendering; the outer ones wait in the `Running` objects on
// the stack.
struct CurrentPass {
    Camera* camera = nullptr;
};

/// Whether the box reaches into the volume that `viewProjection` maps to clip space.
bool IsInView(const Bounds& box, const Matrix4x4& viewProjection) {
    // A point is inside clip space while -w <= x, y, z <= w, which gives six planes of the form w
    // + row and w - row. A box is out once its centre lies further behind one plane than its
    // extents reach. The planes need no normalizing, as only the sign counts. A box near a corner
    // can pass although it is outside, which costs a draw but loses nothing.
    const Vector4 w = viewProjection.Row(3);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4 plane : {w + viewProjection.Row(axis), w - viewProjection.Row(axis)}) {
            const Vector3 reach = Scale(XYZ(plane), box.Extents());
            const float radius = std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z);
            if (Dot(plane, WithW(box.center, 1)) + radius < 0) return false;
        }
    }
    return true;
}

/// A sort key that is never NaN: near before far for opaque queues, far before near for the others.
float DistanceKey(int queue, Vector3 offset) {
    // Squared lengths keep the order and save the root. `std::fmax` turns NaN into 0, since a NaN
    // key would break the ordering that the sort needs. At distances 2 and 5 the opaque keys are 4
    // and 25, the others -4 and -25, so there the farther one comes first.
    const float distance = std::fmax(SqrLength(offset), 0.0f);
    return queue > RenderQueue::kLastOpaque ? -distance : distance;
}

void ReleaseIfAlive(const Handle<RenderTexture>& temporary) {
    if (temporary) RenderTexture::ReleaseTemporary(*temporary);
}

}  // namespace

/// Makes a camera the current one, and puts back all that a run changes, however it ends.
class CameraPass::Running {
public:
    explicit Running(CameraPass& pass)
        : pass_(pass),
          outerCamera_(std::exchange(Local<CurrentPass>().camera, &pass.camera_)),
          outerTarget_(Graphics::ActiveTarget()) {
        pass.running_ = true;
    }

    // `depthTexture_` points into `depthCopy_`, so it is cleared before the copy is released. The
    // guard keeps an error in the release from leaving the destructor and from skipping the two
    // restoring steps after it.
    ~Running() {
        pass_.running_ = false;
        pass_.depthTexture_ = nullptr;
        Guard([&] { ReleaseIfAlive(std::exchange(pass_.depthCopy_, {})); });
        Local<CurrentPass>().camera = outerCamera_;
        Graphics::SetActiveTarget(outerTarget_.Get());
    }

private:
    CameraPass& pass_;
    Camera* outerCamera_;
    Handle<RenderTexture> outerTarget_;
};

CameraPass::CameraPass(Camera& camera) : camera_(camera) {}

CameraPass::~CameraPass() = default;

Camera* CameraPass::CurrentCamera() {
    return Local<CurrentPass>().camera;
}

void CameraPass::SetReplacement(Shader* shader, std::string tag) {
    replacement_ = shader;
    replacementTag_ = std::move(tag);
}

void CameraPass::Run() {
    // Must come before `Running` is made, whose destructor would otherwise reset the state of the
    // run still in progress.
    if (running_) throw Error("the camera \"{}\" cannot render while it is rendering", camera_.Name());
    const Running running(*this);

    FindVisible();
    for (Renderer* renderer : visible_) {
        // An earlier listener may have switched this renderer off; `ListRenderers` checks again
        // for the same reason.
        if (!renderer->IsActiveAndEnabled()) continue;
        renderer->GetSceneObject().Notify<WillRenderListener>(
            [&](auto& listener) { listener.OnWillRenderObject(camera_); });
    }
    // A listener may have destroyed the camera, whose settings are needed from here on.
    if (!camera_.IsAlive()) return;

    // Chosen after the listeners, so a target texture that they set counts for this run.
    RenderTexture& target = camera_.targetTexture ? *camera_.targetTexture : Screen::Target();
    if (camera_.clearMode == ClearMode::SolidColor) target.Clear(camera_.backgroundColor);
    if (camera_.clearMode == ClearMode::Depth) target.ClearDepth();

    const Vector3 eye = XYZ(camera_.CameraToWorld().Column(3));
    items_.clear();
    ListRenderers(eye);
    ListBatchSources(eye);
    DrawItems(target);
    ApplyImageEffects(target);
}

void CameraPass::FindVisible() {
    const Matrix4x4 viewProjection = camera_.Projection() * camera_.WorldToCamera();
    visible_.clear();
    for (Renderer* renderer : Local<RenderLists>().renderers) {
        // The layer mask holds for all renderers, also for those that opt out of the view test.
        if (!camera_.cullingMask.Contains(renderer->GetSceneObject().Layer())) continue;
        if (!renderer->CanBeCulled() || IsInView(renderer->WorldBounds(), viewProjection)) visible_.push_back(renderer);
    }
}

bool CameraPass::PassesReplacement(const Material* material) const {
    // Without a tag, a replacement shader applies to every material.
    if (!replacement_ || replacementTag_.empty()) return true;
    const Shader* own = material ? material->GetShader() : nullptr;
    const std::string_view value = own ? own->Tag(replacementTag_) : "";
    const std::string_view wanted = replacement_->Tag(replacementTag_);
    // An empty value never passes, not even when "*" is wanted.
    return !value.empty() && (wanted == "*" || wanted == value);
}

void CameraPass::ListRenderers(Vector3 eye) {
    for (Renderer* renderer : visible_) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Vector3 offset = renderer->WorldBounds().center - eye;
        // One item for each material slot, so a renderer with an opaque and a transparent material
        // is drawn in both phases. A slot without a material is still listed, as opaque.
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            const Material* material = renderer->SharedMaterial(slot);
            if (!PassesReplacement(material)) continue;
            const int queue = material ? material->GetRenderQueue() : RenderQueue::kOpaque;
            items_.push_back({queue, renderer->sortingOrder, DistanceKey(queue, offset), renderer->InstanceId(), slot,
                              renderer, material});
        }
    }
}

void CameraPass::ListBatchSources(Vector3 eye) {
    using enum BatchPlacement::Space;
    for (int index = 0; BatchSource * source : Local<RenderLists>().batchSources) {
        const BatchPlacement place = source->Placement();
        // `Camera` is the enumerator here, as `using enum` hides the class. Sources placed neither
        // in the world nor in front of this very camera are skipped.
        const bool inFront = place.space == Camera && place.camera == &camera_;
        if ((!inFront && place.space != World) || !camera_.cullingMask.Contains(place.layer)) continue;
        items_.push_back({.queue = RenderQueue::kTransparent,
                          .sortingOrder = place.sortingOrder,
                          .distance = DistanceKey(RenderQueue::kTransparent, place.position - eye),
                          .tieBreak = index++,
                          .source = source,
                          .inFront = inFront});
    }
}

void CameraPass::DrawItems(RenderTexture& target) {
    const auto isOpaque = [](const Item& item) { return item.queue <= RenderQueue::kLastOpaque; };
    // False sorts before true, so items in front come last, and opaque ones before the rest.
    // Within a phase `sortingOrder` outweighs the queue, and the queue outweighs distance. The
    // sort is not stable; `tieBreak` and `slot` keep items of equal distance from changing places
    // between frames.
    std::ranges::sort(items_, {}, [&](const Item& item) {
        return std::tuple(item.inFront, !isOpaque(item), item.sortingOrder, item.queue, item.distance, item.tieBreak,
                          item.slot);
    });

    Painter painter(target);
    camera_.DescribeTo(painter.uniforms);
    // Needs the view that `DescribeTo` has just filled in.
    painter.uniforms.viewProjection = camera_.Projection() * painter.uniforms.view;
    painter.invertCulling = camera_.invertCulling;
    Lighting::Get().DescribeTo(painter.uniforms);

    auto item = items_.begin();
    for (; item != items_.end() && isOpaque(*item); ++item) Draw(*item, painter);
    // Has to fall between the phases: the copy then holds all opaque depth, and later shaders can
    // read it while the target's own depth buffer is in use. The uniform is set again because
    // `DescribeTo` ran before the copy existed.
    if (camera_.rendersDepthTexture) CopyDepth(target);
    painter.uniforms.cameraDepth = depthTexture_;
    for (; item != items_.end(); ++item) Draw(*item, painter);
}

void CameraPass::Draw(const Item& item, Painter& painter) {
    // The painter is shared by all items, so both fields are set each time. Replacement shaders
    // apply to renderers, not to batch sources.
    painter.useDepth = !item.inFront;
    painter.replacementShader = item.renderer ? replacement_.Get() : nullptr;
    if (item.renderer) {
        Lighting::Get().Illuminate(*item.renderer, painter.Target(), painter.uniforms);
        // Guarded one by one, so that an item that fails does not stop the others.
        Guard([&] { item.renderer->Draw(painter, item.slot, item.material); });
    } else {
        Guard([&] { item.source->DrawBatches(painter); });
    }
}

void CameraPass::CopyDepth(RenderTexture& target) {
    // `depthTexture_` then stays null, which tells shaders' setup that there is no depth to read.
    if (target.DepthBits() == 0 || !target.IsOnGpu()) return;
    // `CopyDepthFrom` demands equal sizes and a depth buffer on both sides. The member keeps the
    // copy until `Running` releases it.
    depthCopy_ = RenderTexture::GetTemporary(target.Width(), target.Height(), 24, target.Format());
    Gpu::Target& copy = depthCopy_->AsTarget();
    copy.CopyDepthFrom(target.AsTarget());
    depthTexture_ = copy.Depth();
}

void CameraPass::ApplyImageEffects(RenderTexture& target) {
    camera_.GetSceneObject().Notify<ImageEffect>([&](ImageEffect& effect) {
        const Handle<RenderTexture> source =
            RenderTexture::GetTemporary(target.Width(), target.Height(), 0, target.Format());
        // An effect cannot read the target while it draws there, so it reads a copy. Copying anew
        // for each effect hands it the result of the one before.
        Graphics::Blit(target, source.Get());
        Graphics::SetActiveTarget(&target);
        // A failed effect may have left the target half drawn; the copy puts the picture back.
        // `source` is tested because the effect may have destroyed it.
        if (!Guard([&] { effect.OnRenderImage(*source, target); }) && source) Graphics::Blit(*source, &target);
        ReleaseIfAlive(source);
    });
}

}  // namespace Engine
