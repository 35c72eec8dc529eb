/*
 * Puts renderers into render queues, either one number for a whole subtree or numbers worked out
 * from the distance to the main camera. The sorter works on a table of its own: the scan fills it
 * from the modifiers, a sort measures and orders it and refills the panel's lists, and the gap
 * step renumbers it. The renderers see none of this until `UpdateRenderQueue` carries the numbers
 * over. The scan has to come first, since the later steps work on the entries it left.
 */
#include "media/tools/render_queues.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

namespace {

enum Measure { kViewZ = 1, kViewY = 2, kStraightLine = 3, kWorldZ = 4 };
enum Numbering { kUpFromEnd = 1, kDownFromStart = 2 };

void SetQueue(Renderer& renderer, int queue) {
    if (Material* material = renderer.OwnMaterial()) material->SetRenderQueue(queue);
}

float DistanceFrom(const Camera& camera, Vector3 point, int measure) {
    const Vector3 offset = point - camera.GetTransform().Position();
    switch (measure) {
        case kViewZ: return camera.WorldToCamera().MultiplyPoint(point).z;
        case kViewY: return camera.WorldToCamera().MultiplyPoint(point).y;
        case kStraightLine: return Length(offset);
        case kWorldZ: return offset.z;
        default: return offset.y;
    }
}

template <class Matches>
SceneObject* FindActive(const SceneObject& parent, Matches matches) {
    SceneObject* found = nullptr;
    // The callback answers false once it has a match, which ends the walk at the first one.
    parent.Walk(false, [&](SceneObject& object) {
        if (object.IsActiveSelf() && matches(object)) found = &object;
        return !found;
    });
    return found;
}

}  // namespace

void RenderQueueModifier_ForArtist::Start() {
    for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) SetQueue(*renderer, renderQueue);
}

SceneObject* RenderQueueAutoSort::findChild(const SceneObject& parent, std::string_view name) {
    return FindActive(parent, [name](const SceneObject& object) { return object.Name() == name; });
}

SceneObject* RenderQueueAutoSort::findChild(const SceneObject& parent, int id) {
    return FindActive(parent, [id](const SceneObject& object) { return object.InstanceId() == id; });
}

// Leaves entries and locks alone, so that a sort can renew the view without losing them.
void RenderQueueAutoSort::ResetPanel(bool grouped) {
    displayList.clear();
    selectedIDs.clear();
    isGroup = grouped;
    isSearched = false;
}

void RenderQueueAutoSort::ScanChild() {
    renderQueues.clear();
    locks.clear();
    nameMaps.clear();
    objectMaps.clear();
    ResetPanel(false);
    for (const auto* modifier : GetSceneObject().GetComponentsInChildren<RenderQueueModifier_ForArtist>()) {
        SceneObject& object = modifier->GetSceneObject();
        const int id = object.InstanceId();
        // An object with two modifiers is listed once, with the queue of the one met first: 3000
        // and then 3100 give a single entry of 3000.
        if (!locks.emplace(id, 0).second) continue;
        nameMaps[id] = object.Name();
        objectMaps[id] = object;
        renderQueues.push_back({id, modifier->renderQueue});
    }
}

void RenderQueueAutoSort::SortQueueByDistance() {
    const Camera* camera = Camera::Main();
    // Raised before the reset, so that a failed sort leaves the table and the panel as they were.
    if (!camera) throw Error("sorting render queues needs a main camera");
    ResetPanel(true);

    std::vector<Entry> sorted;
    for (const Entry& entry : renderQueues) {
        const SceneObject* object = findChild(GetSceneObject(), entry.id);
        // The search passes over inactive objects, so one that was switched off since the scan
        // leaves the table too.
        if (!object) continue;
        const float distance = DistanceFrom(*camera, object->GetTransform().Position(), selectedIndex);
        // A distance that is not a number would break the strict ordering that the sort and the
        // keys of `displayList` rely on, so it counts as infinitely far.
        sorted.push_back({entry.id, entry.queue, std::isnan(distance) ? Math::kInfinity : distance});
    }
    // With `queueOrder` 1, distance/queue pairs of 2/3010, 2/3000 and 1/3050 come out here as
    // 1/3050, 2/3000, 2/3010.
    std::ranges::stable_sort(sorted, [this](const Entry& a, const Entry& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return queueOrder == 1 ? a.queue < b.queue : a.queue > b.queue;
    });
    // The two view measures are listed from the largest value down, the others from the smallest
    // up.
    if (selectedIndex == kViewZ || selectedIndex == kViewY) std::ranges::reverse(sorted);

    renderQueues = std::move(sorted);
    for (const Entry& entry : renderQueues) {
        displayList[entry.distance].push_back(entry);
        // Opens each group of this sort again, even one that was folded before.
        foldouts[fmt::format("{}", entry.distance)] = true;
    }
}

// For example, take `startQueue` 3000, `gap` 10 and sorted distances 1, 2, 2, 5. Counting up from
// the end gives 5 the number 3000, both 2s 3010 and 1 the number 3020. Counting down from the
// start gives 1 the number 3000, both 2s 2990 and 5 the number 2980.
void RenderQueueAutoSort::AdjustQueueGap() {
    SortQueueByDistance();
    std::vector<Entry*> unlocked;
    for (Entry& entry : renderQueues) {
        // A locked object keeps its queue and uses up no number.
        if (locks[entry.id] == 0) unlocked.push_back(&entry);
    }
    if (autoGapOder == kUpFromEnd) std::ranges::reverse(unlocked);

    const double step = gap;
    // Begins one step short, because the first object already takes a step and must land on
    // `startQueue`. The sums are in double, so a large gap cannot overflow an int here.
    double number = autoGapOder == kUpFromEnd ? startQueue - step : startQueue + step;
    const Entry* previous = nullptr;
    for (Entry* entry : unlocked) {
        if (!previous || previous->distance != entry->distance) number += autoGapOder == kDownFromStart ? -step : step;
        entry->queue = Math::TruncateToInt(number);
        previous = entry;
    }
    // The panel's lists hold copies of the entries, so they need another sort to show the new
    // numbers. It also replaces the vector that `unlocked` points into.
    SortQueueByDistance();
}

void RenderQueueAutoSort::UpdateRenderQueue() {
    for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
        // Goes by the renderer's own object: a renderer further down, without an entry of its own,
        // is left as it is.
        const auto entry = std::ranges::find(renderQueues, renderer->GetSceneObject().InstanceId(), &Entry::id);
        if (entry != renderQueues.end()) SetQueue(*renderer, entry->queue);
    }
}

void RenderQueueAutoSort::foldList() {
    for (auto& [distance, expanded] : foldouts) expanded = false;
}

}  // namespace Framework
