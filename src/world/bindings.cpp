/*
 * Registers the world's script bindings together with those of the UI and the network. Ui and Net
 * are handed to Include, while the world's areas are called directly with the registry. An area
 * whose call is not made here stays unregistered by this function.
 */
#include "world/bindings.h"

#include "net/bindings.h"
#include "platform/binding/registry.h"
#include "ui/bindings.h"
#include "world/bullets/bindings.h"
#include "world/cameras/bindings.h"
#include "world/cutscene/bindings.h"
#include "world/dungeon/bindings.h"
#include "world/fog/bindings.h"
#include "world/input/bindings.h"
#include "world/paths/bindings.h"
#include "world/steering/bindings.h"
#include "world/zones/bindings.h"

void Bindings::World(Engine::Registry& registry) {
    registry.Include(Ui);
    registry.Include(Net);
    Framework::BindPathFinders(registry);
    Velk::BindWorldInput(registry);
    Velk::BindSteering(registry);
    Velk::BindWorldCameras(registry);
    Velk::Cutscene::BindCutsceneCameras(registry);
    Velk::BindDungeon(registry);
    Velk::BindFogOfWar(registry);
    Velk::BindBullets(registry);
    Velk::BindZones(registry);
}
