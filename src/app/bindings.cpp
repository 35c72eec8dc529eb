#include "app/bindings.h"

namespace Bindings {

void App(Engine::Registry&) {}

}  // namespace Bindings
