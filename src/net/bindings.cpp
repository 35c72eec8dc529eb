#include "net/bindings.h"

namespace Bindings {

void Net(Engine::Registry&) {}

}  // namespace Bindings
