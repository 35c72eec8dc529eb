#include "content/bindings.h"

namespace Bindings {

void Content(Engine::Registry&) {}

}  // namespace Bindings
