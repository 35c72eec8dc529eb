#include "media/bindings.h"

#include "content/bindings.h"
#include "media/capture/bindings.h"
#include "media/effects/view_effect_bindings.h"
#include "media/outfit/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Media(Engine::Registry& registry) {
    registry.Include(Content);
    Framework::BindCapture(registry);
    Velk::BindViewEffects(registry);
    Velk::BindOutfits(registry);
}
