/*
 * Tests a board of numbered tiles: routes across it, links that show with their tiles, and a
 * walker that reports its steps. The fixture instantiates a template of seven tiles, sends it the
 * message that gets them ready, and hands the root to Lua. The board needs its Init before tiles
 * can be changed or walked on, and the tests that route or walk call it themselves. Paths and
 * walks are answered through callbacks in later frames, so the scripts wait before they compare.
 */
#include <nlohmann/json.hpp>

#include "platform/render/material.h"
#include "platform/scene/object_reader.h"
#include "support/client_test.h"
#include "world/bindings.h"
#include "world/dungeon/dungeon_modifier.h"
#include "world/dungeon/tiling_link.h"

namespace Velk {
namespace {

// 575 576 577
// 572 573 574 -> 578, one way
constexpr const char* kBoard = R"({"components": [
    {"type": "Engine.NavSystem", "graphs": [{"type": "Engine.PointGraph", "root": {"object": "Grids"}, "maxDistance": 2.1}]},
    {"type": "Velk.DungeonMap"}, {"type": "DungeonGridName", "baseNum": 571},
    {"type": "Engine.PathSeeker"}, {"type": "Velk.DungeonModifier"}],
  "children": [
    {"name": "Stair", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Velk.TilingLink"}]},
    {"name": "Grids", "children": [
      {},
      {"components": [{"type": "Engine.Transform", "localPosition": [2, 0, 0]}]},
      {"components": [{"type": "Engine.Transform", "localPosition": [4, 0, 0]},
                      {"type": "Engine.NavLink", "end": {"object": "Grids/Far"}, "oneWay": true}]},
      {"components": [{"type": "Engine.Transform", "localPosition": [0, 0, 2]}]},
      {"components": [{"type": "Engine.Transform", "localPosition": [2, 0, 2]}]},
      {"components": [{"type": "Engine.Transform", "localPosition": [4, 0, 2]}]},
      {"name": "Far", "components": [{"type": "Engine.Transform", "localPosition": [9, 0, 0]}]}]}]})";

// Neighbouring tiles are 2 apart, within the graph's `maxDistance` of 2.1, while diagonals are
// about 2.83 apart and stay unjoined. `Far` is out of reach too and hangs on its link alone.
struct DungeonTest : Testing::ClientTest {
    DungeonTest() : ClientTest(Bindings::World) {
        // The message goes out before a script can look at the board. The tiles count on from the
        // `baseNum` of 571, so the first child of `Grids` is 572 and the seventh, `Far`, is 578.
        root.SendMessage("Change");
        SetGlobal("root", root);
        // `route` waits one frame for the answer. A target that cannot be reached gives an empty
        // list, while one that is not on the board raises an error.
        Lua(R"lua(
            board = root:GetComponent(Velk.DungeonMap)
            function route(from, to)
                local numbers
                board:GetABPath(from, to, function(found) numbers = found end)
                wait()
                return numbers
            end
        )lua");
    }

    // The template names component types of the world, so it can be read just after the base class
    // has set up the bindings. Members are initialised after the base and before the constructor's
    // body, which already uses `root`.
    Engine::SceneObject& root = Engine::Instantiate(Engine::ReadTemplate(nlohmann::json::parse(kBoard), {}));
};

TEST_F(DungeonTest, RoutesFollowLinksAndBatchedChanges) {
    // Barring 573 takes effect for the next route, which goes round by the upper row in five
    // tiles. Opening it is held back: the route still has five at once and three after 0.2
    // seconds. A path asked of the seeker itself, by position, still has five nodes then.
    Lua(R"lua(
        local early = root:GetComponentInChildren(Velk.TilingController)
        fails("has had its Init", early.UnWalkable, early)
        board:Init()
        equal({#board.maps, board:IsNeighbour(574, 578), board:IsNeighbour(578, 574)}, {7, true, false})
        local around = {}
        board:GetTiling(573):GetNeighbours(function(tile) around[#around + 1] = tile.tileIndex end)
        equal(around, {572, 574, 576})
        equal({route(572, 578), route(578, 572)}, {{572, 573, 574, 578}, {}})
        fails("not on the board", route, 572, 1)

        board.maps[573]:UnWalkable()
        equal(route(572, 574), {572, 575, 576, 577, 574})
        board.maps[573]:Walkable()
        equal(#route(572, 574), 5)
        waitSeconds(0.2)
        equal(#route(572, 574), 3)

        local barred
        root:GetComponent(Engine.PathSeeker):StartPath(Engine.Vector3.zero, Engine.Vector3(4, 0, 0), function(path) barred = path end)
        wait()
        equal(#barred.nodes, 5)
    )lua");
}

TEST_F(DungeonTest, ALinkShowsOnlyWithAllItsTiles) {
    auto& link = *root.GetComponentInChildren<TilingLink>();
    const auto tiles = root.GetComponentsInChildren<TilingController>();
    // Link and tile are told about each other, as each keeps its own side. The null link in
    // between must be reported and not stop the real one from being added.
    for (TilingController* tile : {tiles[0], tiles[1]}) {
        link.AddTile(tile);
        tile->AddLink(nullptr);
        tile->AddLink(&link);
    }
    // One hidden tile is enough to hide the link, although the other was shown last.
    tiles[0]->Show(false);
    tiles[1]->Show(true);
    EXPECT_FALSE(link.IsShow());
    tiles[0]->Show(true);
    EXPECT_TRUE(link.IsShow());
    EXPECT_TRUE(TakeError("has null link"));
}

TEST_F(DungeonTest, ALinkChangesItsLookOnMessages) {
    // The template gives the stair's renderer no material, so after a reset its shared material is
    // nil, and the table compared has just the `false` in it. The `Blink` message must leave the
    // dark material in place.
    auto& link = *root.GetComponentInChildren<TilingLink>();
    link.darkMaterial = Engine::Create<Engine::Material>("Unlit");
    SetGlobal("dark", *link.darkMaterial);
    Lua(R"lua(
        local stair = root.transform:Find("Stair")
        local renderer = stair:GetComponent(Engine.MeshRenderer)
        stair:SendMessage("Dark")
        stair:SendMessage("Blink")
        equal(renderer.sharedMaterial, dark)
        stair:SendMessage("ResetMaterial")
        stair:SendMessage("SetVisible", false)
        equal({renderer.enabled, renderer.sharedMaterial}, {false})
    )lua");
}

TEST_F(DungeonTest, AWalkReportsEachTile) {
    // The floors are 1 high with their centre at -0.5, so their tops lie at height 0, where the
    // walker stands. Before its first frame it knows no tile and answers -1. Height is left out of
    // a direction, a tie between 573 and 575 goes to 573, and a direction with no tile near it
    // gives -1. Target 1 is not on the board and starts no walk. The steps begin with {-1, 572},
    // the walker finding its first tile, and Transport counts as an arrival too.
    Lua(R"lua(
        local V = Engine.Vector3
        board:Init()
        for number = 572, 577 do
            local floor = board:GetTiling(number).gameObject:AddComponent(Engine.BoxCollider)
            floor.center, floor.size = V(0, -0.5, 0), V(2, 1, 2)
        end
        local walker = Engine.SceneObject.New():AddComponent(Velk.PlayerSteer4Dungeon)
        local steps, ready, arrivals = {}, nil, {}
        walker.mask = 1
        walker.onGridChange:Add(function(...) steps[#steps + 1] = {...} end)
        walker.onTarget:Add(function(...) ready = ready or {...} end)
        walker.onTargetReached:Add(function(...) arrivals[#arrivals + 1] = {...} end)
        equal(walker:OptimalNeighbour(V(1, 0, 0)), -1)
        wait()
        for _, case in ipairs{{V(1, 5, 0.2), 573}, {V(0.2, 0, 1), 575}, {V(1, 0, 1), 573}, {V(0.5, 0, -1), -1}, {V(0, 1, 0), -1}} do
            equal(walker:OptimalNeighbour(case[1]), case[2])
        end

        walker:SetTargetTile(1)
        equal(walker.isWalking, false)
        walker:SetTargetTile(574)
        equal(walker.isWalking, true)
        waitSeconds(4)
        equal({steps, ready}, {{{-1, 572}, {572, 573}, {573, 574}}, {572, 574}})
        equal({arrivals, walker.isWalking}, {{{574, 574, false}}, false})
        walker:Transport(575)
        waitSeconds(0.2)
        equal({walker.currentIndex, #arrivals}, {575, 2})
    )lua");
}

}  // namespace
}  // namespace Velk
