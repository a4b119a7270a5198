/*
 * Checks how the pools hand items out, take them back and let go of them at the end. Across the
 * kinds, free items are reused in the order they came back, and the first two tests also cover a
 * double release and a disposed pool. The rent pool is followed through its callbacks, the scene
 * pool through the children of its parent object.
 */
#include "foundation/pools/object_pool.h"
#include "foundation/pools/rent_pool.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/pools/thread_object_pool.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using ::testing::ElementsAre;
using PoolsTest = testing::CoreTest;

struct Item {
  void Dispose() { ++disposals; }
  int disposals = 0;
};

TEST_F(PoolsTest, AnObjectReleasedTwiceIsHandedOutOnce) {
  AutoObjectPool<Item> pool;
  const auto a = pool.Get();
  const auto b = pool.Get();
  // The second release of a must be ignored. Were it queued twice, the third Get below would
  // return a again instead of a new item.
  for (const auto& item : {a, b, a}) pool.Release(item);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_NE(pool.Get(), a);
}

TEST_F(PoolsTest, AFullPoolReclaimsAndADisposedOneRefuses) {
  AutoObjectPool<Item> pool;
  pool.SetMaxAmount(1);
  const auto marked = pool.Get();
  // With a limit of one, the next Get cannot make another item, so it has to take back the marked
  // one.
  pool.MarkFree(marked);
  EXPECT_EQ(pool.Get(), marked);
  pool.Dispose();
  EXPECT_EQ(marked->disposals, 1);
  EXPECT_EQ(pool.Get(), nullptr);
  pool.Release(marked);
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_WARNING", "RUNTIME_WARNING"));
}

TEST_F(PoolsTest, ARentPoolTakesEachItemBackOnce) {
  int made = 0;
  std::string heard;
  RentDynamicPool<int> pool({this, [&] { return ++made; }},
                            {this, [&](int item) { heard += Format("r{0} ", item); }},
                            {this, [&](int item) { heard += Format("d{0} ", item); }});
  for (const int expected : {1, 2, 3}) EXPECT_EQ(pool.Rent(), expected);
  pool.Release(2);
  pool.Release(2);
  pool.ReleaseAll();
  EXPECT_EQ(pool.Rent(), 2);
  pool.Dispose();
  // Releasing 2 again is silent, and ReleaseAll reports just 1 and 3, which are still out. Dispose
  // releases and then disposes all three, with the rented 2 last.
  EXPECT_EQ(heard, "r2 r1 r3 r1 d1 r3 d3 r2 d2 ");
}

TEST_F(PoolsTest, AScenePoolReusesInOrderAndDropsWhatWasDestroyed) {
  struct Icon : engine::Component {};
  auto& parent = engine::SceneObject::Create("parent");
  SceneObjectPool<Icon> pool(2, engine::SceneObject::Create("icon").AddComponent<Icon>(), parent);
  pool.CreateObjects();
  Icon& first = pool.GetObject();
  Icon& second = pool.GetObject();
  // Two copies were made up front, so this third request makes the pool grow.
  pool.GetObject();
  EXPECT_EQ(parent.ChildCount(), 3);
  pool.FreeObjects();
  EXPECT_FALSE(second.Object().ActiveSelf());
  first.Object().Destroy();
  // The first copy was destroyed while free, so the pool has to skip it and wake the second one.
  EXPECT_EQ(&pool.GetObject(), &second);
  EXPECT_TRUE(second.Object().ActiveSelf());
  EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(PoolsTest, AScenePoolsCopiesGoWithItWhileTheirParentStays) {
  struct Icon : engine::Component {};
  auto& parent = engine::SceneObject::Create("parent");
  Icon& source = engine::SceneObject::Create("icon").AddComponent<Icon>();
  auto pool = std::make_unique<SceneObjectPool<Icon>>(2, source, parent);
  pool->CreateObjects();
  Icon& out = pool->GetObject();
  // One copy is destroyed by hand first, so the pool's destructor meets an entry that is already
  // gone.
  pool->GetObject().Object().Destroy();
  pool.reset();
  EXPECT_EQ(parent.ChildCount(), 0);
  EXPECT_FALSE(Ref<Icon>(out));
}

TEST_F(PoolsTest, TheThreadPoolReusesTheOldest) {
  ThreadObjectPool<Item> pool;
  auto first = pool.Get();
  // Release takes the pointer itself, so the address is noted beforehand for the comparison.
  const Item* address = first.get();
  auto second = pool.Get();
  pool.Release(std::move(first));
  pool.Release(std::move(second));
  EXPECT_EQ(pool.Get().get(), address);
  pool.Dispose();
  EXPECT_TRUE(pool.Disposed());
}

}  // namespace
}  // namespace zavudu
