// The primary pointer's queue: events reach the next frame, a diverted pointer sets the sources'
// events aside while a playback feeds the frames, and a scratch pointer hands its queue on.
#include "engine/input/pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using K = Pointer::EventKind;

TEST(Pointer, DivertedSourcesGoAsideWhileThePlaybackFeedsTheFrames) {
  Pointer pointer;
  pointer.SetDiverted(true);
  pointer.Press({1, 1});                          // the finger: set aside
  pointer.QueueDiverting({K::Press, {5, 5}});     // the playback: reaches the frame
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.GetDown());
  EXPECT_EQ(pointer.position(), glm::vec2(5, 5));
  pointer.Release({2, 2});
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.GetHeld()) << "the finger's release never reaches the frames";
  const std::vector<Pointer::Event> aside = pointer.TakeDiverted();
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(aside[0].kind, K::Press);
  EXPECT_EQ(aside[1].kind, K::Release);
  EXPECT_EQ(aside[1].position, glm::vec2(2, 2));
  EXPECT_TRUE(pointer.TakeDiverted().empty());
  // Turned off: what was still aside is dropped, and the sources feed the frames again.
  pointer.Press({3, 3});
  pointer.SetDiverted(false);
  EXPECT_TRUE(pointer.TakeDiverted().empty());
  pointer.Release({4, 4});
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.GetUp());
}

TEST(Pointer, AScratchPointersQueueIsHandedOnInOrderAndNotApplied) {
  Pointer scratch, real;
  real.SetDiverted(true);
  scratch.Press({10, 10});
  scratch.Move({20, 10});
  scratch.Release({30, 10});
  const std::vector<Pointer::Event> queued = scratch.TakeQueued();
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[1].kind, K::Move);
  EXPECT_TRUE(scratch.TakeQueued().empty());
  scratch.BeginFrame();
  EXPECT_FALSE(scratch.GetDown()) << "taken events are not applied to the scratch pointer";
  for (const Pointer::Event& e : queued) real.QueueDiverting(e);
  real.BeginFrame();
  EXPECT_TRUE(real.GetDown());
  EXPECT_TRUE(real.GetUp());
  EXPECT_EQ(real.position(), glm::vec2(30, 10));
  EXPECT_EQ(real.lastEvents().size(), 3u);
}

}  // namespace
}  // namespace engine
