// The frame loop's budget: stepping tweens, ending them and recycling their slots allocates
// nothing. Counts every global operator new while a flag is up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/tween/tween_manager.h"

namespace {
// Replaces the global allocation operators of the whole test program so that a test can count
// allocations inside a chosen window. The throwing forms of new go through CountedAlloc, which
// counts only while the flag is up. The test creates its tweens first, raises the flag around the
// Update calls alone, and lowers it before checking.
bool counting = false;
long allocations = 0;

void* CountedAlloc(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would look like a failure here, so at least one byte is
  // requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
// The nothrow forms report failure by returning null and leave the counter alone.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
// Memory from the forms above comes from malloc, so each delete form must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine {
namespace {

TEST(TweenAlloc, UpdateAllocatesNothingWhileTweensRunAndEnd) {
  TweenManager tweens;
  float values[64] = {};
  int done = 0;
  for (int round = 0; round < 2; ++round) {  // the second round reuses the first round's slots
    // The longest tween is three loops of 0.19 s, or 0.57 s, so the 100 frames of 0.01 s see all
    // of them end.
    for (int i = 0; i < 64; ++i) {
      float* v = &values[i];
      tweens.To<float>(v, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f + 0.01f * (i % 10))
          .SetLoops(1 + i % 3, i % 2 ? LoopType::Yoyo : LoopType::Restart)
          .OnUpdate([] {})
          .OnComplete([&done] { ++done; });
    }
    tweens.DelayedCall(0.2f, [&done] { ++done; }, true);

    counting = true;
    allocations = 0;
    for (int frame = 0; frame < 100; ++frame) tweens.Update(0.01f, 0.01f);
    // Lowered before the checks, whose own allocations must not count.
    counting = false;

    EXPECT_EQ(allocations, 0) << "round " << round;
    EXPECT_EQ(tweens.activeCount(), 0u);
  }
  // Each round adds 64 completions, one per tween however often it loops, and one delayed call.
  EXPECT_EQ(done, 2 * 65);
}

}  // namespace
}  // namespace engine
