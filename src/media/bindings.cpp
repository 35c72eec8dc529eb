#include "media/bindings.h"

#include "content/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Media(Engine::Registry& registry) {
    registry.Include(Content);
}
