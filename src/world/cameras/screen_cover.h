#pragma once

#include "platform/math/color.h"

namespace Velk {

/// Blends a colour over the whole screen. For the GUI pass only.
void CoverScreen(Engine::Color color);

}  // namespace Velk
