/*
 * Runs the fog from the explorers' circles to the camera's image. Reports gather circles in
 * `fieldDatas_`, the map turns them into visible cells, Update uploads the mask and fades it in,
 * and OnRenderImage draws it. Start creates the map and the renderer together or not at all, and
 * the other methods take an empty one to mean no fog.
 */
#include "world/fog/fow_effect.h"

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

struct AwokenEffects {
    std::vector<Handle<FOWEffect>> all;
};

}  // namespace

// Each explorer and stalker looks for the fog as it starts, and a walk of the scene for each took time that grew with
// the square of their number where they lay before the fog. A scene has one, which is the one that a walk would meet.
FOWEffect* FOWEffect::Find() {
    std::vector<FOWEffect*> inScene;
    for (const Handle<FOWEffect>& effect : Local<AwokenEffects>().all) {
        if (effect && effect->GetSceneObject().IsActiveInHierarchy()) inScene.push_back(effect.Get());
    }
    // The list is in the order of waking, which need not be the order of a walk, so with several
    // active effects the walk decides.
    if (inScene.size() > 1) return Scene::Get().FindFirst<FOWEffect>();
    return inScene.empty() ? nullptr : inScene.front();
}

// Registers here rather than in Start, because explorers and stalkers call Find from their own
// Start.
void FOWEffect::Awake() {
    auto& effects = Local<AwokenEffects>().all;
    // Drops handles that have become null, so the list does not grow with each effect that comes
    // and goes.
    std::erase(effects, nullptr);
    effects.emplace_back(this);
}

FOWMapPos FOWEffect::WorldPositionToFOW(Vector3 position) const {
    return map_ ? map_->CellOf(position) : FOWMapPos{};
}

bool FOWEffect::IsVisibleInMap(Vector3 position) const {
    return !map_ || map_->IsVisibleInMap(map_->CellOf(position));
}

void FOWEffect::UpdateFOWFieldData(const std::shared_ptr<FOWFieldData>& data) {
    if (!map_) return;
    // The map entry takes the current size as the place, which is where push_back then puts the
    // circle. A circle already known is not added twice.
    if (data && placeOf_.try_emplace(data.get(), fieldDatas_.size()).second) fieldDatas_.push_back(data);
    // Later reports in the same cycle skip the recomputation; their circles stay in the list for
    // the next one.
    if (!std::exchange(recomputedThisCycle_, true)) map_->CalculateFOV(fieldDatas_);
}

// The last circle takes the place of the one released.
void FOWEffect::ReleaseFOWFieldData(const std::shared_ptr<FOWFieldData>& data) {
    const auto found = placeOf_.find(data.get());
    if (found == placeOf_.end()) return;
    const size_t place = found->second;
    placeOf_.erase(found);
    // With A, B and C registered, releasing A moves C to place 0 and records that. The check skips
    // this for the last circle, whose entry would otherwise be put back just after its removal.
    if (place + 1 < fieldDatas_.size()) {
        fieldDatas_[place] = std::move(fieldDatas_.back());
        placeOf_[fieldDatas_[place].get()] = place;
    }
    fieldDatas_.pop_back();
}

Texture2D* FOWEffect::MaskTexture() const {
    return map_ ? map_->Mask().Texture() : nullptr;
}

void FOWEffect::Start() {
    effectShader = Shader::Find("Hidden/FogOfWarEffect");
    blurShader = Shader::Find("Hidden/FogOfWarBlur");
    camera_ = GetComponent<Camera>();
    const bool hasArea = xSize > 0 && zSize > 0 && texWidth >= 1 && texHeight >= 1;
    if (!hasArea || !camera_ || !effectShader || !effectShader->IsSupported()) return;

    // The map wants the minimum corner: a centre at the origin and sizes of 100 give -50 on x and
    // z. With 100 cells a side, the origin then lies in cell (50, 50).
    map_.emplace(centerPosition - Vector3{xSize / 2, 0, zSize / 2}, xSize, zSize, texWidth, texHeight);
    renderer_.emplace(*effectShader, blurShader.Get(), centerPosition, xSize, zSize, fogColor, blurOffset,
                      blurInteration);
    camera_->rendersDepthTexture = true;
}

void FOWEffect::Update() {
    if (!renderer_) return;
    // The fade takes about 1/6 of a second and the wait after it about 1/8, each rounded up to
    // whole frames.
    if (mixTime_ < 1) {
        mixTime_ += Time::DeltaTime() * kDispearSpeed;
        renderer_->SetFogFade(mixTime_);
    } else if (refreshTime_ < 1) {
        refreshTime_ += Time::DeltaTime() * kRefreshTextureSpeed;
    } else {
        // Reset before the upload is tried, so that when there is nothing new the next try comes
        // after another full wait.
        refreshTime_ = 0;
        if (!map_->Mask().RefreshTexture()) return;
        mixTime_ = 0;
        renderer_->SetFogFade(0);
        recomputedThisCycle_ = false;
    }
}

void FOWEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (renderer_ && camera_) {
        renderer_->RenderFogOfWar(*camera_, MaskTexture(), source, destination);
    } else {
        // Without fog the image still has to reach the destination, so it is copied unchanged.
        Graphics::Blit(source, &destination);
    }
}

void FOWEffect::OnDestroy() {
    if (renderer_) renderer_->Release();
    if (map_) map_->Mask().Release();
    // Once these are empty, later calls behave as without fog. Releasing a circle still works, as
    // it needs only the list and its index.
    renderer_.reset();
    map_.reset();
}

}  // namespace Velk
