/*
 * Plays a Lua main script that loads one good and one truncated map, searches a path on the good
 * one and encodes it again; the C++ side checks the exit status and the log.
 */
#include "app/game.h"

namespace {

using namespace std::string_literals;

TEST(MapFile, LoadsThroughTheCacheAndTellsOnlyTheLatestCaller) {
    const std::string corner = "\0\0\0\0\0\0\0\0\3\0\0\0"s + "\0\0\0\0\1\0\0\0\1\0\1\0"s;
    Testing::Game game;
    game.options.strict = false;
    game.Write("StreamingAssets/Android/corner.bytes", corner);
    // These are 15 of the 24 bytes, so the file ends 3 bytes into the second half and its load
    // reports false.
    game.Write("StreamingAssets/Android/short.bytes", corner.substr(0, 15));
    // The first Load passes error as its callback, so it would raise if it were called after the
    // second Load on the same map has taken over.
    game.SetMain(R"lua(
        local map, outcomes = Framework.MapData(), {}
        local function note(self, ok) self[#self + 1] = tostring(ok) end
        map:Load("short.bytes", error)
        map:Load("corner.bytes", function(ok)
            note(outcomes, ok)
            Framework.MapData():Load("short.bytes", note, outcomes)
        end)
        Engine.Routine.WaitUntil(function() return #outcomes == 2 end)

        local finder, route = Framework.AStarPathFinder(), Framework.AStarPathResult()
        finder:SetMapData(map)
        assert(finder:Find(0, 0, 1, 1, route, 0))
        print(table.concat(outcomes, " "), route.Length, route:GetPathPoint(0).gridX)
        assert(map:Encode() == ("\0"):rep(8) .. "\3\0\0\0" .. "\0\0\0\0\1\0\0\0\1\0\1\0")
        print("encoded as it was read")
    )lua");
    EXPECT_EQ(game.Play(), 0);
    EXPECT_THAT(game.Log(), testing::HasSubstr("true false\t1\t1"));
    EXPECT_THAT(game.Log(), testing::HasSubstr("encoded as it was read"));
}

}  // namespace
