#include "ui/text/dynamic_font_texture_rebuild_tracker.h"

#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Velk {

namespace {

struct LiveTracker {
    Engine::Handle<DynamicFontTextureRebuildTracker> tracker;
};

}  // namespace

void DynamicFontTextureRebuildTracker::Awake() {
    auto& tracker = Engine::Local<LiveTracker>().tracker;
    if (tracker) {
        Engine::Debug::LogError("There is only one DynamicFontTextureRebuildTracker instance allowed!");
        Engine::Destroy(&GetSceneObject());
        return;
    }
    tracker = this;
}

}  // namespace Velk
