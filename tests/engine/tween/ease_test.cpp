// Easing curves: known points of the classic formulas, exact ends, and data names.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Pins the easing curves to hand-computed points, then checks what all of them share. EvaluateEase
// is compared within a tolerance in mid-curve but exactly at and beyond both ends, and EaseName
// must convert back through EaseFromName.
struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownPoints) {
  // In-out curves are sampled on both halves: in-out quad gives 2 * 0.25 * 0.25 = 0.125, mirrored
  // to 0.875 at 0.75. InBounce at 0.5 is 1 - 0.765625. The back and elastic values lie outside 0
  // to 1, so results must not be clamped.
  const EasePoint cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      // Penner's out-bounce: the parabola pieces meet 1 at 1/2.75 and touch down after.
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 1 / 2.75f, 1.0f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const EasePoint& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasARoundTripName) {
  // InOutBounce has to stay the last enumerator for this loop to reach every curve.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EvaluateEase(e, 0), 0.0f) << EaseName(e);
    EXPECT_EQ(EvaluateEase(e, 1), 1.0f) << EaseName(e);
    EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f) << EaseName(e);
    EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f) << EaseName(e);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  EXPECT_FALSE(EaseFromName("outquad").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
