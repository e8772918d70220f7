// SplineFollower: arrival after length / speed seconds in fixed steps, standing still with no
// time or no path, restart and clear.
#include "engine/spline/spline_follower.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Steps a SplineFollower along short straight splines, so each expected position can be worked out
// by hand. A test gives it a speed and a path, in either order, calls Advance with a time step,
// and reads the result back through distance, Progress, Position and AtEnd. Advance returns true
// only on the step that arrives, which is why arrivals are counted here.
TEST(SplineFollower, ReachesTheEndAfterLengthOverSpeedSeconds) {
  struct Case {
    float length;
    float speed;
    float dt;
  };
  const Case cases[] = {{10, 2, 0.1f}, {7.3f, 3.1f, 1.0f / 60}, {4, 1, 0.02f}, {1, 50, 0.02f}, {12, 5, 1.0f / 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " at " << c.speed << " step " << c.dt);
    SplineFollower follower;
    follower.speed = c.speed;
    follower.SetPath(Spline({{0, 0, 0}, {c.length, 0, 0}}));
    // The small subtraction stops float noise from adding a step: 10 / 2 / 0.1 should be 50, but a
    // quotient a hair above it would round up to 51.
    const int expectedSteps = static_cast<int>(std::ceil(c.length / c.speed / c.dt - 1e-3f));
    int steps = 0;
    int arrivals = 0;
    // The step cap turns a follower that never arrives into a failed check instead of a hang.
    while (!follower.AtEnd() && steps < 100000) {
      arrivals += follower.Advance(c.dt) ? 1 : 0;
      ++steps;
    }
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(follower.Progress(), 1.0f);
    EXPECT_FLOAT_EQ(follower.Position().x, c.length);
    // Further steps stay at the end and do not arrive again.
    EXPECT_FALSE(follower.Advance(c.dt));
    EXPECT_FLOAT_EQ(follower.distance(), c.length);
  }
}

TEST(SplineFollower, StandsStillWithoutTimeOrPath) {
  SplineFollower follower;
  follower.speed = 4;
  EXPECT_FALSE(follower.Advance(1));
  EXPECT_FALSE(follower.AtEnd());

  follower.SetPath(Spline({{0, 0, 0}, {0, 0, 8}}));
  // 4 * 0.5 puts it at 2 of 8 units, mid-path, where a wrongly handled zero or negative step would
  // show as movement.
  follower.Advance(0.5f);
  EXPECT_FLOAT_EQ(follower.distance(), 2);
  for (int i = 0; i < 10; ++i) follower.Advance(0);
  follower.Advance(-1);
  EXPECT_FLOAT_EQ(follower.distance(), 2);
  EXPECT_EQ(follower.Position(), glm::vec3(0, 0, 2));
  EXPECT_EQ(follower.Tangent(), glm::vec3(0, 0, 1));
}

TEST(SplineFollower, RestartAndClear) {
  SplineFollower follower;
  follower.speed = 10;
  follower.SetPath(Spline({{0, 0, 0}, {5, 0, 0}}));
  follower.Advance(1);
  ASSERT_TRUE(follower.AtEnd());
  follower.Restart();
  EXPECT_FALSE(follower.AtEnd());
  EXPECT_EQ(follower.Position(), glm::vec3(0));
  EXPECT_TRUE(follower.Advance(1));

  follower.Clear();
  EXPECT_FALSE(follower.HasPath());
  EXPECT_FALSE(follower.AtEnd());
  EXPECT_FLOAT_EQ(follower.distance(), 0);

  // A zero-length path (a line that was never drawn out) is at its end at once.
  follower.SetPath(Spline({{1, 0, 1}, {1, 0, 1}}));
  EXPECT_TRUE(follower.AtEnd());
  EXPECT_EQ(follower.Position(), glm::vec3(1, 0, 1));
}

TEST(SplineFollower, KeepsItsPathWhenTheSourceGoes) {
  SplineFollower follower;
  {
    Spline source({{0, 0, 0}, {0, 0, 6}});
    // The source dies at the closing brace, before the first Advance, so the follower must hold
    // its own copy.
    follower.SetPath(source);
  }
  follower.speed = 3;
  follower.Advance(1);
  EXPECT_EQ(follower.Position(), glm::vec3(0, 0, 3));
}

}  // namespace
}  // namespace engine
