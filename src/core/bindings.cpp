#include "core/bindings.h"

#include "platform/binding/registry.h"
#include "platform/bindings.h"

void Bindings::Core(Engine::Registry& registry) {
    registry.Include(Platform);
}
