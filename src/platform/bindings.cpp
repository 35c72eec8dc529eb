/*
 * Fills one registry with the platform's bindings by passing it to each subsystem's function in
 * turn, from views to particles. The registry is all that the calls here hand on to each other. A
 * new subsystem needs its header above and its call in the list.
 */
#include "platform/bindings.h"

#include "platform/animation/bindings.h"
#include "platform/assets/bindings.h"
#include "platform/audio/bindings.h"
#include "platform/binding/bindings.h"
#include "platform/fonts/bindings.h"
#include "platform/input/bindings.h"
#include "platform/math/bindings.h"
#include "platform/navigation/bindings.h"
#include "platform/particles/bindings.h"
#include "platform/physics/bindings.h"
#include "platform/pools/bindings.h"
#include "platform/render/bindings.h"
#include "platform/runtime/bindings.h"
#include "platform/scene/bindings.h"
#include "platform/script/script_environment.h"
#include "platform/tween/bindings.h"
#include "platform/ui/bindings.h"
#include "platform/video/bindings.h"
#include "platform/web/bindings.h"

void Bindings::Platform(Engine::Registry& registry) {
    // The calls run in the order written, so a later one may build on what earlier ones
    // registered: check for that before moving one. An exception from any of them skips the rest
    // and leaves the registry partly filled.
    Engine::BindViews(registry);
    Engine::BindMath(registry);
    Engine::BindRuntime(registry);
    Engine::BindScene(registry);
    Engine::BindAssets(registry);
    Engine::BindScriptServices(registry);
    Engine::BindWeb(registry);
    Engine::BindInput(registry);
    Engine::BindTweens(registry);
    Engine::BindPhysics(registry);
    Engine::BindNavigation(registry);
    Engine::BindAnimation(registry);
    Engine::BindInstancePools(registry);
    Engine::BindRender(registry);
    Engine::BindAudio(registry);
    Engine::BindVideo(registry);
    Engine::BindFonts(registry);
    Engine::BindUiToolkit(registry);
    Engine::BindParticles(registry);
}
