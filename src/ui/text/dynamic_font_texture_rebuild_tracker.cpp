/*
 * Gathers the fonts whose texture was rebuilt and refreshes their texts in batches. Awake admits a
 * single tracker, Start subscribes OnTextureRebuilt, which merely queues the font, and LateUpdate
 * empties the queue once a cycle until OnDestroy unsubscribes.
 */
#include "ui/text/dynamic_font_texture_rebuild_tracker.h"

#include "core/logging/clogger.h"
#include "platform/fonts/font.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/text.h"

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

void DynamicFontTextureRebuildTracker::Start() {
    Engine::Font::TextureRebuilt().Add({this, &DynamicFontTextureRebuildTracker::OnTextureRebuilt});
}

void DynamicFontTextureRebuildTracker::OnDestroy() {
    Engine::Font::TextureRebuilt().Remove({this, &DynamicFontTextureRebuildTracker::OnTextureRebuilt});
}

void DynamicFontTextureRebuildTracker::OnTextureRebuilt(Engine::Font& font) {
    // Removing the earlier entry keeps each font in the queue once, so several rebuilds within a
    // cycle cost one refresh.
    std::erase(rebuiltFonts_, &font);
    rebuiltFonts_.emplace_back(font);
}

void DynamicFontTextureRebuildTracker::LateUpdate() {
    constexpr int kFramesPerCycle = 17;
    if ((counter_ = (counter_ + 1) % kFramesPerCycle) != 0) return;
    // The queue is emptied before the refresh, so a rebuild that the refresh itself causes waits
    // for the next cycle and does not disturb this loop.
    for (const auto& font : std::exchange(rebuiltFonts_, {})) {
        // The font may have been destroyed while it waited.
        if (!font) continue;
        Engine::Text::RefreshAllUsing(*font);
        const Engine::Texture2D& texture = font->GetTexture();
        Framework::CLogger::Log(fmt::format(R"(Texture of dynamic font "{0}" is enlarged to {1}x{2}.)", font->Name(),
                                            texture.Width(), texture.Height()));
    }
}

}  // namespace Velk
