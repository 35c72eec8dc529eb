/*
 * Registers the UI toolkit for scripts by handing the same registry to the binder of each area:
 * rects, canvases, layout, graphics, events and controls.
 */
#include "platform/ui/bindings.h"

#include "platform/ui/canvas/bindings.h"
#include "platform/ui/controls/bindings.h"
#include "platform/ui/events/bindings.h"
#include "platform/ui/graphics/bindings.h"
#include "platform/ui/layout/bindings.h"
#include "platform/ui/rects/bindings.h"

namespace Engine {

void BindUiToolkit(Registry& registry) {
    BindRects(registry);
    BindCanvases(registry);
    BindLayout(registry);
    BindUiGraphics(registry);
    BindUiEvents(registry);
    BindControls(registry);
}

}  // namespace Engine
