#include "platform/bindings.h"

namespace Bindings {

void Platform(Engine::Registry&) {}

}  // namespace Bindings
