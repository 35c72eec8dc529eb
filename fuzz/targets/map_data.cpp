// The walkable-cell map that a script loads: the bytes of the file, decoded as the map does once the resource cache
// has them (an error fails the load, keeping the cells read so far), then written out again. What the map writes is
// its own file: it reads back into the same cells, and writes the same bytes.
#include "world/paths/map_data.h"

#include <cstdint>
#include <memory>

#include "platform/diagnostics/debug.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    const auto map = std::make_shared<Framework::MapData>();
    Engine::Guard([&] { map->Decode(Fuzzing::AsString(data, size)); });
    const Framework::CellBox extent = map->Extent();
    if (map->IsWalkable(extent.min.x - 1, extent.min.y) || map->IsWalkable(extent.max.x, extent.max.y + 1))
        __builtin_trap();  // No cell lies outside the extent.
    std::string file;
    if (!Engine::Guard([&] { file = map->Encode(); })) return 0;
    const auto again = std::make_shared<Framework::MapData>();
    again->Decode(file);
    if (again->Encode() != file) __builtin_trap();
    return 0;
}
