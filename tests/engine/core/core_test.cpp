// Core pieces: random ranges, callback equality, events, log capture, the clock, the block pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/block_pool.h"
#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace {

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirEnds) {
  engine::Random a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(a.Next(), b.Next());
    int v = a.Range(0, 3);
    b.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);  // the upper end is excluded
    sawLow |= v == 0;
    sawHigh |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = a.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
}

struct Target {
  int hits = 0;
  void Hit() { ++hits; }
  void Other() { hits += 100; }
};

TEST(Callback, RemovedByBuildingAnEqualOne) {
  Target a, b;
  engine::Event<> ev;
  ev.AddListener(engine::Callback<>::Bind(&a, &Target::Hit));
  ev.AddListener(engine::Callback<>::Bind(&a, &Target::Other));
  ev.AddListener(engine::Callback<>::Bind(&b, &Target::Hit));
  ev.RemoveListener(engine::Callback<>::Bind(&a, &Target::Hit));  // a fresh, equal callback
  ev.Invoke();
  EXPECT_EQ(a.hits, 100);
  EXPECT_EQ(b.hits, 1);
  EXPECT_FALSE(engine::Callback<>::Bind(&a, &Target::Hit) == engine::Callback<>::Bind(&b, &Target::Hit));
}

TEST(Event, RemoveAllListenersKeepsSceneSetOnesAndInvokeWalksACopy) {
  Target scene, runtime;
  engine::Event<> ev;
  ev.AddPersistentListener(engine::Callback<>::Bind(&scene, &Target::Hit));
  ev.AddListener(engine::Callback<>::Bind(&runtime, &Target::Hit));
  // A listener that removes every run-time listener while the event runs: the walk goes on.
  ev.AddListener([&] { ev.RemoveAllListeners(); });
  ev.Invoke();
  EXPECT_EQ(scene.hits, 1);
  EXPECT_EQ(runtime.hits, 1);
  ev.Invoke();
  EXPECT_EQ(scene.hits, 2);
  EXPECT_EQ(runtime.hits, 1);
  EXPECT_EQ(ev.runtimeCount(), 0u);
}

TEST(Log, CaptureReadsLinesByLevel) {
  engine::log::SetEcho(false);
  engine::LogCapture cap;
  engine::log::Info("hello");
  engine::log::Warning("careful now");
  EXPECT_TRUE(cap.Contains("careful", engine::LogLevel::Warning));
  EXPECT_FALSE(cap.Contains("hello", engine::LogLevel::Warning));
  EXPECT_EQ(cap.lines().size(), 2u);
  engine::log::SetEcho(true);
}

TEST(Clock, ScaleAffectsGameTimeOnly) {
  engine::Clock c;
  c.BeginFrame(0.5f);
  c.SetTimeScale(0);
  c.BeginFrame(0.5f);
  c.SetTimeScale(2);
  c.BeginFrame(0.25f);
  EXPECT_FLOAT_EQ(c.time(), 1.0f);
  EXPECT_FLOAT_EQ(c.realtime(), 1.25f);
  EXPECT_FLOAT_EQ(c.deltaTime(), 0.5f);
  EXPECT_EQ(c.frameCount(), 3);
  c.SetTimeScale(-1);
  EXPECT_EQ(c.timeScale(), 0.0f);
}

}  // namespace

// The block pool hands a freed block out again for the same size class, keeps classes apart,
// and serves blocks beyond its largest class from the heap (sanitizer builds pass all through).
TEST(BlockPool, FreedBlocksAreReusedPerSizeClass) {
  namespace pool = engine::block_pool;
  void* a = pool::Allocate(40);
  std::memset(a, 0xab, 40);
  pool::Free(a, 40);
  void* b = pool::Allocate(33);  // the same 48-byte class
  void* other = pool::Allocate(200);
  void* big = pool::Allocate(pool::kMaxPooled + 1);
  std::memset(big, 0, pool::kMaxPooled + 1);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(a, b);
  EXPECT_GE(pool::reservedBytes(), 48u);
#endif
  EXPECT_NE(other, b);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(other) % alignof(std::max_align_t), 0u);
  pool::Free(b, 33);
  pool::Free(other, 200);
  pool::Free(big, pool::kMaxPooled + 1);
}
