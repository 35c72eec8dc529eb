/*
 * Puts the UI's bindings together: includes those of the content, then has triggers, effects,
 * texts and lists add theirs to the same registry.
 */
#include "ui/bindings.h"

#include "content/bindings.h"
#include "platform/binding/registry.h"
#include "ui/effects/bindings.h"
#include "ui/lists/bindings.h"
#include "ui/text/bindings.h"
#include "ui/triggers/bindings.h"

void Bindings::Ui(Engine::Registry& registry) {
    registry.Include(Content);
    Framework::BindUiTriggers(registry);
    Framework::BindUiEffects(registry);
    Velk::BindUiTexts(registry);
    Framework::BindUiLists(registry);
}
