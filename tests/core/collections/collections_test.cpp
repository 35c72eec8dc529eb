/*
 * Exercises pools, queues, a quadtree, JSON wrappers and text storage through small cases whose
 * results reveal order, reuse and failure. Several cases reach their container through Instance()
 * or static calls instead of building one, and the fixture calls Engine::DestroyLocals after every
 * test. Within a test the order of calls matters, since later checks count on what earlier calls
 * left behind.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/collections/blocking_queue.h"
#include "core/collections/flat_quadtree.h"
#include "core/collections/priority_queue.h"
#include "core/collections/serialization.h"
#include "core/pools/list_pool.h"
#include "core/pools/pool.h"
#include "core/settings/local_storage.h"
#include "core/text/object_text.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A bullet starts out flying and Reset clears that, so the flag shows whether the pool has reset
// it.
struct Bullet : IPoolableObject {
    explicit Bullet(int id) : id(id) {}
    void Reset() override { flying = false; }

    int id;
    bool flying = true;
};

class Containers : public testing::Test {
    void TearDown() override { Engine::DestroyLocals(); }
};

TEST_F(Containers, CappedPoolResetsKeepsThirtyAndGivesTheOldestFirst) {
    auto& pool = ObjectPool<Bullet>::Instance();
    for (int id = 0; id < 31; ++id) pool.DisposeObject(std::make_unique<Bullet>(id));
    EXPECT_EQ(pool.GetObjectCount(), 30);
    // 99 would be the id of a newly built bullet, so id 0 proves that a stored one came back.
    const auto oldest = pool.GetObject(99);
    EXPECT_EQ(oldest->id, 0);
    EXPECT_FALSE(oldest->flying);
    pool.ClearObjects();
    EXPECT_EQ(pool.GetObject(99)->id, 99);

    auto list = ListPool<int>::Instance().Get();
    list->assign(100, 1);
    ListPool<int>::Instance().Dispose(std::move(list));
    list = ListPool<int>::Instance().Get();
    EXPECT_THAT(*list, IsEmpty());
    // The capacity shows that the disposed list's storage is reused, though its elements are gone.
    EXPECT_GE(list->capacity(), 100u);
}

TEST_F(Containers, PlainPoolGivesTheNewestFirstAndNoticesADoubleReturn) {
    Collections::Pool<int> pool([](int& uses) { ++uses; });
    const auto first = pool.Get(), second = pool.Get();
    pool.Recycle(first);
    pool.Recycle(second);
    EXPECT_THROW(pool.Recycle(second), Engine::Error);
    EXPECT_EQ(pool.Get(), second);
    // The callback adds one to the object it is given; by now this one has been handed out twice.
    EXPECT_EQ(*second, 2);
    EXPECT_EQ(pool.activeCount(), 1);

    const auto list = Collections::ListPool<int>::Get();
    list->push_back(1);
    Collections::ListPool<int>::Recycle(list);
    EXPECT_EQ(Collections::ListPool<int>::Get(), list);
    EXPECT_THAT(*list, IsEmpty());
}

TEST_F(Containers, PriorityQueueGivesTheSmallestFirst) {
    PriorityQueue<int> queue;
    // 37 and 50 share no factor, so this enqueues 0 to 49 once each, shuffled: 0, 37, 24, 11, 48
    // and so on.
    for (int i = 0; i < 50; ++i) queue.Enqueue(i * 37 % 50);
    for (int i = 0; i < 48; ++i) {
        ASSERT_TRUE(queue.IsConsistent());
        ASSERT_EQ(queue.Dequeue(), i);
    }
    EXPECT_EQ(queue.ToString(), "48 49 count = 2");
    EXPECT_FALSE(PriorityQueue<int>().Peek());
    EXPECT_THROW(PriorityQueue<int>().Dequeue(), Engine::Error);
}

TEST_F(Containers, BlockingQueueWaitsForItsProducer) {
    BlockingQueue<int> queue;
    // Declared after the queue, the thread is joined before the queue is destroyed.
    const std::jthread producer([&] {
        for (int i = 0; i < 100; ++i) queue.Enqueue(i);
    });
    for (int i = 0; i < 100; ++i) EXPECT_EQ(queue.DequeueUtilAvailable(), i);
}

TEST_F(Containers, QuadtreeListsTheCentreFirstAndNothingFromOutside) {
    FlatQuadtree<char> tree(-2, -2, 2, 2);
    tree.Register(-9, -9, -1, -1, 'w');
    tree.Register(1, 1, 2, 2, 'c');
    tree.Register(11, 1, 1e30f, 2, 'e');
    EXPECT_THAT(tree.Query(-1e30f, -100, 100, 100), ElementsAre('c', 'w', 'e'));
    // This area lies within the rectangle of 'e' but beyond the tree's bounds, which end at 2, so
    // nothing is found.
    EXPECT_THAT(tree.Query(16, 1, 17, 2), IsEmpty());
}

TEST_F(Containers, WrappersCarryContainersThroughJson) {
    using nlohmann::json;
    // The first bit is written as the last character.
    EXPECT_EQ(json(SerializationBitArray({true, false, false, false})).dump(), R"({"flags":"0001"})");
    EXPECT_THAT(json::parse(R"({"flags":"x01"})").get<SerializationBitArray>().ToBitArray(),
                ElementsAre(true, false, false));

    // The third key has no value to pair with and is dropped.
    const auto map = json::parse(R"({"keys":[1,2,3],"values":["a","b"]})").get<Serialization<int, std::string>>();
    EXPECT_EQ(json(map).dump(), R"({"keys":[1,2],"values":["a","b"]})");
}

TEST_F(Containers, ObjectsAreStoredAsText) {
    auto& storage = LocalStorage::Instance();
    const Serialization<int> list({1, 2});
    storage.SetObject("list", &list);
    EXPECT_THAT(storage.GetObject<Serialization<int>>("list")->ToList(), ElementsAre(1, 2));
    // A stored text that does not fit the requested type gives nothing, just as an absent name
    // does.
    EXPECT_FALSE(storage.GetObject<int>("list"));
    EXPECT_FALSE(storage.GetObject<int>("absent"));
    EXPECT_THROW(StringUtil::Desrialize<int>("not an object", false), Engine::Error);
}

}  // namespace
}  // namespace Framework
