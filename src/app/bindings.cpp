#include "app/bindings.h"

#include "media/bindings.h"
#include "platform/binding/registry.h"
#include "world/bindings.h"

void Bindings::App(Engine::Registry& registry) {
    registry.Include(World);
    registry.Include(Media);
}
