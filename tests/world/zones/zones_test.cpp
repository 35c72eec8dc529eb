/*
 * Checks that a trigger zone reports a walker's entry and exit only when both its layer filter and
 * its tag filter accept the walker. One test walks a capsule back and forth through the zone and
 * compares the string that the listeners build up.
 */
#include <nlohmann/json.hpp>

#include "platform/scene/object_reader.h"
#include "support/client_test.h"
#include "world/bindings.h"

namespace {

// The box reaches from -1 to 1 on each axis, so a walker at x = -3 or 3 is well outside it.
constexpr char kZone[] = R"({"name": "Zone", "components": [
    {"type": "Engine.BoxCollider", "size": [2, 2, 2]},
    {"type": "Engine.RigidBody"},
    {"type": "Velk.ZoneTrigger"},
    {"type": "Velk.LayersTriggerFilter", "layerMask": ["MainRole"]},
    {"type": "Velk.TagsTriggerFilter", "TagFilters": ["MainCamera", "Player"]}
]})";

struct ZonesTest : Testing::ClientTest {
    ZonesTest() : ClientTest(Bindings::World) {}
};

TEST_F(ZonesTest, ReportsACrossingOnlyIfEveryFilterAcceptsIt) {
    SetGlobal("zone", &Engine::Instantiate(Engine::ReadTemplate(nlohmann::json::parse(kZone), {})));
    // Each cross takes two steps, -3 to 0 to 3, and then flips the direction for the next. The tag
    // can change in between: an untagged exit goes unreported, so filters are asked again on
    // leaving. The destroyed filter still counts with its last tags, which is why Player then
    // gives nothing and Untagged gives "out", without "in" since that listener was removed.
    Lua(R"lua(
        local walker = Engine.SceneObject.New("Walker")
        walker.transform.position = Engine.Vector3(-3, 0, 0)
        local capsule = walker:AddComponent(Engine.CharacterCapsule)
        local trigger, heard = zone:GetComponent(Velk.ZoneTrigger)
        local function onEnter(collider) heard = heard .. (collider == capsule and "in" or "?") end
        trigger:AddTriggerEnterListener(onEnter)
        trigger.exitEvent:Add(function() heard = heard .. "out" end)
        wait(1)

        local step = 3
        local function cross(layer, tagOnEntry, tagOnExit)
            heard, walker.layer = "", layer
            for _, tag in ipairs {tagOnEntry, tagOnExit or tagOnEntry} do
                walker.tag = tag
                capsule:Move(Engine.Vector3(step, 0, 0))
                wait(3)
            end
            step = -step
            return heard
        end
        equal(cross(9, "Player"), "inout")
        equal(cross(0, "Player"), "")
        equal(cross(9, "Untagged"), "")
        equal(cross(9, "Player", "Untagged"), "in")

        local filter = zone:GetComponent(Velk.TagsTriggerFilter)
        filter.TagFilters = {"Untagged"}
        assert(filter:CanTrigger(capsule))
        Engine.Object.Destroy(filter)
        trigger:RemoveTriggerEnterListener(onEnter)
        equal(cross(9, "Player"), "")
        equal(cross(9, "Untagged"), "out")
        near(zone.transform.position, Engine.Vector3(0, 0, 0))
    )lua");
}

}  // namespace
