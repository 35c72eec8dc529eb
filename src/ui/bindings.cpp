#include "ui/bindings.h"

namespace Bindings {

void Ui(Engine::Registry&) {}

}  // namespace Bindings
