#include "world/bindings.h"

#include "net/bindings.h"
#include "platform/binding/registry.h"
#include "ui/bindings.h"

void Bindings::World(Engine::Registry& registry) {
    registry.Include(Ui);
    registry.Include(Net);
}
