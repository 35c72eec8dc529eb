/*
 * Builds scene objects from JSON component settings, lets time run and compares their transforms,
 * materials and rendered pixels with values worked out by hand. Place makes the objects, RunFrames
 * or RunSeconds moves the clock, and the checks follow. A frame lasts 0.02 s here, so fifty frames
 * make the second on which many expected numbers rest. MaterialOf reaches the material of one
 * quad, while glass is the shared one that the quads start from.
 */
#include "media/effects/stage_test.h"
#include "media/tools/render_queues.h"
#include "platform/particles/particle_system.h"

namespace {

using namespace Engine;
using namespace Testing;
using SceneryTest = StageTest;

// Off centre on x, so that a bounce, a wrap and a turn towards the camera all give results that
// differ from those at the origin.
constexpr Vector3 kStart{0.5f, 0, 0};

TEST_F(SceneryTest, MoversAreWhereTheyShouldBeAfterASecond) {
    const std::string ramp = R"("curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]})";
    const std::string inWorld = R"("Framework.VibrateInWorld_ForArtist", "RangeUp": 2, )";
    const std::string local =
        R"("Framework.VibrateThis_ForArtist", "direction": "y", "LeftLength": -1, "RightLength": 1, "isOffsetRandom": false, )";
    // From x = 0.5 in the range 0 to 2, speed 2 reaches 2.5 and is turned back to 1.5, while speed
    // 1.75 with Loop reaches 2.25 and comes in again at 0.25. The RotateThis with a delay of 9 s
    // shows its offset alone. The last yaw is 180 + atan(0.5 / 10) = 182.86 degrees, for a camera
    // ten units down the z axis.
    const struct {
        std::string component;
        Vector3 position, angles;
    } cases[] = {
        {R"("Framework.MoveThis_ForArtist", "delayTime": 0.5)", {0.5f, 0.5f, 0}, {}},
        {inWorld + R"("speed": 2)", {1.5f, 0, 0}, {}},
        {inWorld + R"("speed": 3.75)", {0.25f, 0, 0}, {}},
        {inWorld + R"("speed": -1.5)", {1, 0, 0}, {}},
        {inWorld + R"("speed": 1.75, "Wrap": "Loop")", {0.25f, 0, 0}, {}},
        {inWorld + R"("speed": -1, "Wrap": "Loop")", {1.5f, 0, 0}, {}},
        {local + R"("speed": 1.5)", {0.5f, 0.5f, 0}, {}},
        {local + R"("speed": 1.5, "Wrap": "Loop")", {0.5f, -0.5f, 0}, {}},
        {local + R"("speed": -0.5)", {0.5f, -0.5f, 0}, {}},
        {local + R"("speed": 0)", kStart, {}},
        {R"("SceneVibrate", "direct": "Z", "unitLength": 20, )" + ramp, {0.5f, 0, 2}, {}},
        {R"("Framework.SceneFloatRotate_ForArtist", "endAngle": 80, "speed": 0.5, )" + ramp, kStart, {0, 40, 0}},
        {R"("Framework.RotateThis_ForArtist", "rotationSpeedZ": -30, "offset": 45, "isOffsetRandom": false, "delayTime": 9)",
         kStart,
         {45, 0, 0}},
        {R"("Framework.RotateThis_ForArtist", "rotationSpeedX": -30)", kStart, {-30, 0, 0}},
        {R"("Velk.SorelRotate", "isLocal": false, "initRotate": [30, 0, 0], "rotateSpeed": [0, 70, 0])",
         kStart,
         {30, 70, 0}},
        {R"("Framework.FixedWorldRotation_ForArtist", "yRotation": 20)", kStart, {0, 20, 0}},
        {R"("Framework.FixedWorldRotation_ForArtist", "yRotation": 20, "runInPlayingMode": false)", kStart, {}},
        {R"("Framework.LookAtCamera_ForArtist")", kStart, {}},
        {R"("Framework.LookAtCamera_ForArtist", "followMode": "XZ_Y", "offsetDegree": 10)", kStart, {10, 182.86f, 0}},
    };
    std::vector<Transform*> placed;
    for (const auto& mover : cases) {
        placed.push_back(&Place(R"({"type": )" + mover.component + "}").GetTransform());
        // Set before the first frame runs, since the expected values count from kStart.
        placed.back()->SetPosition(kStart);
    }
    RunFrames(50);
    // The index moves on inside the second check, so that check has to stay the last use of
    // placed[i] in the body.
    for (size_t i = 0; const auto& [component, position, angles] : cases) {
        EXPECT_LT(Distance(placed[i]->Position(), position), 0.03f) << component;
        EXPECT_LT(Angle(placed[i++]->Rotation(), Quaternion::Euler(angles)), 0.5f) << component;
    }
}

TEST_F(SceneryTest, BadSettingsAreLoggedAndHarmless) {
    // Named before any frame runs, because the message expected below begins with the name. Its
    // text says that the starting point must lie between RangeDown and RangeUp.
    Place(R"({"type": "Framework.VibrateInWorld_ForArtist", "RangeDown": 1, "RangeUp": 2})").SetName("Lift");
    Place(R"(QUAD, {"type": "Framework.FrameAnimator_ForArtist", "column": 0})");
    const SceneObject& bare =
        Place(R"({"type": "Framework.ScrollMaterialUV_ForArtist"}, {"type": "Framework.ShiftMaterialColor_ForArtist"},
        {"type": "Framework.AnimationRandomDelay_ForArtist"}, {"type": "Framework.FrameAnimator_ForArtist"})");
    RunSeconds(1.1f);
    EXPECT_TRUE(TakeError("Lift:起始点必须在RangeDown和RangeUp之间！！！"));
    EXPECT_TRUE(TakeError("at least one column"));
    EXPECT_FALSE(bare.IsActiveSelf());
}

TEST_F(SceneryTest, ASheetShowsItsFourColoursInOrderAndGoes) {
    const Color tiles[] = {kRed, kGreen, kBlue, Color::white};
    Bitmap sheet(2, 2, PixelFormat::Rgba32);
    // Fills row y = 1 first: red at (0, 1), green at (1, 1), blue at (0, 0), white at (1, 0). The
    // animator has to show the tiles in this same order.
    for (int i = 0; i < 4; ++i) sheet.Set(i % 2, 1 - i / 2, ToColor32(tiles[i]));
    glass.SetMainTexture(&Create<Texture2D>(std::move(sheet)));
    // Smooth filtering would mix neighbouring texels, and the exact pixel counts below would fail.
    glass.MainTexture()->filterMode = FilterMode::Point;
    const SceneObject& quad = Place(
        R"(QUAD, {"type": "Framework.FrameAnimator_ForArtist", "column": 2, "row": 2, "fps": 10, "delayTime": 0.09})");
    // Three frames are 0.06 s, still inside the delay of 0.09 s. Each later step of five frames is
    // 0.1 s, one tile at 10 fps, so the looks at 0.16, 0.26, 0.36 and 0.46 s fall well inside the
    // tiles' turns. The last turn ends at about 0.49 s.
    RunFrames(3);
    EXPECT_FALSE(quad.IsActiveSelf());
    for (const Color tile : tiles) {
        RunFrames(5);
        EXPECT_EQ(Picture().Count(tile), 16 * 16);
    }
    RunFrames(5);
    EXPECT_FALSE(quad.IsActiveSelf());
}

TEST_F(SceneryTest, MaterialsScrollAndShiftOnTheirOwnCopies) {
    // A scroll of -1.25 loses its whole turn and leaves -0.25. At rollSpeed 1.5 a frame adds 0.03,
    // so without loop the offset stops at the first step past 1, which is 34 * 0.03 = 1.02.
    const std::pair<std::string, Vector2> scrolls[] = {
        {R"({"type": "Framework.ScrollMaterialUV_ForArtist", "scrollSpeed_X": -1.25})", {-0.25f, 0.5f}},
        {R"({"type": "GlowUVAnimation", "rollSpeed": 1.5})", {0, 0.47f}},
        {R"({"type": "GlowUVAnimation", "rollSpeed": 1.5, "loop": false})", {0, 1.02f}},
        {R"({"type": "GlowUVAnimation", "rollAxis": [0, -1]})", {}},
    };
    std::vector<SceneObject*> placed;
    for (const auto& scroll : scrolls) placed.push_back(&Place("QUAD, " + scroll.first));
    const SceneObject& shifted = Place(R"(QUAD, {"type": "Framework.ShiftMaterialColor_ForArtist",
        "curve": {"keys": [[0, 0], [1, 3]]}, "h1": 0.5, "s1": 1, "v": 1, "a1": 0.5})");
    RunFrames(50);
    for (size_t i = 0; const auto& [component, offset] : scrolls)
        EXPECT_LT(Distance(MaterialOf(*placed[i++]).GetTextureOffset("_MainTex"), offset), 0.01f) << component;
    // The curve has climbed to 3 by now, yet the colour must be just the end colour: hue 0.5 at
    // full saturation and value is cyan.
    EXPECT_EQ(ToColor32(MaterialOf(shifted).MainColor()), ToColor32({0, 1, 1, 0.5f}));
    // The shared material must not have moved, or one quad's scroll would show on the others.
    EXPECT_EQ(glass.GetTextureOffset("_MainTex"), Vector2{});
}

TEST_F(SceneryTest, AnimationsAreStaggeredAndRestarted) {
    Load("rise.anim",
         R"({"tracks": [{"path": "", "property": "localPosition", "keys": [[0, 0, 0, 0], [9, 0, 9, 0]]}]})");
    assets["rise.anim"]->SetName("rise");
    Load("rise.controller", R"({"states": [{"name": "rise", "clip": {"asset": "rise.anim"}}]})");
    SceneObject& riser = Place(R"({"type": "Engine.Animator", "controller": {"asset": "rise.controller"}},
        {"type": "EnableRestartAnimation_ForArtist", "animators": {"object": ""}})");
    const SceneObject& staggered = Place(R"({"type": "Engine.SimpleAnimation", "clip": {"asset": "rise.anim"}},
        {"type": "Engine.ParticleSystem"}, {"type": "Framework.AnimationRandomDelay_ForArtist"})");
    RunFrames(1, 0);
    EXPECT_TRUE(staggered.GetComponent<ParticleSystem>()->IsPaused());
    // Longer than the random delay may last, so the particles must be playing by now. The clip
    // climbs 9 units in 9 s, which puts the riser just above 1.
    RunSeconds(1.1f);
    EXPECT_TRUE(staggered.GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_GT(staggered.GetTransform().Position().y, 0);

    EXPECT_GT(riser.GetTransform().Position().y, 1);
    riser.SetActive(false);
    riser.SetActive(true);
    // Read without running a frame: switching the object back on must itself rewind the animation.
    EXPECT_EQ(riser.GetTransform().Position().y, 0);
}

TEST_F(SceneryTest, AQueueChangeFlipsABlend) {
    MaterialOf(Place("QUAD")).SetMainColor(kRed.WithAlpha(0.75f));
    SceneObject& behind = Place("QUAD");
    behind.GetTransform().SetPosition({0, 0, 1});
    MaterialOf(behind).SetMainColor(kBlue.WithAlpha(0.75f));
    RunFrames();
    // The nearer red quad is blended last and keeps 0.75 of the pixel, leaving blue 0.25 * 0.75,
    // about 0.19. Queue 3001 then draws the far quad last and swaps the two shares.
    EXPECT_GT(Picture().At(32, 32).r, 0.7f);
    behind.AddComponent<Framework::RenderQueueModifier_ForArtist>().renderQueue = 3001;
    RunFrames();
    EXPECT_GT(Picture().At(32, 32).b, 0.7f);
}

TEST_F(SceneryTest, TheSorterNumbersGroupsOfEqualDistance) {
    // The farthest child gets the lowest queue and equal distances share one. Order 1 counts up
    // from 3000; order 2 ends at 3000, so the group before it gets 2998. A locked child keeps its
    // 77 and uses up no number.
    const struct {
        std::vector<float> distances;
        int measure, order, locked;
        std::vector<int> queues;
    } cases[] = {
        {{5, 3, 3}, 4, 1, -1, {3000, 3002, 3002}}, {{5, 3, 3}, 4, 2, -1, {2998, 3000, 3000}},
        {{5, 4, 3}, 3, 1, 1, {3000, 77, 3002}},    {{5, 4, 3}, 1, 1, -1, {3000, 3002, 3004}},
        {{-1, -2}, 4, 1, -1, {3000, 3002}},
    };
    for (const auto& [distances, measure, order, locked, queues] : cases) {
        SceneObject& root = Place(R"({"type": "RenderQueueAutoSort", "startQueue": 3000, "gap": 2})");
        for (const float distance : distances) {
            Transform& child =
                Place(R"(QUAD, {"type": "Framework.RenderQueueModifier_ForArtist", "renderQueue": 77})").GetTransform();
            child.SetParent(&root.GetTransform());
            // The camera stands at z = -10, so this puts the child at the wanted distance; a
            // negative one lies behind the camera.
            child.SetPosition({0, 0, distance - 10});
        }
        auto& sorter = *root.GetComponent<Framework::RenderQueueAutoSort>();
        sorter.selectedIndex = measure;
        sorter.autoGapOder = order;
        // The scan has to come first, as it fills the renderQueues whose ids the locks are keyed
        // by. The numbers are worked out next and then written to the materials, where the check
        // reads them.
        sorter.ScanChild();
        if (locked >= 0) sorter.locks[sorter.renderQueues[locked].id] = 1;
        sorter.AdjustQueueGap();
        sorter.UpdateRenderQueue();
        std::vector<int> given;
        for (Transform* child : root.GetTransform().Children())
            given.push_back(MaterialOf(child->GetSceneObject()).GetRenderQueue());
        EXPECT_EQ(given, queues);
    }
}

}  // namespace
