/*
 * Pulls in the declarations of the World and Media layers, then adds this layer's three components
 * under the names given here; the client hands this function to its runtime, so it runs before the
 * start-up scene is loaded.
 */
#include "app/bindings.h"

#include "app/scripting/lua_manager.h"
#include "app/startup/nim_corax_starter.h"
#include "app/startup/startup.h"
#include "media/bindings.h"
#include "platform/binding/registry.h"
#include "world/bindings.h"

using namespace Engine;

void Bindings::App(Registry& registry) {
    registry.Include(World);
    registry.Include(Media);

    registry.Class<Velk::Startup, Component>("Velk.Startup", kContent);
    registry.Class<Framework::NimCoraxStarter, Component>("Framework.NimCoraxStarter", kContent);
    registry.Class<Velk::LuaManager, Component>("Velk.LuaManager", kContent)
        .Field("hotUpdateScript", &Velk::LuaManager::hotUpdateScript, kContent)
        .Field("startScript", &Velk::LuaManager::startScript, kContent)
        .Message("StartupGame", &Velk::LuaManager::StartupGame);
}
