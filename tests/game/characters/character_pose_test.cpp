// The characters' poses: what each activity does to the figure, and that the reduced-motion
// setting takes out every hop, shake and squash while the limbs still show what is going on.
#include <gtest/gtest.h>

#include <cmath>

#include "game/characters/character_pose.h"

namespace {

using characters::Activity;
using characters::Pose;
using characters::PoseFor;

TEST(CharacterPose, EachActivityReadsAsItself) {
  // Sampled over a second, the extremes of each pose.
  struct Range {
    // Lift and arm angles can be negative, so their extremes start at plus or minus 1e9 and the
    // first sample replaces them; sway and leg swing are magnitudes, so zero is already their
    // floor.
    float lowestLift = 1e9f, highestLift = -1e9f, widestSway = 0.0f, highestArm = -1e9f, legSwing = 0.0f;
  };
  const auto sample = [](Activity a, bool calm) {
    Range r;
    // Times run from 0 to 59/60 s, so a peak that falls between two samples is missed.
    for (int i = 0; i < 60; ++i) {
      const Pose p = PoseFor(a, static_cast<float>(i) / 60.0f, calm);
      r.lowestLift = std::min(r.lowestLift, p.lift);
      r.highestLift = std::max(r.highestLift, p.lift);
      r.widestSway = std::max(r.widestSway, std::fabs(p.sway));
      r.highestArm = std::max(r.highestArm, std::max(p.armLeft, p.armRight));
      // Measures the gap between the legs, not their angle: 25 and -25 give 50, while legs moving
      // together give 0.
      r.legSwing = std::max(r.legSwing, std::fabs(p.legLeft - p.legRight));
    }
    return r;
  };
  EXPECT_GT(sample(Activity::Walk, false).legSwing, 40.0f) << "a walk swings the legs apart";
  // Bounding the highest lift from above makes all 60 samples stay lowered, whereas the cheer's
  // hop below needs just one sample over its bound.
  EXPECT_LT(sample(Activity::Sit, false).highestLift, -0.1f) << "a seated guest is lowered onto the seat";
  EXPECT_GT(sample(Activity::Eat, false).highestArm, 110.0f) << "eating lifts a hand to the mouth";
  EXPECT_GT(sample(Activity::Happy, false).highestLift, 0.1f) << "a cheer hops";
  EXPECT_GT(sample(Activity::Happy, false).highestArm, 150.0f) << "a cheer raises both arms";
  EXPECT_GT(sample(Activity::Angry, false).widestSway, 10.0f) << "a stamp shakes";
  EXPECT_GT(sample(Activity::Carry, false).highestArm, 100.0f) << "carrying holds the arms up in front";
}

TEST(CharacterPose, LessMotionTakesOutHopsShakesAndSquashes) {
  for (const Activity a : {Activity::Stand, Activity::Walk, Activity::Carry, Activity::Sit, Activity::Eat,
                           Activity::Happy, Activity::Angry, Activity::Impatient}) {
    SCOPED_TRACE(static_cast<int>(a));
    // Lift is compared with the pose's own start, not with zero, so a calm pose may keep a
    // constant offset as long as it never changes.
    const Pose still = PoseFor(a, 0.0f, true);
    for (int i = 0; i < 60; ++i) {
      const Pose p = PoseFor(a, static_cast<float>(i) / 60.0f, true);
      EXPECT_EQ(p.squash, 0.0f);
      EXPECT_EQ(p.sway, 0.0f);
      EXPECT_EQ(p.lift, still.lift) << "the figure neither hops nor bobs";
    }
  }
  // The limbs still tell what happens: a calm walk still strides.
  EXPECT_NE(PoseFor(Activity::Walk, 0.25f, true).legLeft, PoseFor(Activity::Walk, 0.75f, true).legLeft);
}

TEST(CharacterPose, MixGoesFromOnePoseToTheOther) {
  const Pose a = PoseFor(Activity::Stand, 0.0f, false), b = PoseFor(Activity::Happy, 0.1f, false);
  const Pose half = characters::Mix(a, b, 0.5f);
  // Weight 0.5 is the plain average, so arms at 0 and 160 would meet at 80; weights 1 and 0 must
  // give back b and a.
  EXPECT_FLOAT_EQ(half.armLeft, 0.5f * (a.armLeft + b.armLeft));
  EXPECT_FLOAT_EQ(characters::Mix(a, b, 1.0f).lift, b.lift);
  EXPECT_FLOAT_EQ(characters::Mix(a, b, 0.0f).squash, a.squash);
}

}  // namespace
