#include "support/client_test.h"
#include "support/heap.h"
#include "support/mutations.h"
#include "world/bindings.h"
#include "world/paths/plain_finder.h"

namespace Framework {
namespace {

struct PathsTest : Testing::ClientTest {
    PathsTest() : ClientTest(Bindings::World) {}
};

TEST_F(PathsTest, RoutesAreThoseOfThePlainSearch) {
    const auto map = std::make_shared<MapData>();
    const Testing::PlainFinder plain(40, 7, *map);
    AStarPathFinder finder;
    finder.SetMapData(map);
    int found = 0;
    for (int i = 0; i < 150; ++i) {
        const Cell start{i * 7 % 40, i * 11 % 40}, goal{i * 17 % 39, i * 23 % 37};
        if (!plain.IsWalkable(goal.x, goal.y)) continue;
        const std::vector<Cell> route = Testing::RouteOf(finder, start, goal);
        EXPECT_EQ(route, plain.Find(start, goal)) << i;
        found += !route.empty();
    }
    EXPECT_GT(found, 80);
}

TEST_F(PathsTest, GoalsAreReplacedAndRoutesTrimmed) {
    Lua(R"lua(
        local map, finder, result = Framework.MapData(), Framework.AStarPathFinder(), Framework.AStarPathResult()
        local function find(...)
            local x, y, toX, toY, range = ...
            result:Clear()
            if not finder:Find(x, y, toX, toY, result, range) then return false end
            local cells = {}
            for i, point in ipairs(result:GetPoints()) do cells[i] = point.gridX .. "," .. point.gridY end
            return table.concat(cells, " ")
        end
        fails("no map", find, 0, 0, 1, 1)

        finder:SetMapData(map)
        for i = -3, 3 do map:SetWalkable(i, 0); map:SetWalkable(3, i) end
        map:SetWalkable(4, 4)
        equal(find(-3, 0, 3, 3), "3,0 3,3")
        equal(find(-3, 0, 3, 3, 4), "2,0")
        equal(find(-3, 0, 5, 0, 3), "2,0")
        equal(find(-3, 0, 0, 0, -5), "0,0")
        equal(find(-3, 0, -9, 0), "")
        equal(find(0, 0, 0, 0), false)
        equal(find(0, 0, 4, 4), false)
        equal(find(2^31 - 1, 0, 0, 0), false)

        -- However far off the goal lies, only the stretch of the line that crosses the map is sampled.
        equal(find(-3, 0, 1e6, 0), "3,0")
        equal(find(-2^31, 9, 2^31 - 1, 9), false)

        -- Nor is every step across a map whose cells lie far apart: the cells are looked at instead.
        local sparse = Framework.MapData()
        finder:SetMapData(sparse)
        for _, cell in ipairs{{0, 0}, {0, 1}, {0, 2}, {5, -2^31}, {2^31 - 1, 7}} do sparse:SetWalkable(cell[1], cell[2]) end
        equal({find(0, 2, 0, -2^31 + 1), find(0, 2, 2^31 - 1, 2^31 - 1), find(0, 2, 5, -2^31 + 2), find(0, 0, 0, 9)},
              {"0,0", false, false, "0,2"})
        finder:SetMapData(map)

        finder.dx[8] = nil
        fails("eight entries", find, 0, 0, 1, 0)
    )lua");
}

TEST_F(PathsTest, AMapFileGroupsItsCellsByColumn) {
    Lua(R"lua(
        local map = Framework.MapData()
        for _, cell in ipairs{{5, 1}, {-2, 0}, {5, 0}, {5, 1}} do map:SetWalkable(cell[1], cell[2]) end
        map.gridWidth = 2
        local file = "\0\0\0\64\0\0\0\0\3\0\0\0" .. "\5\0\1\0" .. "\5\0\0\0" .. "\254\255\0\0"
        equal(map:Encode(), file)

        map:Clear()
        fails("ReadShort", map.Decode, map, file:sub(1, -2))
        assert(map:IsWalkable(5, 0) and not map:IsWalkable(-2, 0))
        map:SetWalkable(40000, 0)
        fails("does not fit", map.Encode, map)
    )lua");
}

// Cells that lie apart each cost a map a block of bits rather than one of bytes: a file of 64,000 of them, 256 KiB,
// spread over the whole of the 16-bit plane, held 65 MiB.
TEST_F(PathsTest, ScatteredCellsCostAMapABlockOfBitsEach) {
    constexpr int kCells = 64'000, kPerRow = 256;
    std::string file(12, '\0');
    std::memcpy(file.data() + 8, &kCells, 4);
    for (int i = 0; i < kCells; ++i) {
        const std::array<int16_t, 2> cell{static_cast<int16_t>(i % kPerRow * 256 - 32768),
                                          static_cast<int16_t>(i / kPerRow * 256 - 32768)};
        file.append(reinterpret_cast<const char*>(cell.data()), 4);
    }
    const size_t before = Testing::HeapBytes();
    MapData map;
    map.Decode(file);
    EXPECT_LT(Testing::HeapBytes() - before, 64 * file.size());
    EXPECT_TRUE(map.IsWalkable(-32768 + 256, -32768) && !map.IsWalkable(-32768 + 1, -32768));
    EXPECT_EQ(map.Encode().size(), file.size());
}

// A search that floods a corridor of 65,536 cells towards a goal it cannot reach holds 32 bytes and a place in an index
// for each, where it held 64 MiB, a block of nodes for every 32 cells.
TEST_F(PathsTest, ASearchHoldsLittleForEachCellThatItReaches) {
    constexpr int kCells = 1 << 16;
    const auto corridor = std::make_shared<MapData>();
    for (int x = 0; x < kCells; ++x) corridor->SetWalkable(x, 0);
    corridor->SetWalkable(-5, -5);
    AStarPathFinder finder;
    finder.SetMapData(corridor);
    const size_t before = Testing::HeapBytes();
    EXPECT_TRUE(Testing::RouteOf(finder, {0, 0}, {-5, -5}).empty());
    EXPECT_LT(Testing::HeapBytes() - before, size_t{256} * kCells);
    // The places that the flood left in the index mislead no later search.
    for (const int goal : {9, 2, 70})
        EXPECT_EQ(Testing::RouteOf(finder, {40, 0}, {goal, 0}), (std::vector{Cell{goal, 0}}));
}

/// A map that counts the questions that it is asked.
struct CountingMap final : IAStarMapData {
    bool IsWalkable(int gridX, int gridY) const override { return ++questions, cells.IsWalkable(gridX, gridY); }
    void SetWalkable(int gridX, int gridY) override { cells.SetWalkable(gridX, gridY); }
    CellBox Extent() const override { return cells.Extent(); }
    std::span<const Cell> Cells() const override { return cells.Cells(); }

    MapData cells;
    mutable int64_t questions = 0;
};

// Smoothing a route along a straight corridor tried the line from its start to each of its cells: n^2 / 2 cells, which
// for the 65,536 of a map file took most of a minute. It looks at 16 million at most, and keeps the points that it has
// not smoothed away, so the route still runs along the corridor to its end.
TEST_F(PathsTest, SmoothingALongRouteLooksAtABoundedNumberOfCells) {
    constexpr int kCells = 1 << 14;
    const auto corridor = std::make_shared<CountingMap>();
    for (int x = 0; x < kCells; ++x) corridor->SetWalkable(x, 0);
    AStarPathFinder finder;
    finder.SetMapData(corridor);
    const std::vector<Cell> route = Testing::RouteOf(finder, {0, 0}, {kCells - 1, 0});
    EXPECT_LT(corridor->questions, 20'000'000);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), (Cell{kCells - 1, 0}));
    EXPECT_TRUE(std::ranges::is_sorted(route, {}, &Cell::x));
    EXPECT_TRUE(std::ranges::all_of(route, [](Cell cell) { return cell.y == 0; }));

    // A shorter one is smoothed whole.
    EXPECT_EQ(Testing::RouteOf(finder, {0, 0}, {2000, 0}), (std::vector{Cell{2000, 0}}));
}

// Steps as long as the gaps between scattered cells let a search reach each of them: its index held a block of 4 KiB
// for each, 16 times what the map holds, and kept those of every earlier search and map for good.
TEST_F(PathsTest, ASearchOverScatteredCellsHoldsLittleForEachAndForgetsEarlierSearches) {
    constexpr int kGap = 256, kSide = 100;
    const auto scattered = std::make_shared<MapData>();
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) scattered->SetWalkable(x * kGap, y * kGap);
    scattered->SetWalkable(1, 1);
    AStarPathFinder finder;
    finder.SetMapData(scattered);
    finder.dx = {-kGap, 0, kGap, kGap, kGap, 0, -kGap, -kGap};
    finder.dy = {-kGap, -kGap, -kGap, 0, kGap, kGap, kGap, 0};
    const size_t before = Testing::HeapBytes();
    EXPECT_TRUE(Testing::RouteOf(finder, {0, 0}, {1, 1}).empty());
    EXPECT_LT(Testing::HeapBytes() - before, size_t{512} * kSide * kSide);
    EXPECT_EQ(Testing::RouteOf(finder, {0, 0}, {2 * kGap, 0}), (std::vector{Cell{kGap, 0}, Cell{2 * kGap, 0}}));

    // Maps set in turn, each searched from a start off it, leave no more behind.
    const size_t settled = Testing::HeapBytes();
    for (int i = 0; i < 20'000; ++i) {
        const auto map = std::make_shared<MapData>();
        map->SetWalkable(i * kGap, 0);
        finder.SetMapData(map);
        EXPECT_EQ(Testing::RouteOf(finder, {i * kGap, kGap}, {i * kGap, 0}), (std::vector{Cell{i * kGap, 0}}));
    }
    EXPECT_LT(Testing::HeapBytes(), settled + (size_t{1} << 20));
}

// A damaged map file gives the cells that it holds, or raises keeping those it read, and routes keep to them.
TEST_F(PathsTest, ADamagedMapFileGivesCellsThatRoutesKeepTo) {
    MapData sound;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            if (x % 4 != 2 || y % 5 == 0) sound.SetWalkable(x, y);
    const auto counts = Testing::Mutate(Testing::Mutator(sound.Encode()), 150, [](const std::string& bytes) {
        const auto map = std::make_shared<MapData>();
        const auto search = [&] {
            AStarPathFinder finder;
            finder.SetMapData(map);
            const CellBox box = map->Extent();
            for (const Cell goal : {box.max, Cell{5, 5}}) {
                for (const Cell cell : Testing::RouteOf(finder, box.min, goal))
                    ASSERT_TRUE(map->IsWalkable(cell.x, cell.y)) << cell.x << "," << cell.y;
            }
            MapData copy;
            copy.Decode(map->Encode());
            EXPECT_EQ(copy.Encode(), map->Encode());
        };
        try {
            map->Decode(bytes);
        } catch (const Engine::Error&) {
            search();
            throw;
        }
        search();
    });
    EXPECT_GT(counts.accepted, 15);
}

TEST_F(PathsTest, RoutesBetweenScenesReadFromTheDestination) {
    Lua(R"lua(
        local finder = Framework.CrossScenePathFinder()
        local function find(from, to)
            local result = Framework.CrossScenePathResult()
            return finder:Find(from, to, result) and Engine.View.Contents(result:GetTeleports())
        end
        finder:SetConnection(5, 1, 2)
        finder:SetConnection(9, 2, 3)
        equal({find(1, 3), find(3, 1), find(2, 2)}, {{9, 5}, false, {}})

        -- Scene 2 has its turn before scene 3, and takes it over from the direct teleport.
        finder:SetConnection(7, 1, 3)
        equal(find(1, 3), {9, 5})

        for scene = 100, 159 do
            for _ = 1, 2 do finder:SetConnection(scene, scene, scene + 1) end
        end
        equal(#find(100, 160), 60)
    )lua");
}

}  // namespace
}  // namespace Framework
