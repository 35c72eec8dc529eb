#include "media/bindings.h"

namespace Bindings {

void Media(Engine::Registry&) {}

}  // namespace Bindings
