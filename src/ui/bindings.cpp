#include "ui/bindings.h"

#include "content/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Ui(Engine::Registry& registry) {
    registry.Include(Content);
}
