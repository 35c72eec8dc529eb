#include "world/bindings.h"

namespace Bindings {

void World(Engine::Registry&) {}

}  // namespace Bindings
