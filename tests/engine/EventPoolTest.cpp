/*
 * Pins down the behaviour of the event and of the object pool where order matters. The event tests
 * change the list of subscribers from inside a callback and record who was called. The pool tests
 * build their pool through one helper whose callbacks count into a log, while a separate store
 * owns the objects, so pointers stay valid after the pool lets them go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/pool/ObjectPool.h"
#include "support/AllocationCount.h"

namespace engine {
namespace {

TEST(Engine_Event, CallbackRemovingItselfDoesNotSkipTheNext) {
  Event<int> e;
  std::vector<std::string> calls;
  // Captured by reference, because the token is known only after Subscribe has returned and the
  // callback reads it later.
  EventToken self = 0;
  self = e.Subscribe([&](int) {
    calls.push_back("a");
    e.Unsubscribe(self);
  });
  e.Subscribe([&](int) { calls.push_back("b"); });
  e.Invoke(1);
  e.Invoke(2);
  // The first dispatch calls both although "a" leaves during it; the second reaches "b" alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(Engine_Event, RemovalAdditionAndClearDuringDispatch) {
  Event<> e;
  std::vector<std::string> calls;
  EventToken later = 0;
  e.Subscribe([&] {
    calls.push_back("first");
    e.Unsubscribe(later);                          // not yet called: skipped from now on
    e.Subscribe([&] { calls.push_back("new"); });  // first heard on the next dispatch
  });
  later = e.Subscribe([&] { calls.push_back("later"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  // This dispatch adds another "new" callback, which is again not heard until the one after.
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "new"}));

  Event<> c;
  int after = 0;
  // Clearing from inside a callback ends the dispatch for the callbacks behind it, so `after`
  // stays 0.
  c.Subscribe([&] { c.Clear(); });
  c.Subscribe([&] { ++after; });
  c.Invoke();
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(c.Empty());
}

// Removed entries are kept for later subscriptions: a warm event subscribes and leaves again
// without allocating, and a removed callback's captures are let go at once all the same.
TEST(Engine_Event, AWarmEventSubscribesAgainWithoutAllocatingAndLetsGoOfWhatItRemoved) {
  Event<> e;
  auto held = std::make_shared<int>(0);
  EventToken first = e.Subscribe([held] {});
  EventToken second = e.Subscribe([held] {});
  // One reference is the local pointer, the other two are the callbacks' captures.
  EXPECT_EQ(held.use_count(), 3);
  e.Unsubscribe(first);
  e.Clear();
  EXPECT_EQ(held.use_count(), 1) << "removed callbacks keep nothing alive";
  // Clear ends every token handed out before it, so a late Unsubscribe is harmless and returns
  // false.
  EXPECT_FALSE(e.Unsubscribe(second));

  std::vector<int> calls;
  // Room for the ten values pushed below, so that the vector itself does not allocate while
  // allocations are counted.
  calls.reserve(16);
  EventToken stays = e.Subscribe([&calls] { calls.push_back(0); });
  testing::AllocationCount::Start();
  for (int i = 1; i <= 5; ++i) {
    // At most two callbacks are live at once, as many as the event held before it was cleared, so
    // the kept entries suffice.
    EventToken t = e.Subscribe([&calls, i] { calls.push_back(i); });
    e.Invoke();
    e.Unsubscribe(t);
  }
  const long allocated = testing::AllocationCount::Stop();
  EXPECT_EQ(allocated, 0);
  // The standing callback comes before the new one in each round: reusing entries does not change
  // the order of subscription.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 0, 2, 0, 3, 0, 4, 0, 5}));
  EXPECT_TRUE(e.Unsubscribe(stays));
}

TEST(Engine_Event, UnsubscribeReportsWhetherTheTokenWasLive) {
  Event<> e;
  EventToken t = e.Subscribe([] {});
  EXPECT_TRUE(e.Unsubscribe(t));
  EXPECT_FALSE(e.Unsubscribe(t));
  EXPECT_FALSE(e.Unsubscribe(12345));
}

struct PoolLog {
  int created = 0, got = 0, released = 0, destroyed = 0;
};

// The callbacks keep references to `log` and `store`, so both must outlive the pool; the tests
// declare them before it. The pool holds plain pointers, and "destroying" one here just counts,
// while the store frees the integers at the end of the test.
ObjectPool<int*> MakePool(PoolLog& log, std::vector<std::unique_ptr<int>>& store, int maxSize) {
  ObjectPool<int*>::Options o;
  o.create = [&] {
    ++log.created;
    store.push_back(std::make_unique<int>(0));
    return store.back().get();
  };
  o.onGet = [&](int*&) { ++log.got; };
  o.onRelease = [&](int*&) { ++log.released; };
  o.onDestroy = [&](int*&) { ++log.destroyed; };
  o.maxSize = maxSize;
  return ObjectPool<int*>(std::move(o));
}

TEST(Engine_Pool, ReusesReleasedObjectsWithoutResettingThem) {
  PoolLog log;
  std::vector<std::unique_ptr<int>> store;
  auto pool = MakePool(log, store, 10);
  int* a = pool.Get();
  *a = 42;
  pool.Release(a);
  int* b = pool.Get();
  EXPECT_EQ(a, b);
  EXPECT_EQ(*b, 42) << "a pooled object keeps the values of its last use";
  EXPECT_EQ(log.created, 1);
  EXPECT_EQ(log.got, 2);
  EXPECT_EQ(pool.CountActive(), 1);
}

TEST(Engine_Pool, DoubleReleaseThrows) {
  PoolLog log;
  std::vector<std::unique_ptr<int>> store;
  auto pool = MakePool(log, store, 10);
  int* a = pool.Get();
  pool.Release(a);
  // The failed second release must also leave the free list alone, or the same object could be
  // handed out twice.
  EXPECT_THROW(pool.Release(a), PoolError);
  EXPECT_EQ(pool.CountInactive(), 1);
}

TEST(Engine_Pool, ReleaseBeyondMaximumSizeDestroys) {
  PoolLog log;
  std::vector<std::unique_ptr<int>> store;
  auto pool = MakePool(log, store, 2);
  int* a = pool.Get();
  int* b = pool.Get();
  int* c = pool.Get();
  pool.Release(a);
  pool.Release(b);
  // The two free places are taken by now, so this object is destroyed and no longer counted: the
  // total drops from 3 to 2.
  pool.Release(c);
  EXPECT_EQ(log.destroyed, 1);
  EXPECT_EQ(pool.CountInactive(), 2);
  EXPECT_EQ(pool.CountAll(), 2);
  pool.Clear();
  // One from the release beyond the limit, plus the two that Clear removes.
  EXPECT_EQ(log.destroyed, 3);
  EXPECT_EQ(pool.CountAll(), 0);
}

TEST(Engine_Pool, PrewarmMakesAheadAndHandsOutReleasedOnesFirstThenTheFirstMade) {
  PoolLog log;
  std::vector<std::unique_ptr<int>> store;
  auto pool = MakePool(log, store, 10);
  int warmed = 0;
  auto warm = [&] {
    ++warmed;
    store.push_back(std::make_unique<int>(0));
    return store.back().get();
  };
  int* used = pool.Get();
  pool.Release(used);
  // This is the same object as `used`, so one exists when warming starts and three more bring the
  // total to 4.
  int* out = pool.Get();  // stays handed out, and counts towards the warm size
  pool.Prewarm(4, warm);
  EXPECT_EQ(warmed, 3) << "one existed already";
  EXPECT_EQ(log.created, 1) << "warming makes with its own maker";
  EXPECT_EQ(log.released, 1) << "a warmed object comes as released";
  EXPECT_EQ(pool.CountAll(), 4);
  EXPECT_EQ(pool.CountActive(), 1);
  pool.Release(out);
  std::vector<int*> order;
  for (int i = 0; i < 4; ++i) order.push_back(pool.Get());
  // store[0] is the object behind `out`. Released last, it comes back first, and the warmed ones
  // follow in the order they were made.
  EXPECT_EQ(order, (std::vector<int*>{out, store[1].get(), store[2].get(), store[3].get()}));
  EXPECT_EQ(log.created, 1) << "a warm pool makes nothing while it lasts";
  pool.Prewarm(2, warm);
  EXPECT_EQ(warmed, 3) << "warming to fewer than exist makes nothing";
}

TEST(Engine_Pool, PrewarmKeepsToTheMaximumAndStopsWhenNothingIsMade) {
  PoolLog log;
  std::vector<std::unique_ptr<int>> store;
  auto pool = MakePool(log, store, 3);
  // The target of 8 is cut to the maximum of 3, and the maker is not called for the rest, as the
  // size of the store shows.
  pool.Prewarm(8, [&] {
    store.push_back(std::make_unique<int>(0));
    return store.back().get();
  });
  EXPECT_EQ(pool.CountInactive(), 3);
  EXPECT_EQ(store.size(), 3u);

  auto failing = MakePool(log, store, 10);
  int tries = 0;
  failing.Prewarm(5, [&]() -> int* {
    // The third call yields null, so two objects are kept and the remaining two of the five are
    // not tried.
    if (++tries == 3) return nullptr;
    store.push_back(std::make_unique<int>(0));
    return store.back().get();
  });
  EXPECT_EQ(failing.CountAll(), 2) << "a null object is not kept, and warming stops there";
  EXPECT_EQ(tries, 3);
}

}  // namespace
}  // namespace engine
