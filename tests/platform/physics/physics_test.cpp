/*
 * Checks ray and overlap queries, rigid bodies, triggers and the character capsule, partly through
 * Lua and partly through the C++ classes. The fixture's constructor defines Lua helpers that the
 * later scripts of a test share, while its static functions build the same kind of scene from C++.
 * Capsules move at each call of Move, whereas bodies and contact notices need frames to run. Tests
 * then compare positions, and the traces that ContactLog gathers from the notices.
 */
#include "platform/physics/physics.h"

#include "platform/physics/character_capsule.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/primitives.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/thread_time.h"

namespace Engine {
namespace {

// Writes each notice as a word into one string, so that comparing the whole string also catches
// notices that are repeated, missing or out of order.
struct ContactLog : Component, CollisionListener, TriggerListener {
    void OnCollisionEnter(const Collision& collision) override {
        trace += "hit:" + collision.collider->Name() + " ";
        // Parting leaves this alone, so it still describes the latest hit after the two have
        // separated.
        last = collision;
    }
    void OnCollisionExit(const Collision& collision) override { trace += "part:" + collision.collider->Name() + " "; }
    void OnTriggerEnter(Collider& other) override {
        trace += "in:" + other.Name() + " ";
        // Destroys the other object in the middle of its own notice; its name has to be written
        // first, as `other` is gone afterwards.
        if (destroysIntruders) DestroyImmediate(&other.GetSceneObject());
    }
    void OnTriggerExit(Collider& other) override { trace += "out:" + other.Name() + " "; }

    std::string trace;
    Collision last;
    bool destroysIntruders = false;
};

struct PhysicsTest : Testing::ClientTest {
    PhysicsTest() {
        // These are globals, not locals, so that later scripts of the same test can use them.
        // `down` starts at height 10, so a hit at height y has the distance 10 - y.
        Lua(R"lua(
            V, Physics = Engine.Vector3, Engine.Physics
            function add(class, name, position)
                local object = Engine.SceneObject.New(name)
                object.transform.position = position
                return object:AddComponent(class)
            end
            function down(x, z) return Engine.Ray.New(V(x, 10, z), V(0, -1, 0)) end
        )lua");
    }

    template <class T>
    static T& Add(const char* name, Vector3 position) {
        SceneObject& object = SceneObject::New(name);
        // Placed before the component is added, so that the component starts out where it belongs
        // and not at the origin.
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static BoxCollider& Box(const char* name, Vector3 center, Vector3 size, float roll = 0) {
        auto& box = Add<BoxCollider>(name, center);
        // The size goes into the scale and the collider keeps its own size of one, so the scale is
        // the size in the world.
        box.GetTransform().SetLocalScale(size);
        box.GetTransform().SetEulerAngles({0, 0, roll});
        return box;
    }

    // A height of 1 around -0.5 puts the surface at exactly 0, which the expected heights rely on.
    static BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {2000, 1, 2000}); }

    /// Walks under a steady pull downwards, and returns where the feet end up.
    static Vector3 Walk(CharacterCapsule& walker, Vector3 step, int steps) {
        // The pull keeps the capsule pressed to the floor between steps; it also lowers it by up
        // to 0.05 a step where nothing holds it.
        for (int i = 0; i < steps; ++i) walker.Move(step - Vector3::up * 0.05f);
        // The transform sits in the middle of a capsule two high, so the feet are one below it; a
        // walker of another height would give wrong feet.
        return walker.GetTransform().Position() - Vector3::up;
    }
};

// Takes x, y and z apart because a macro would split a braced list at its commas; `actual` is
// evaluated once, which matters as it is often a Walk. The tolerance bounds the distance, not each
// axis, and 0 asks for the exact spot.
#define EXPECT_AT(actual, x, y, z, tolerance)                                                                  \
    do {                                                                                                       \
        const auto [ax, ay, az] = actual;                                                                      \
        EXPECT_LE(Distance(Vector3{ax, ay, az}, Vector3{x, y, z}), tolerance) << ax << ' ' << ay << ' ' << az; \
    } while (false)

TEST_F(PhysicsTest, RaysHitEachShapeExactlyAndRespectLengthLayersAndTriggers) {
    Ground();
    // At x = 0.3 a radius of 0.5 leaves sqrt(0.25 - 0.09) = 0.4 of height: 2 + 0.4 on the ball,
    // and 5.5 + 0.4 on the pill, whose upper cap is centred at 5.5. Mask 256 is 1 << 8, the ball's
    // layer. A length of 3.9 ends at 6.1, just above the pill's top at 6. A ray that starts inside
    // the ball passes it by. The sphere at (0.8, 2.8) overlaps the ball's bounding box, but its
    // centre is 1.13 away, more than the radii's sum of 1.
    Lua(R"lua(
        local ball = add(Engine.SphereCollider, "Ball", V(0, 2, 0))
        local pill = add(Engine.CapsuleCollider, "Pill", V(0, 5, 0))
        ball.gameObject.layer, pill.isTrigger = 8, true

        local heights = {}
        for i, hit in ipairs(Physics.RaycastAll(down(0.3, 0))) do heights[i] = hit.point.y end
        near(V(unpack(heights)), V(5.9, 2.4, 0), 1e-4)
        local hit = Physics.Raycast(down(0.3, 0), math.huge, 256)
        assert(hit.collider == ball and hit.gameObject == ball.gameObject)
        near(hit.normal, V(0.6, 0.8, 0), 1e-4)
        near(Physics.Raycast(Engine.Ray.New(V(-900, 5.2, 0), V(1, 0, 0))).distance, 899.5, 1e-3)

        equal(Physics.Raycast(down(0, 0), 100, -1, false).collider, ball)
        equal(Physics.Raycast(down(0, 0), 3.9), nil)
        equal(Physics.Raycast(Engine.Ray.New(V(0, 2, 0), V(0, -1, 0))).gameObject.name, "Ground")
        near(Physics.SphereCast(down(5, 0), 2).distance, 8, 0.02)
        equal(Physics.OverlapCapsule(V(0.9, 1, 0), V(0.9, 6, 0), 0.5), {ball, pill})
        equal(Physics.OverlapSphere(V(0.8, 2.8, 0), 0.5), {})
        equal(#Physics.OverlapBox(V(9, 0.4, 9), V(1, 1, 1)), 1)
    )lua");
}

TEST_F(PhysicsTest, QueriesSeeChangesWithinTheFrame) {
    // No wait stands between a change and the query after it. The parent at height 1 with a scale
    // of -4 gives 1 + 4 / 2 = 3; a box size of 2 then gives 1 + 8 / 2 = 5, and the box's centre
    // moves it to x = 5 + 1. The bounds stay positive under the mirrored scale.
    Lua(R"lua(
        equal(Physics.Raycast(down(0, 0)), nil)
        local box, parent = add(Engine.BoxCollider, "Box", V(0, 0, 0)), Engine.SceneObject.New("Parent")
        box.transform:SetParent(parent.transform)
        local function top(x) local hit = Physics.Raycast(down(x, 0)) return hit and hit.point.y end
        near(top(0), 0.5)
        parent.transform.position = V(5, 1, 0)
        equal(top(0), nil)
        near(top(5), 1.5)
        parent.transform.localScale = V(1, -4, 1)
        near(top(5), 3)
        box.size, box.center = V(1, 2, 1), V(1, 0, 0)
        near(top(6), 5)
        near(box.bounds.size, V(1, 8, 1))
        box.enabled = false
        equal(top(6), nil)
    )lua");
}

TEST_F(PhysicsTest, NumbersOutOfRangeTakeThingsOutOfPhysicsAndDoNoHarm) {
    Ground();
    // The values cover NaN, infinity and a finite number far too large. They go into the settings,
    // then the shapes, then the position, with frames between, so each stage is simulated. Move
    // runs under pcall because it may raise or not; mass has to raise. Objects of earlier rounds
    // stay in the scene for the later ones.
    Lua(R"lua(
        for _, bad in ipairs {0 / 0, math.huge, -1e30} do
            local ball = add(Engine.SphereCollider, "Ball", V(0, 1, 0))
            local body = ball.gameObject:AddComponent(Engine.RigidBody)
            local walker = add(Engine.CharacterCapsule, "Walker", V(3, 1, 0))
            body.velocity, body.drag, walker.stepOffset, walker.slopeLimit = V(bad, 0, 0), bad, bad, bad
            wait(2)
            pcall(walker.Move, walker, V(bad, -1, 0))
            ball.radius, walker.height = bad, bad
            wait(2)
            ball.radius, ball.transform.position = 1, V(0, bad, 0)
            wait(2)
            equal(Physics.Raycast(down(0, 0)).gameObject.name, "Ground")
            equal(Physics.Raycast(down(bad, 0)), nil)
            equal(Physics.OverlapSphere(V(0, 0, 0), bad), {})
            fails("out of range", function() body.mass = bad end)
        end
    )lua");
}

// Bodies enter the world where they stand: each entered at the origin and was first paired with all the others that
// had entered there, so the frame in which 2,000 bodies far apart began took a second, as long as a hundred frames
// after it.
TEST_F(PhysicsTest, ManyBodiesEnterTheWorldInTimeInProportionToThem) {
    for (int i = 0; i < 2000; ++i) {
        // Three apart, spheres of radius 0.5 never touch, and without gravity they stay so: the
        // frames measure entering, not collisions.
        auto& body = Add<RigidBody>("Body", {static_cast<float>(i % 60) * 3, 0, static_cast<float>(i / 60) * 3});
        body.useGravity = false;
        body.GetSceneObject().AddComponent<SphereCollider>();
    }
    const double start = Testing::ThreadSeconds();
    RunFrames(1);
    const double entered = Testing::ThreadSeconds();
    RunFrames(20);
    // Measured against later frames of the same run, so the limit holds on slow and fast machines
    // alike.
    EXPECT_LT(entered - start, Testing::ThreadSeconds() - entered) << "seconds of the first frame against 20 more";
}

TEST_F(PhysicsTest, AFallingBodyLandsOnceAndPartsOnce) {
    const auto& groundLog = Ground().GetSceneObject().AddComponent<ContactLog>();
    auto& body = Add<RigidBody>("Crate", {0, 2.5f, 0});
    // The collider sits on a child, so the log on the body's own object shows that its children's
    // contacts reach it; the ground's log names the child.
    SceneObject::New("Shell", &body.GetTransform()).AddComponent<BoxCollider>();
    const auto& bodyLog = body.GetSceneObject().AddComponent<ContactLog>();

    RunSeconds(3);
    EXPECT_AT(body.GetTransform().Position(), 0, 0.5f, 0, 0.05f);
    EXPECT_EQ(bodyLog.trace, "hit:Ground ");
    // The centre falls from 2.5 to 0.5, and sqrt(2 * 9.81 * 2) is about 6.3. It points up because
    // it is the ground's velocity as seen from the falling body; the normals likewise point
    // towards the log's own side.
    EXPECT_AT(bodyLog.last.relativeVelocity, 0, 6.3f, 0, 0.3f);
    EXPECT_AT(bodyLog.last.contacts.at(0).normal, 0, 1, 0, 0.01f);
    EXPECT_AT(groundLog.last.contacts.at(0).normal, 0, -1, 0, 0.01f);

    body.useGravity = false;
    body.SetMass(2);
    // An impulse of 2 on a mass of 2 gives a speed of 1, so one second lifts the crate from 0.5 to
    // 1.5.
    body.AddImpulse({0, 2, 0});
    RunSeconds(1);
    EXPECT_NEAR(body.GetTransform().Position().y, 1.5f, 0.05f);
    EXPECT_EQ(groundLog.trace, "hit:Shell part:Shell ");

    body.SetKinematic(true);
    RunSeconds(1);
    // Still moving at 1, it would be at 2.5 by now: turning kinematic stops it.
    EXPECT_NEAR(body.GetTransform().Position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, AZoneReportsACapsuleButNotSceneryAndSurvivesItsListener) {
    Ground();
    // Reaches from -2 to 2 in height and so cuts into the ground, which must not show up in its
    // trace.
    auto& zone = Box("Zone", {5, 0, 0}, {2, 4, 2});
    zone.SetTrigger(true);
    auto& zoneLog = zone.GetSceneObject().AddComponent<ContactLog>();
    // A handle, since the walker is destroyed below and the test then asks whether it is gone.
    const Handle<CharacterCapsule> walker = Add<CharacterCapsule>("Walker", {0, 1, 0});
    const auto& walkerLog = walker->GetSceneObject().AddComponent<ContactLog>();

    for (int i = 0; i < 20; ++i) {
        // Half a unit a frame, so that frames see the walker inside the zone, which spans x from 4
        // to 6, and not just on either side.
        walker->Move({0.5f, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(zoneLog.trace, "in:Walker out:Walker ");
    EXPECT_EQ(walkerLog.trace, "in:Zone out:Zone ");

    zoneLog.destroysIntruders = true;
    walker->Move({-5, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(walker);
    // No "out" follows the last "in", as the walker was destroyed while inside.
    EXPECT_EQ(zoneLog.trace, "in:Walker out:Walker in:Walker ");

    zoneLog.destroysIntruders = false;
    zone.GetSceneObject().AddComponent<RigidBody>().useGravity = false;
    RunSeconds(1);
    // Even with a body the trigger is not pushed out of the ground it overlaps, hence the
    // tolerance of 0.
    EXPECT_AT(zone.GetTransform().Position(), 5, 0, 0, 0);
}

TEST_F(PhysicsTest, ACapsuleLandsWalksStraightAndSlidesAlongAThinWall) {
    Ground();
    Box("Wall", {5, 2, 0}, {0.02f, 4, 500});
    auto& walker = Add<CharacterCapsule>("Walker", {0, 3, 0});
    walker.Move({0, -1, 0});
    EXPECT_FALSE(walker.IsGrounded());
    walker.Move({0, -50, 0});
    EXPECT_TRUE(walker.IsGrounded());

    EXPECT_AT(Walk(walker, {0, 0, 0.1f}, 200), 0, 0, 20, 0.005f);
    // A single move of 30 against a wall 0.02 thick would jump it if only the end point were
    // tested. The near face at 4.99 less the radius of 0.5 gives 4.49, while z still gains its
    // full 10.
    EXPECT_AT(Walk(walker, {30, 0, 10}, 1), 4.49f, 0, 30, 0.02f);
    EXPECT_TRUE(walker.IsGrounded());
    walker.Move({0, 0.005f, 0});
    EXPECT_FALSE(walker.IsGrounded());
}

TEST_F(PhysicsTest, AMeshIsGroundForRaysCapsulesAndBodiesAndAHullOnABody) {
    auto& floor = Add<MeshCollider>("Floor", {0, 1, 0});
    floor.SetMesh(PrimitiveMesh(Primitive::Plane));
    for (const float mirror : {1.0f, -1.0f}) {
        // Mirroring reverses the winding of the triangles; the floor must still be solid from
        // above and open from below. The last round leaves it mirrored for the walker and the
        // crate.
        floor.GetTransform().SetLocalScale({3 * mirror, 1, 3});
        EXPECT_AT(Physics::Raycast({{12, 5, 1}, -Vector3::up}).value().point, 12, 1, 1, 1e-4f);
        EXPECT_FALSE(Physics::Raycast({{12, -5, 1}, Vector3::up}));
    }

    auto& walker = Add<CharacterCapsule>("Walker", {-10, 2, 3});
    EXPECT_AT(Walk(walker, {0.1f, 0, 0}, 200), 10, 1, 3, 0.005f);

    auto& crate = Add<MeshCollider>("Crate", {0, 3, 0});
    crate.SetMesh(PrimitiveMesh(Primitive::Cube));
    crate.GetSceneObject().AddComponent<RigidBody>();
    const auto& crateLog = crate.GetSceneObject().AddComponent<ContactLog>();
    RunSeconds(2);
    EXPECT_AT(crate.GetTransform().Position(), 0, 1.5f, 0, 0.1f);
    EXPECT_EQ(crateLog.trace, "hit:Floor ");

    // Taking the mesh away under a resting crate must still report the parting.
    floor.SetMesh(nullptr);
    RunSeconds(1);
    EXPECT_EQ(crateLog.trace, "hit:Floor part:Floor ");
}

TEST_F(PhysicsTest, ACapsuleClimbsLowStepsAndGentleSlopesOnly) {
    struct Case {
        float top, roll, radius;
        bool climbs;
    };
    Ground();
    // The narrow capsule meets the 0.28 step with its straight side, above its 0.2 cap, so it
    // cannot simply ride up its rounding. The wide one meets the 0.4 step on its rounding and must
    // be stopped all the same.
    for (const Case c : {Case{0.28f, 0, 0.5f, true},
                         {0.28f, 0, 0.2f, true},
                         {0.4f, 0, 0.5f, false},
                         {0, 40, 0.5f, true},
                         {0, 55, 0.5f, false}}) {
        SCOPED_TRACE(fmt::format("top {}, roll {}, radius {}", c.top, c.roll, c.radius));
        // Centred at height 0, the step needs twice `top` to reach it, and begins at x = 12 - 10 =
        // 2. The slope turns about x = 2 and leaves the ground there.
        auto& obstacle = c.roll == 0 ? Box("Step", {12, 0, 0}, {20, 2 * c.top, 20})
                                     : Box("Slope", {2, 0, 0}, {40, 0.01f, 20}, c.roll);
        auto& walker = Add<CharacterCapsule>("Walker", {0, 1, 0});
        walker.SetRadius(c.radius);

        const Vector3 feet = Walk(walker, {0.1f, 0, 0}, 50);
        // Fifty steps of 0.1 make 5, so a climber may lose hardly any pace, even uphill.
        EXPECT_EQ(feet.x > 4.9f, c.climbs) << feet.x;
        EXPECT_EQ(feet.y > 0.05f, c.climbs) << feet.y;
        EXPECT_TRUE(walker.IsGrounded());
        // Under the pull alone it must stay put and not creep down the slope.
        EXPECT_AT(Walk(walker, {}, 50), feet.x, feet.y, feet.z, 0.005f);
        // Removed at once, as no frame runs before the next case builds its own.
        DestroyImmediate(&obstacle.GetSceneObject());
        DestroyImmediate(&walker.GetSceneObject());
    }
}

TEST_F(PhysicsTest, ACapsuleGetsOutOfTheGroundButNotThroughANarrowingGap) {
    Ground();
    // The feet start 0.8 deep in the ground, and one step has to bring them out.
    auto& walker = Add<CharacterCapsule>("Walker", {0, 0.2f, 0});
    EXPECT_AT(Walk(walker, {}, 1), 0, 0, 0, 0.01f);

    // The roof sinks towards +x and is about 1.95 above the ground at x = 5, too low for a capsule
    // two high, which must stop before it without being pressed into the floor.
    Box("Roof", {5, 2, 0}, {20, 0.1f, 20}, -15);
    const Vector3 feet = Walk(walker, {0.2f, 0, 0}, 100);
    EXPECT_LT(feet.x, 5);
    EXPECT_NEAR(feet.y, 0, 0.02f);
}

}  // namespace
}  // namespace Engine
