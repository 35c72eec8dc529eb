/*
 * Connects moving objects to the fog: explorers push their circle to the effect when they change
 * cell, and stalkers poll it to learn whether to draw themselves.
 */
#include "world/fog/fow_actors.h"

#include "platform/render/renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "world/fog/fow_effect.h"

namespace Velk {

using namespace Engine;

void FOWExplorer::Start() {
    effect_ = FOWEffect::Find();
}

void FOWExplorer::Update() {
    const Vector3 position = GetTransform().Position();
    if (!effect_ || !(radius > 0) || Near(position, lastPosition_)) return;
    lastPosition_ = position;

    const FOWMapPos cell = effect_->WorldPositionToFOW(position);
    // The optional starts empty, so the first cell counts as new. With cells one unit wide from 0,
    // a move from 3.2 to 3.9 reports nothing, and one to 4.1 does.
    if (std::exchange(reportedCell_, cell) == cell) return;
    // The effect holds this same object, so writing to it updates the registered circle in place.
    field_->position = position;
    field_->radius = radius;
    effect_->UpdateFOWFieldData(field_);
}

void FOWExplorer::OnDestroy() {
    if (effect_) effect_->ReleaseFOWFieldData(field_);
}

void FOWStalker::Start() {
    effect_ = FOWEffect::Find();
}

void FOWStalker::Update() {
    if (!effect_) return;
    sincePoll_ += Time::DeltaTime();
    // At 0.125 seconds a frame this polls on every third frame, at 0.375; the excess is dropped.
    if (sincePoll_ <= kPollInterval) return;
    sincePoll_ = 0;
    SetVisible(effect_->IsVisibleInMap(GetTransform().Position()));
}

void FOWStalker::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) renderer->SetEnabled(visible);
}

}  // namespace Velk
