/*
 * Keeps the walkable cells as a bit set for lookups, a list for their order and a box for their
 * extent. SetWalkable is the one place that adds to all three, and Decode goes through it for each
 * cell it reads. Load fetches the bytes, has OnLoaded decode them and reports to the handler;
 * Encode writes the same format back.
 */
#include "world/paths/map_data.h"

#include <algorithm>

#include "content/resources/resource_cache.h"
#include "net/bytes/byte_array.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

namespace {

// The header is two floats and a count of 4 bytes each; a cell is two 16-bit numbers. Three cells
// make 12 + 4 * 3 = 24 bytes.
constexpr int kHeaderSize = 12, kCellSize = 4;

}  // namespace

void MapData::SetWalkable(int gridX, int gridY) {
    const Cell cell{gridX, gridY};
    // A cell set twice stops here, so the list holds no duplicates.
    if (!walkable_.Insert(cell)) return;
    // The first cell replaces the box, which may be the default one or left from before a Clear.
    // Starting with (5, 7) gives a box of that cell alone, without stretching it from (0, 0).
    if (cells_.empty()) extent_ = {cell, cell};
    extent_.min = {std::min(extent_.min.x, gridX), std::min(extent_.min.y, gridY)};
    extent_.max = {std::max(extent_.max.x, gridX), std::max(extent_.max.y, gridY)};
    cells_.push_back(cell);
}

void MapData::Clear() {
    walkable_.Clear();
    cells_.clear();
    gridWidth = gridHeight = 0;
}

void MapData::Load(const std::string& path, const Engine::ScriptFunction& handler,
                   const Engine::ScriptTable& handlerTarget) {
    loadedHandler_ = {handler, handlerTarget};
    // The callback holds a reference to the map, which keeps it alive until the resource arrives,
    // and the number of its load, by which OnLoaded tells whether a later one has begun.
    const Resource::Handler onLoaded = [self = Engine::SharedFrom(*this), load = ++latestLoad_](Resource& resource) {
        self->OnLoaded(resource, load);
    };
    ResourceCache::Instance().GetResource(path, onLoaded, ResourceType::BYTES);
}

void MapData::OnLoaded(const Resource& resource, int load) {
    const bool success = resource.IsSuccess() && Engine::Guard([&] { Decode(resource.GetBytes().value_or("")); });
    // An overtaken load has still added its cells; only its report is dropped. The handler is
    // taken out before it is called, so it may itself call Load without its new handler being
    // wiped.
    if (load == latestLoad_) std::exchange(loadedHandler_, {})(success);
}

void MapData::Decode(std::string bytes) {
    ByteArray file(std::span(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
    gridWidth = file.ReadFloat();
    gridHeight = file.ReadFloat();
    for (int count = file.ReadInt(); count > 0; --count) {
        // x is read in a statement of its own, because the order in which arguments are evaluated
        // is not fixed.
        const int gridX = file.ReadShort();
        SetWalkable(gridX, file.ReadShort());
    }
}

std::string MapData::Encode() const {
    std::unordered_map<int, size_t> columnOrder;
    // Ranks each column by its first appearance. Cells (5, 1), (2, 0), (5, 0) give column 5 rank 0
    // and column 2 rank 1, and the stable sort then yields (5, 1), (5, 0), (2, 0).
    for (const Cell cell : cells_) columnOrder.try_emplace(cell.x, columnOrder.size());
    std::vector<Cell> cells = cells_;
    std::ranges::stable_sort(cells, {}, [&](Cell cell) { return columnOrder[cell.x]; });

    const int count = static_cast<int>(cells.size());
    ByteArray file(kHeaderSize + kCellSize * count);
    file.WriteFloat(gridWidth);
    file.WriteFloat(gridHeight);
    file.WriteInt(count);
    for (const auto [x, y] : cells) {
        if (!std::in_range<int16_t>(x) || !std::in_range<int16_t>(y))
            throw Engine::Error("the cell ({}, {}) does not fit the file's 16 bits", x, y);
        file.WriteShort(static_cast<int16_t>(x));
        file.WriteShort(static_cast<int16_t>(y));
    }
    return std::string(TextOf(file.Buff()));
}

}  // namespace Framework
