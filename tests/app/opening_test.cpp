/*
 * Plays the game once with a video that decodes and once with broken bytes, and expects the main
 * script to start in both cases.
 */
#include "app/game.h"
#include "support/mp4.h"

namespace Testing {
namespace {

TEST(OpeningTest, TheGameStartsOnceAfterAVideoWhetherItPlaysOrNot) {
    const std::string video = EncodeMp4({.frameCount = 5, .paint = [](int, int, int) { return Engine::Color::white; }});
    for (const std::string& bytes : {video, std::string("corrupt")}) {
        Game game;
        game.Write("StreamingAssets/gamevideo/OP_720p.mp4", bytes);
        game.Write("Resources/Opening.prefab", R"({"components": [
            {"type": "Engine.VideoPlayer"}, {"type": "Engine.AudioSource"}, {"type": "Velk.VideoPlayerControl"}]})");
        game.SetHotUpdate("Engine.Object.Instantiate(Engine.Resources.Load('Opening')):SendMessage('PlayOP')");
        // The global starts counts the runs of this script, so a second run in the same Lua state
        // during the 8 seconds makes it 2 and fails the last assert.
        game.SetMain(R"lua(
            starts = (starts or 0) + 1
            assert(Engine.Time.frameCount > 30)
            Engine.Routine.WaitSeconds(8)
            assert(starts == 1)
        )lua");
        EXPECT_EQ(game.Play(), 0) << game.Log();
    }
}

}  // namespace
}  // namespace Testing
