#include "platform/pools/instance_pool.h"

#include "platform/scene/scene_object.h"
#include "support/client_test.h"

namespace Engine {
namespace {

struct NoticeProbe : Component, PoolListener {
    void OnSpawned() override { trace += "out "; }
    void OnDespawned() override {
        trace += "back ";
        if (destroysItself) DestroyImmediate(&GetSceneObject());
        if (takesInPool) takesInPool->SetParent(&GetTransform());
    }

    std::string trace;
    bool destroysItself = false;
    Transform* takesInPool = nullptr;  ///< Put under the instance as it is given back.
};

struct InstancePoolTest : Testing::ClientTest {
    InstancePoolTest() {
        pool.poolName = "Bullet";
        pool.templates = {SceneObject::NewTemplate("Arrow")};
    }

    InstancePool& pool = SceneObject::New("Pool").AddComponent<InstancePool>();
};

TEST_F(InstancePoolTest, ReusesWhatComesBackAndSkipsWhatWasDestroyed) {
    Lua(R"lua(
        local pool, V = Engine.InstancePool.Find("Bullet"), Engine.Vector3
        equal({Engine.InstancePool.Find("Other"), (pool:Spawn("Spear"))}, {})
        local first = pool:Spawn("Arrow")
        assert(pool:Despawn(first) and not pool:Despawn(first) and not first.gameObject.activeSelf)
        assert(pool:Spawn("Arrow", V(1, 2, 3)) == first and first.gameObject.activeSelf)
        near(first.position, V(1, 2, 3))

        local second = pool:Spawn("Arrow")
        local follower = second.gameObject:AddComponent(Engine.FollowConstraint)
        follower.target, follower.offset = first, V(0, 1, 0)
        wait(1)
        near(second.position, V(1, 3, 3))

        pool:Despawn(first)
        Engine.Object.Destroy(first.gameObject)
        wait(2)
        assert(pool:Spawn("Arrow").gameObject.activeSelf)
    )lua");
}

TEST_F(InstancePoolTest, NoticesMayDestroyTheInstance) {
    Transform& arrow = *pool.Spawn("Arrow");
    auto& probe = arrow.GetSceneObject().AddComponent<NoticeProbe>();
    const auto& later = arrow.GetSceneObject().AddComponent<NoticeProbe>();
    pool.Despawn(arrow);
    pool.Spawn("Arrow");
    probe.destroysItself = true;
    pool.Despawn(arrow);

    EXPECT_EQ(probe.trace, "back out back ");
    EXPECT_EQ(later.trace, "back out ");
    EXPECT_NE(pool.Spawn("Arrow"), &arrow);
}

// An instance that holds its own pool cannot go back under it: the pool refuses it before it changes anything, where it
// raised only after it had switched the instance off and forgotten it, so that no later call could give it back.
TEST_F(InstancePoolTest, AnInstanceThatHoldsItsPoolIsRefusedWhole) {
    Lua(R"lua(
        local pool = Engine.InstancePool.Find("Bullet")
        local arrow = pool:Spawn("Arrow")
        arrow:SetParent(nil)
        pool.transform:SetParent(arrow)
        fails("holds its pool", pool.Despawn, pool, arrow)
        assert(arrow.gameObject.activeSelf and pool.isActiveAndEnabled)
        pool.transform:SetParent(nil)
        assert(pool:Despawn(arrow) and arrow.parent == pool.transform and pool:Spawn("Arrow") == arrow)
    )lua");

    // A notice may put the pool under the instance after the pool has looked: the instance stays in use, to be given
    // back later, where it was forgotten off.
    Transform& arrow = *pool.Spawn("Arrow");
    arrow.SetParent(nullptr);
    arrow.GetSceneObject().AddComponent<NoticeProbe>().takesInPool = &pool.GetTransform();
    EXPECT_THROW(pool.Despawn(arrow), Error);
    pool.GetTransform().SetParent(nullptr);
    arrow.GetSceneObject().GetComponent<NoticeProbe>()->takesInPool = nullptr;
    EXPECT_TRUE(pool.Despawn(arrow));
    EXPECT_EQ(arrow.Parent(), &pool.GetTransform());
}

}  // namespace
}  // namespace Engine
