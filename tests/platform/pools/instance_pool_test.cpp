#include "platform/pools/instance_pool.h"

#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/heap.h"
#include "support/thread_time.h"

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

        -- An idle one destroyed leaves room under the cap.
        pool.maxIdle = 1
        local kept, destroyed = pool:Spawn("Arrow"), pool:Spawn("Arrow")
        pool:Despawn(destroyed)
        Engine.Object.Destroy(destroyed.gameObject)
        wait(1)
        pool:Despawn(kept)
        wait(1)
        assert(pool:Spawn("Arrow") == kept)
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

// A game may keep thousands of bullets out at once: taking one and giving it back takes about the same time however
// many are out, where each searched all those in use, so that eight times as many made each take eight times as long.
TEST_F(InstancePoolTest, SpawningAndDespawningTakeATimeThatDoesNotGrowWithTheInstancesInUse) {
    Lua(R"lua(
        local pool = Engine.InstancePool.Find("Bullet")
        out = {}
        function spawnOut(count)
            for _ = #out + 1, count do out[#out + 1] = pool:Spawn("Arrow") end
        end
        function churn()
            for _ = 1, 2000 do assert(pool:Despawn(pool:Spawn("Arrow"))) end
            for i = 1, #out, 97 do
                assert(pool:Despawn(out[i]))
                out[i] = pool:Spawn("Arrow")
            end
        end
    )lua");
    const auto churnSeconds = [&](int out) {
        SetGlobal("count", out);
        Lua("spawnOut(count)");
        double best = 1e9;
        for (int run = 0; run < 2; ++run) {
            const double start = Testing::ThreadSeconds();
            Lua("churn()");
            best = std::min(best, Testing::ThreadSeconds() - start);
        }
        return best;
    };
    const double few = churnSeconds(1000);
    EXPECT_LT(churnSeconds(8000), 3 * few + 0.005) << few << " s with 1,000 out";
}

// Instances destroyed while in use are forgotten, also while none is given back: a game whose bullets are destroyed
// where they hit held a record of each.
TEST_F(InstancePoolTest, InstancesDestroyedInUseAreForgotten) {
    Lua(R"lua(
        local pool = Engine.InstancePool.Find("Bullet")
        function spawnAndDestroy(count)
            for _ = 1, count / 1000 do
                for _ = 1, 1000 do Engine.Object.DestroyImmediate(pool:Spawn("Arrow").gameObject) end
                wait()
            end
            collectgarbage()
        end
    )lua");
    const auto heapGrowth = [&](int count) {
        const std::size_t before = Testing::HeapBytes();
        SetGlobal("count", count);
        Lua("spawnAndDestroy(count)");
        return static_cast<double>(Testing::HeapBytes()) - static_cast<double>(before);
    };
    // The first run leaves what any spawns leave, such as the state's own tables; a record of each of 20,000 would
    // take some 2 MB.
    heapGrowth(20000);
    EXPECT_LT(heapGrowth(20000), 256 * 1024);
}

}  // namespace
}  // namespace Engine
