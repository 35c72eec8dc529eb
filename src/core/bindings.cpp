#include "core/bindings.h"

namespace Bindings {

void Core(Engine::Registry&) {}

}  // namespace Bindings
