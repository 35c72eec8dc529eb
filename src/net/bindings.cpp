/*
 * Has the registry include the core bindings, then adds the connection bindings.
 */
#include "net/bindings.h"

#include "core/bindings.h"
#include "net/connections/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Net(Engine::Registry& registry) {
    registry.Include(Core);
    Connections(registry);
}
