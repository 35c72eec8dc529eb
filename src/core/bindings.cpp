/*
 * Registers the core layer with the script registry by handing one registry to each module's own
 * function in turn, so a core module listed here needs no call of its own elsewhere.
 */
#include "core/bindings.h"

#include "core/console/bindings.h"
#include "core/geometry/bindings.h"
#include "core/logging/bindings.h"
#include "core/native/bindings.h"
#include "core/overlays/bindings.h"
#include "core/pictures/bindings.h"
#include "core/scene/bindings.h"
#include "core/scripting/bindings.h"
#include "core/settings/bindings.h"
#include "core/text/bindings.h"
#include "core/word_filter/bindings.h"
#include "platform/binding/registry.h"
#include "platform/bindings.h"

void Bindings::Core(Engine::Registry& registry) {
    // The platform goes first, since later classes, such as the console's, name its Component as
    // their base.
    registry.Include(Platform);
    Logging(registry);
    Settings(registry);
    TextHelpers(registry);
    WordFilter(registry);
    Native(registry);
    SceneHelpers(registry);
    Scripting(registry);
    Overlays(registry);
    Console(registry);
    Geometry(registry);
    Pictures(registry);
}
