#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/picture.h"
#include "support/thread_time.h"
#include "world/bindings.h"
#include "world/fog/fow_actors.h"
#include "world/fog/fow_effect.h"

namespace {

using namespace Engine;
using namespace Velk;

constexpr Color kClear = Color::white, kExplored{0.5f, 0.5f, 1}, kUnexplored{0, 0, 1};

/// White ground under blue fog that covers x from -20 to 40 and z from -15 to 25, seen from a tilted, turned camera.
struct FogTest : Testing::ClientTest {
    FogTest() : ClientTest(Bindings::World, Testing::ScreenOf(160, 120)) {
        camera.GetTransform().SetPosition({4, 30, -22});
        camera.GetTransform().LookAt({10, 0, 5});
        fog.fogColor = kUnexplored;
        fog.centerPosition = {10, 0, 5};
        fog.xSize = 60, fog.zSize = 40;
        fog.texWidth = 120, fog.texHeight = 80;
        SceneObject& ground = CreatePrimitive(Primitive::Cube);
        ground.GetTransform().SetLocalScale({200, 0.01f, 200});
        ground.GetComponent<Renderer>()->SetSharedMaterial(&Create<Material>("Unlit"));
        SetGlobal("fog", &fog);
    }

    static Transform& AddExplorer(Vector3 position) {
        Transform& explorer = SceneObject::New().AddComponent<FOWExplorer>().GetTransform();
        explorer.SetPosition(position);
        return explorer;
    }

    void RunCycle() { RunFrames(6, 0.2f); }

    testing::AssertionResult Shows(Vector3 place, Color color) {
        const Vector3 pixel = camera.WorldToScreenPoint(place);
        return Testing::Picture().Shows(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y), color, 0.05f);
    }

    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    FOWEffect& fog = camera.GetSceneObject().AddComponent<FOWEffect>();
};

TEST_F(FogTest, ShowsClearExploredAndUnexploredGroundWhereItLies) {
    Transform& explorer = AddExplorer({0, 0, 12});
    RunCycle();
    explorer.SetPosition({20, 0, 0});
    RunCycle();

    camera.orthographicSize = 20;
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        RunFrames();
        EXPECT_TRUE(Shows({20, 0, 0}, kClear));
        EXPECT_TRUE(Shows({0, 0, 12}, kExplored));
        EXPECT_TRUE(Shows({0, 0, 0}, kUnexplored));
        EXPECT_TRUE(Shows({20, 0, 9}, kUnexplored));
    }
}

TEST_F(FogTest, AStalkerIsDrawnOnlyWhileItsCellIsVisible) {
    SceneObject& stalker = CreatePrimitive(Primitive::Cube);
    stalker.GetTransform().SetPosition({20, 0, 0});
    stalker.AddComponent<FOWStalker>();
    Transform& explorer = AddExplorer({1, 0, 1});
    RunCycle();
    EXPECT_FALSE(stalker.GetComponent<Renderer>()->IsEnabled());
    explorer.SetPosition({18, 0, 0});
    RunCycle();
    EXPECT_TRUE(stalker.GetComponent<Renderer>()->IsEnabled());
}

TEST_F(FogTest, AnExplorerAtTheOriginFirstClearsTheFogWhenItMoves) {
    Transform& explorer = AddExplorer({});
    RunCycle();
    EXPECT_FALSE(fog.IsVisibleInMap({}));
    explorer.SetPosition({0.1f, 0, 0});
    RunCycle();
    EXPECT_TRUE(fog.IsVisibleInMap({}));
}

TEST_F(FogTest, RecomputesOnceInACycleAndAnswersAtOnce) {
    AddExplorer({0.25f, 0, 0.25f});
    SetGlobal("second", &AddExplorer({20, 0, 0}));
    Lua(R"lua(
        local function visible(x, z) return fog:IsVisibleInMap(Engine.Vector3(x, 0, z)) end
        assert(visible(1000, 0), "all is visible before the fog starts")
        wait(1)
        local cell = fog:WorldPositionToFOW(Engine.Vector3(0.25, 0, -15.1))
        equal({cell.x, cell.y, fog.xSize, fog.fowMaskTexture}, {40, -1, 60})
        equal({visible(-4.75, 0.25), visible(4.75, 0.25), visible(5.25, 0.25)}, {true, true, false})
        equal({visible(20, 0), visible(1000, 0)}, {false, false})

        waitSeconds(0.4)
        equal(fog.fowMaskTexture.width, 120)
        second.position = Engine.Vector3(21, 0, 0)
        wait(1)
        equal({visible(0, 0), visible(20, 0)}, {true, true})
    )lua");
}

TEST_F(FogTest, ExplorersOutliveAFogThatFailedOrIsGone) {
    fog.xSize = 0;
    Transform& explorer = AddExplorer({1, 0, 1});
    RunCycle();
    EXPECT_TRUE(Shows({20, 0, 0}, kClear));
    DestroyImmediate(&fog);
    explorer.SetPosition({9, 0, 9});
    Destroy(&explorer.GetSceneObject());
    RunFrames();
}

TEST_F(FogTest, SurvivesWildCirclesAndBlurs) {
    fog.blurInteration = std::numeric_limits<int>::max();
    RunFrames();
    const auto circle = [](Vector3 position, float radius) {
        auto field = std::make_shared<FOWFieldData>();
        field->position = position;
        field->radius = radius;
        return field;
    };
    fog.UpdateFOWFieldData(circle({}, 1e30f));
    RunCycle();
    EXPECT_TRUE(Shows({20, 0, 9}, kClear));

    FOWMap map({}, 8, 8, 8, 8);
    map.CalculateFOV({circle({6, 0, 6}, 1)});
    map.Mask().RefreshTexture();
    map.CalculateFOV({circle({}, NAN), circle({-1e30f, 0, -1e30f}, Math::kInfinity), circle({1e30f, 0, 0}, 3)});
    EXPECT_TRUE(map.IsVisibleInMap({6, 6})) << "marking nothing keeps the old view";
    EXPECT_FALSE(map.IsVisibleInMap({0, 0}));
}

// A place that is no number lies outside the fog, as one beyond its edges does: it was taken for the first cell, so an
// explorer there cleared the fog's corner, and a stalker there showed while the corner was seen.
TEST_F(FogTest, APlaceOfNoNumberLiesOutsideTheFog) {
    const float nan = std::nanf("");
    AddExplorer({nan, 0, nan});
    RunCycle();
    const Vector3 corner{-19.75f, 0, -14.75f};
    EXPECT_FALSE(fog.IsVisibleInMap(corner));
    AddExplorer(corner + Vector3{1, 0, 1});
    RunCycle();
    EXPECT_TRUE(fog.IsVisibleInMap(corner));
    for (const Vector3 place : {Vector3{nan, 0, nan}, Vector3{nan, 0, -14.75f}, Vector3{-19.75f, 0, nan}}) {
        const FOWMapPos cell = fog.WorldPositionToFOW(place);
        EXPECT_FALSE(fog.IsVisibleInMap(place)) << cell.x << ", " << cell.y;
    }
}

// Each cell is marked once however many circles see it: two hundred explorers that each saw the whole of a fog of a
// million cells took two hundred passes over them, a second and more for each of its cycles.
TEST_F(FogTest, ManyCirclesOverTheWholeFogCostHardlyMoreThanOne) {
    const auto secondsToSee = [](int circles) {
        FOWMap map({}, 1024, 1024, 1024, 1024);
        FOWFieldDatas fields;
        for (int i = 0; i < circles; ++i) {
            fields.push_back(std::make_shared<FOWFieldData>());
            fields.back()->position = {float(i), 0, 512};
            fields.back()->radius = 1e6f;
        }
        const double start = Testing::ThreadSeconds();
        map.CalculateFOV(fields);
        const double took = Testing::ThreadSeconds() - start;
        EXPECT_TRUE(map.IsVisibleInMap({0, 0}) && map.IsVisibleInMap({1023, 1023}));
        return took;
    };
    const double one = secondsToSee(1);
    EXPECT_LT(secondsToSee(200), 3 * one + 0.01);
}

// A row looks only at the circles that reach it: 16,000 small circles over a fog of 8,192 rows took a quarter of a
// second at each recomputation, fifteen times as long as over 256 rows. The cells around each circle are seen, and
// none in the rows beyond them.
TEST_F(FogTest, ManySmallCirclesOverATallFogCostWhatTheyCover) {
    const auto secondsToSee = [](int rows) {
        FOWMap map({}, 16, float(rows), 16, rows);
        FOWFieldDatas fields;
        for (int i = 0; i < 16000; ++i) {
            fields.push_back(std::make_shared<FOWFieldData>());
            fields.back()->position = {float(i % 16) + 0.5f, 0, float(i * 7 % (rows / 2)) + 1.5f};
            fields.back()->radius = 1;
        }
        const double start = Testing::ThreadSeconds();
        map.CalculateFOV(fields);
        const double took = Testing::ThreadSeconds() - start;
        for (int i = 0; i < 16000; i += 997) {
            const FOWMapPos centre = map.CellOf(fields[i]->position);
            EXPECT_TRUE(map.IsVisibleInMap(centre) && map.IsVisibleInMap({centre.x, centre.y - 1})) << i;
        }
        EXPECT_FALSE(map.IsVisibleInMap({0, rows / 2 + 1}) || map.IsVisibleInMap({15, rows - 1}));
        return took;
    };
    const double few = std::min(secondsToSee(256), secondsToSee(256));
    EXPECT_LT(std::min(secondsToSee(8192), secondsToSee(8192)), 4 * few + 0.002);
}

// Registering and releasing a circle costs the same however many there are, where each looked through all the others:
// 16,000 took seconds. Those released see nothing at the next recomputation, and those that remain still do.
TEST_F(FogTest, RegisteringManyCirclesTakesLinearTime) {
    RunFrames();
    const auto secondsToRegister = [&](int count) {
        FOWFieldDatas fields;
        const double start = Testing::ThreadSeconds();
        for (int i = 0; i < count; ++i) {
            fields.push_back(std::make_shared<FOWFieldData>());
            fields.back()->position = {static_cast<float>(i % 50) - 19.5f, 0, static_cast<float>(i / 50 % 40) - 14.5f};
            fields.back()->radius = 1;
            fog.UpdateFOWFieldData(fields.back());
            fog.UpdateFOWFieldData(fields.back());
        }
        for (int i = 0; i + 1 < count; ++i) fog.ReleaseFOWFieldData(fields[i]);
        const double took = Testing::ThreadSeconds() - start;
        fog.ReleaseFOWFieldData(nullptr);
        RunCycle();
        fog.UpdateFOWFieldData(nullptr);
        EXPECT_TRUE(fog.IsVisibleInMap(fields.back()->position));
        EXPECT_FALSE(fog.IsVisibleInMap(fields.front()->position));
        fog.ReleaseFOWFieldData(fields.back());
        return took;
    };
    // The best of two runs of each size keeps a busy machine's pauses out of the ratio.
    const double few = std::min(secondsToRegister(2000), secondsToRegister(2000));
    EXPECT_LT(std::min(secondsToRegister(16000), secondsToRegister(16000)), 16 * few + 0.005);
}

// Explorers find the fog as they start in a time that does not grow with their number, where each walked the scene
// to it: 8,000 that lay before it took seconds. They find the first in the scene where there are several, and none
// that is switched off.
TEST_F(FogTest, ManyExplorersFindTheFogInLinearTime) {
    DestroyImmediate(&camera.GetSceneObject());
    const auto secondsToStart = [&](int count) {
        std::vector<SceneObject*> explorers;
        for (int i = 0; i < count; ++i) explorers.push_back(&AddExplorer({}).GetSceneObject());
        FOWEffect& effect = SceneObject::New("Fog").AddComponent<FOWEffect>();
        const double start = Testing::ThreadSeconds();
        RunFrames();
        const double took = Testing::ThreadSeconds() - start;
        EXPECT_EQ(FOWEffect::Find(), &effect);
        for (SceneObject* explorer : explorers) DestroyImmediate(explorer);
        DestroyImmediate(&effect.GetSceneObject());
        return took;
    };
    const double few = std::min(secondsToStart(500), secondsToStart(500));
    EXPECT_LT(std::min(secondsToStart(4000), secondsToStart(4000)), 20 * few + 0.005);

    EXPECT_EQ(FOWEffect::Find(), nullptr);
    FOWEffect& first = SceneObject::New().AddComponent<FOWEffect>();
    SceneObject::New().AddComponent<FOWEffect>();
    EXPECT_EQ(FOWEffect::Find(), &first);
    first.GetSceneObject().SetActive(false);
    EXPECT_NE(FOWEffect::Find(), &first);
    EXPECT_NE(FOWEffect::Find(), nullptr);
}

}  // namespace
