#pragma once

#include "platform/ui/rects/ui_component.h"

namespace Engine {

/// Shows the graphics below its object only where the object's own graphic is not transparent, and lets pointers hit
/// them only inside its rectangle. It needs that graphic to be enabled.
class Mask : public UiComponent {
public:
    bool showMaskGraphic = true;
};

}  // namespace Engine
