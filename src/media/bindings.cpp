#include "media/bindings.h"

#include "content/bindings.h"
#include "media/audio/bindings.h"
#include "media/capture/bindings.h"
#include "media/effects/bindings.h"
#include "media/effects/view_effect_bindings.h"
#include "media/outfit/bindings.h"
#include "media/tools/bindings.h"
#include "media/tools/cutscene/bindings.h"
#include "media/tools/desktop/bindings.h"
#include "media/tools/export/bindings.h"
#include "media/video/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Media(Engine::Registry& registry) {
    registry.Include(Content);
    Velk::BindAudioManagers(registry);
    Velk::BindVideoControls(registry);
    Framework::BindCapture(registry);
    Velk::BindEffectComponents(registry);
    Framework::BindArtistComponents(registry);
    Velk::BindViewEffects(registry);
    Velk::BindOutfits(registry);
    Velk::BindAnimEventExport(registry);
    Velk::Cutscene::BindCutsceneEditor(registry);
    Velk::BindDesktopTools(registry);
}
