#include <algorithm>

#include "support/client_test.h"
#include "support/thread_time.h"
#include "world/bindings.h"
#include "world/bullets/bullet_scatter.h"

namespace {

/// `shoot(kind, target, parameters)` fires from the origin; `events` hears "hit" and "finish", each with its frame.
struct BulletsTest : Testing::ClientTest {
    BulletsTest() : ClientTest(Bindings::World) {
        Lua(R"lua(
            V = Engine.Vector3
            local template = Engine.SceneObject.New("Arrow")
            template:SetActive(false)
            pool = Engine.SceneObject.New("Pool"):AddComponent(Engine.InstancePool)
            pool.poolName, pool.templates = "Bullet", {template}
            gun = Engine.SceneObject.New("Gun")

            function shoot(kind, target, parameters, name)
                local firedAt = Engine.Time.frameCount
                events = {}
                local function note(what)
                    return function() table.insert(events, what .. " " .. Engine.Time.frameCount - firedAt) end
                end
                Velk.BulletMgr["Shoot" .. kind](gun, name or "Arrow", V(0, 0, 0), target, parameters, note("hit"), note("finish"))
            end

            function bullet(index) return pool.transform:GetChild(index or 0) end
            function flying(index) return bullet(index).gameObject.activeSelf end
        )lua");
    }
};

TEST_F(BulletsTest, EachKindReportsItsHitsAndThenTheFinish) {
    // At 10 units a second a frame covers 0.2, so the target at 1.9 is reached in the tenth.
    Lua(R"lua(
        local function back(mode, returnDist)
            return {bulletMode = mode, penetrateDist = 1, emitSpeed = 0, returnSpeed = 10, returnDist = returnDist}
        end
        local function arc(penetrateDist, maxHeight)
            return {bulletMode = 1, penetrateDist = penetrateDist, maxHeight = maxHeight, bulletSpeed = 10}
        end
        for _, case in ipairs {
            {"Common", {bulletMode = 0, bulletSpeed = -3}, {"hit 10", "finish 10"}, 1.9},
            {"Common", {bulletMode = 1.7, penetrateDist = 1, bulletSpeed = 10}, {"hit 10", "finish 15"}, 2.9},
            {"Common", {bulletMode = 1, penetrateDist = -1, bulletSpeed = 10}, {"hit 10", "finish 10"}, 1.9},
            {"LinearReturn", back(0, 0.5), {"hit 10", "finish 17"}, 0.5},
            {"LinearReturn", back(1, 0.5), {"hit 10", "hit 20", "finish 27"}, 0.5},
            {"LinearReturn", back(1, 9), {"hit 10", "hit 15", "finish 15"}, 2.9},
            {"Projectile", arc(1, 2), {"hit 10", "finish 10"}, 1.9},
            {"Projectile", arc(1.6, 2), {"hit 10", "finish 18"}, 3.5},
            {"Projectile", arc(1.6, 0), {"hit 10", "finish 18"}, 3.5},
        } do
            shoot(case[1], V(0, 0, 1.9), case[2])
            wait(30)
            equal(events, case[3])
            near(bullet().position.z, case[4])
            equal({pool.transform.childCount, flying()}, {1, false})
        end
    )lua");
}

TEST_F(BulletsTest, AnArcPeaksAtItsHeightAndARandomStartLiesAtItsRadius) {
    Lua(R"lua(
        shoot("Projectile", V(6, 3, 0), {bulletMode = 0, penetrateDist = 0, maxHeight = 4, bulletSpeed = 10})
        wait(20)
        near(bullet().position, V(4, 4, 0), 0.001)
        wait(11)
        near(bullet().position, V(6, 3, 0), 0.001)
        -- An arc that numbers cannot draw, of no finite peak or of no length over the ground, flies straight, where
        -- its bullet flew to no number and hit at once.
        for _, case in ipairs {{V(0, 0, 1.9), 1 / 0, {"hit 10", "finish 10"}}, {V(1e-30, 0, 0), 2, {"hit 1", "finish 1"}}} do
            shoot("Projectile", case[1], {bulletMode = 0, penetrateDist = 0, maxHeight = case[2], bulletSpeed = 10})
            wait(12)
            equal(events, case[3])
            near(bullet().position, case[1], 0.001)
        end

        shoot("RandomStart", V(0, 0, 9), {bulletMode = 0, bulletSpeed = 100, radius = -2})
        near(bullet().position.magnitude, 2, 0.001)
        wait(6)
        near(bullet().position, V(0, 0, 9), 0.001)
    )lua");
}

// An arc that goes on far past its target falls only as far as its height stays a number, where its bullet flew to
// no number once it had hit.
TEST_F(BulletsTest, AnArcFarPastItsTargetFallsOnlyAsFarAsNumbersGo) {
    Lua(R"lua(
        shoot("Projectile", V(0, 0, 1), {bulletMode = 1, penetrateDist = 1e30, bulletSpeed = 10, maxHeight = 2})
        wait(6)
        equal(events, {"hit 6"})
        local lowest = math.huge
        for _ = 1, 30 do
            wait()
            local place = bullet().position
            assert(place == place and math.abs(place.y) < math.huge and math.abs(place.z) < math.huge, tostring(place))
            assert(place.y <= lowest)
            lowest = place.y
        end
    )lua");
}

TEST_F(BulletsTest, AFanSortsItsTargetsAndArrivesTogether) {
    Lua(R"lua(
        local left, right = V(0, 0, 2), V(4, 0, 4)
        local targets = {right, left}
        shoot("Scatter", targets, {bulletMode = 0, bulletSpeed = 10, isStaticAngle = false})
        equal(targets, {left, right})
        wait(5)
        near(bullet(0).position, V(0, 0, 1))
        near(bullet(1).position, V(2, 0, 2))

        shoot("Scatter", {V(3, 0, 4), V(0, 0, 2.5)}, {bulletMode = 0, bulletSpeed = 10, isStaticAngle = true, angle = 90})
        wait(5)
        near(bullet(1).position, V(2, 0, 0))
        Engine.Object.Destroy(bullet(0).gameObject)
        wait(10)
        equal(events, {"hit 13", "finish 13"})
        equal({pool.transform.childCount, flying()}, {1, false})
    )lua");
}

// Given in any order across a fan of nearly half a turn, a fan's targets come out from left to right.
TEST_F(BulletsTest, AFanSortsManyTargetsFromLeftToRight) {
    Lua(R"lua(
        local targets, count = {}, 300
        for i = 1, count do
            local degrees = (i * 7919 % count) / count * 170 - 85
            targets[i] = V(math.sin(math.rad(degrees)), 0, math.cos(math.rad(degrees))) * 5
        end
        shoot("Scatter", targets, {bulletMode = 0, bulletSpeed = 10, isStaticAngle = false})
        for i = 2, count do
            local before, now = targets[i - 1], targets[i]
            assert(math.atan(before.x, before.z) < math.atan(now.x, now.z), i)
        end
    )lua");
}

// The sort takes n log n, where it compared the targets pair by pair: 16,000 took a good part of a second.
TEST(BulletScatter, SortsItsTargetsInNLogN) {
    const auto secondsToSort = [](int count) {
        std::vector<Engine::Vector3> targets;
        for (int i = 0; i < count; ++i) {
            const float radians = static_cast<float>(i * 7919 % count) / static_cast<float>(count) * 3 - 1.5f;
            targets.push_back({std::sin(radians), 0, std::cos(radians)});
        }
        const double start = Testing::ThreadSeconds();
        Velk::SortShootEnds({}, targets);
        const double took = Testing::ThreadSeconds() - start;
        EXPECT_TRUE(std::ranges::is_sorted(targets, {}, [](Engine::Vector3 v) { return std::atan2(v.x, v.z); }));
        return took;
    };
    // The best of two runs of each size keeps a busy machine's pauses out of the ratio.
    const double few = std::min(secondsToSort(4000), secondsToSort(4000));
    EXPECT_LT(std::min(secondsToSort(64000), secondsToSort(64000)), 24 * few + 0.005);
}

TEST_F(BulletsTest, AShotThatCannotFlyStillReports) {
    Lua(R"lua(
        shoot("Common", V(0, 0, 1), {}, "Unknown")
        equal(events, {"hit 0", "finish 0"})
        shoot("Scatter", {}, {})
        equal(events, {"hit 0", "finish 0"})
        shoot("LinearReturn", V(0, 0, 1), {bulletMode = 1}, "Unknown")
        equal(events, {"hit 0", "hit 0", "finish 0"})
        shoot("Projectile", V(0, 0, 1), {bulletMode = "far"})
        equal({events, flying()}, {{"hit 0", "finish 0"}, false})
        fails("targets", shoot, "Scatter", {1}, {})

        shoot("Common", V(0, 0, 9), {bulletMode = 0, bulletSpeed = 1})
        Engine.Object.Destroy(bullet().gameObject)
        wait(3)
        equal(#events, 2)
    )lua");
    EXPECT_TRUE(TakeError("shoot bullet projectile!!!\n bulletTran(Arrow) shootStarts.length((0, 0, 0))"));
}

// A shot that would fly beyond any distance is refused: a distance to go past the target or to come back to that is
// not finite, or a target too far for its distance to be a number, also from a start that the shot moves, where such a
// flight never ended; and so is a fan whose angle turns a pellet beyond any number.
TEST_F(BulletsTest, AShotWithoutAnEndIsRefused) {
    Lua(R"lua(
        local far, on = V(3e38, 0, 3e38), V(0, 0, 1)
        local back = {bulletMode = 1, emitSpeed = 10, returnSpeed = 10, penetrateDist = 1, returnDist = -1 / 0}
        for i, case in ipairs {
            {"Common", on, {bulletMode = 1, penetrateDist = 1 / 0, bulletSpeed = 10}},
            {"Common", far, {bulletMode = 0, bulletSpeed = 10}},
            {"RandomStart", on, {bulletMode = 0, bulletSpeed = 10, radius = 1 / 0}},
            -- A start moved so far that the distance from it is no number.
            {"RandomStart", on, {bulletMode = 0, bulletSpeed = 10, radius = 1e20}},
            {"LinearReturn", on, back},
            {"LinearReturn", far, {bulletMode = 0, emitSpeed = 10, returnSpeed = 10, returnDist = 0}},
            {"Projectile", on, {bulletMode = 1, penetrateDist = 1 / 0, maxHeight = 2, bulletSpeed = 10}},
            {"Scatter", {far}, {bulletMode = 0, bulletSpeed = 10, isStaticAngle = false}},
            -- A fan whose angle turns a pellet to no number, where its pellets never left the start.
            {"Scatter", {on, on, on}, {bulletMode = 0, bulletSpeed = 10, isStaticAngle = true, angle = 1 / 0}},
            {"Scatter", {on, on, on, on, on}, {bulletMode = 0, bulletSpeed = 10, isStaticAngle = true, angle = 3e38}},
        } do
            shoot(case[1], case[2], case[3])
            equal({i, events[#events], flying()}, {i, "finish 0", false})
        end
    )lua");
    EXPECT_TRUE(TakeError("must be finite"));
}

// A flight far on still moves by a frame's time below a float's precision there, as in slow motion, and ends.
TEST_F(BulletsTest, AFlightFarOnEndsThoughEachFrameIsShort) {
    for (const auto& [kind, target, hits] :
         {std::tuple{"Common", "V(0, 0, 1)", "hit finish"}, {"LinearReturn", "V(0, 0, 1)", "hit hit finish"}}) {
        SCOPED_TRACE(kind);
        // At 10 a second the flight lasts 20,000.1 s; at 20,000 s a float moves only by steps of 0.002.
        Lua(fmt::format(R"lua(
            shoot("{}", {}, {{bulletMode = 1, penetrateDist = 200000, bulletSpeed = 10, emitSpeed = 10,
                returnSpeed = 1e9, returnDist = 0}})
        )lua",
                        kind, target));
        RunFrames(20, 1000);
        RunFrames(100, 5e-4f);
        Lua("equal(flying(), true)");
        RunFrames(200, 5e-4f);
        Lua(fmt::format(R"lua(
            local kinds = {{}}
            for i, event in ipairs(events) do kinds[i] = event:match("%a+") end
            equal({{table.concat(kinds, " "), flying()}}, {{"{}", false}})
        )lua",
                        hits));
    }
}

TEST_F(BulletsTest, ACallbackMayFireTheNextShot) {
    Lua(R"lua(
        local parameters = {bulletMode = 0, bulletSpeed = 10}
        local function again() shoot("Common", V(0, 0, 1.9), parameters) end
        for _, callbacks in ipairs {{hit = again}, {finish = again}} do
            Velk.BulletMgr.ShootCommon(gun, "Arrow", V(0, 0, 0), V(0, 0, 0.1), parameters, callbacks.hit, callbacks.finish)
            wait(15)
            equal(events, {"hit 10", "finish 10"})
        end

        again()
        Engine.Object.Destroy(gun)
        wait(1)
        equal({pool.transform.childCount, flying()}, {1, false})
    )lua");
}

}  // namespace
