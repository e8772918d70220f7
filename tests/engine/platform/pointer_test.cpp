// Pointer phases per frame from raw button and motion events.
#include "engine/platform/pointer_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Events of one frame: 'd' press, 'u' release, 'm' move to the next position.
struct Frame {
  std::string events;
  bool down, held, up;
};

// Each case feeds a fresh tracker frame by frame, with all of a frame's events before its single
// Sample call, because that call closes the frame: down and up tell what happened since the
// previous Sample, while held is the state at the end. So "du" gives down and up without held, and
// "ud" after a held frame gives all three.
TEST(PointerTracker, ReportsPhasesPerFrame) {
  const struct {
    const char* name;
    std::vector<Frame> frames;
  } cases[] = {
      {"press, hold, release",
       {{"d", true, true, false}, {"", false, true, false}, {"u", false, false, true}, {"", false, false, false}}},
      {"click inside one frame", {{"du", true, false, true}, {"", false, false, false}}},
      {"release and press again in one frame", {{"d", true, true, false}, {"ud", true, true, true}}},
      {"repeated presses are one press", {{"dd", true, true, false}, {"d", false, true, false}}},
      {"release without press", {{"u", false, false, false}}},
  };
  for (const auto& c : cases) {
    PointerTracker tracker;
    int frameNumber = 0;
    for (const Frame& frame : c.frames) {
      for (char e : frame.events) tracker.OnButton(e == 'd');
      const PointerSample s = tracker.Sample();
      EXPECT_EQ(s.down, frame.down) << c.name << ", frame " << frameNumber;
      EXPECT_EQ(s.held, frame.held) << c.name << ", frame " << frameNumber;
      EXPECT_EQ(s.up, frame.up) << c.name << ", frame " << frameNumber;
      ++frameNumber;
    }
  }
}

// The position is state, not an event: the second Sample follows no new motion and must still
// return {30, 40}. The press between the two moves must not pin the position at {10, 20} either.
TEST(PointerTracker, KeepsTheLastPositionAcrossFrames) {
  PointerTracker tracker;
  tracker.OnMove({10, 20});
  tracker.OnButton(true);
  tracker.OnMove({30, 40});
  EXPECT_EQ(tracker.Sample().position, glm::vec2(30, 40));
  EXPECT_EQ(tracker.Sample().position, glm::vec2(30, 40));
}

}  // namespace
}  // namespace engine
