#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/routine.h"

namespace Velk {

class LuaLoader;

/// The full name of a script bundle such as "logic", in this client's script set.
std::string GetLuaBundleName(std::string_view lastName);

/// Copies a script bundle's scripts into the loader and unloads the bundle. It is tried twice by web request and then
/// once from its file; one that needs a bundle that the main manifest does not list is not tried. Both references must
/// outlive the routine.
Engine::Routine LoadLuaBundleAsync(std::string bundleName, LuaLoader& loader, bool& loaded);

}  // namespace Velk
