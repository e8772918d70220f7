// Spline: straight and curved lengths, arc-length spacing, passing through every control point,
// degenerate point lists, and path points for colliders.
#include "engine/spline/spline.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/spline/spline_path.h"

namespace engine {
namespace {

// Checks Spline through distances along the curve rather than a 0 to 1 parameter: Length,
// Evaluate, Tangent and Sample share that arc-length measure. Straight segments have exact
// answers, while the bent curve is checked by bounds, even spacing and closeness to dense samples.
// The last test feeds splines to PathPointsAlong, which thins a curve to points no further apart
// than the spacing.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Measures to the sample points, not the segments between them, so the result is only as fine as
// the sampling. An empty list gives the 1e30 start value.
float ClosestApproach(const std::vector<glm::vec3>& samples, const glm::vec3& p) {
  float best = 1e30f;
  for (const glm::vec3& s : samples) best = std::min(best, glm::distance(s, p));
  return best;
}

TEST(Spline, TwoPointsMakeAStraightSegment) {
  const Spline spline({{1, 0, 2}, {4, 0, 6}});
  // The points differ by (3, 0, 4), hence length 5 and the unit tangent (0.6, 0, 0.8) below.
  EXPECT_FLOAT_EQ(spline.Length(), 5.0f);
  ExpectNear(spline.Evaluate(0), {1, 0, 2}, 1e-6f);
  ExpectNear(spline.Evaluate(2.5f), {2.5f, 0, 4}, 1e-5f);
  ExpectNear(spline.Evaluate(5), {4, 0, 6}, 1e-6f);
  ExpectNear(spline.Tangent(1), {0.6f, 0, 0.8f}, 1e-6f);
  // Distances outside the curve clamp to its ends.
  ExpectNear(spline.Evaluate(-3), {1, 0, 2}, 1e-6f);
  ExpectNear(spline.Evaluate(99), {4, 0, 6}, 1e-6f);
}

TEST(Spline, CurvePassesThroughPointsAndIsMeasuredByArcLength) {
  const glm::vec3 a(0, 0, 0), b(3, 0, 4), c(8, 0, 1);
  const Spline spline({a, b, c});
  const float chords = glm::distance(a, b) + glm::distance(b, c);
  // The chords add up to about 10.83. A bent curve through the same points must be longer, and the
  // 10% limit catches one that swings wide or loops.
  EXPECT_GT(spline.Length(), chords);
  EXPECT_LT(spline.Length(), chords * 1.1f);

  const std::vector<glm::vec3> samples = spline.Sample(201);
  ASSERT_EQ(samples.size(), 201u);
  ExpectNear(samples.front(), a, 1e-5f);
  ExpectNear(samples.back(), c, 1e-4f);
  EXPECT_LT(ClosestApproach(samples, b), spline.Length() / 200);
  // Even spacing by arc length: neighbours are all (nearly) one step apart.
  const float step = spline.Length() / 200;
  for (size_t i = 1; i < samples.size(); ++i) {
    // The straight distance between neighbours is slightly shorter than the arc between them, so
    // the step needs a tolerance.
    EXPECT_NEAR(glm::distance(samples[i - 1], samples[i]), step, step * 0.02f) << i;
  }
  // The tangent is unit length and agrees with the direction between close samples.
  const glm::vec3 t = spline.Tangent(step * 50);
  EXPECT_NEAR(glm::length(t), 1.0f, 1e-5f);
  // Sample 50 lies at step * 50, so samples 49 and 51 straddle the point where the tangent was
  // taken.
  EXPECT_GT(glm::dot(t, glm::normalize(samples[51] - samples[49])), 0.999f);
}

TEST(Spline, RepeatedAndMissingPointsDegenerateSafely) {
  const glm::vec3 p(2, 0, 3);
  struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    float length;
    glm::vec3 start;
  };
  const Case cases[] = {
      {"empty", {}, 0, {0, 0, 0}},
      {"one point", {p}, 0, p},
      {"same point twice (a line just started)", {p, p}, 0, p},
      {"repeated start", {p, p, p + glm::vec3(0, 0, 2)}, 2, p},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spline spline(c.points);
    EXPECT_NEAR(spline.Length(), c.length, 1e-5f);
    // One unit along the only case with length; the others have nowhere to go and stay at their
    // start.
    ExpectNear(spline.Evaluate(1), c.length > 0 ? c.start + glm::vec3(0, 0, 1) : c.start, 1e-5f);
    // A curve without length has no direction, and the tangent must be exactly zero rather than
    // the NaN that normalizing a zero vector gives.
    if (c.length == 0) {
      EXPECT_EQ(spline.Tangent(0), glm::vec3(0));
    }
    EXPECT_EQ(spline.Points().size(), c.points.size());
  }
}

TEST(Spline, SettingPointsAgainReplacesTheCurve) {
  Spline spline({{0, 0, 0}, {0, 0, 1}});
  spline.SetPoints({{0, 0, 0}, {3, 0, 4}});
  EXPECT_FLOAT_EQ(spline.Length(), 5.0f);
  // If the old length of 1 were still in use, this distance would clamp short of the new end.
  ExpectNear(spline.Evaluate(5), {3, 0, 4}, 1e-6f);
}

TEST(SplinePath, PointsFollowTheCurveWithinSpacing) {
  const Spline straight({{0, 0, 0}, {10, 0, 0}});
  // A straight run needs only its two ends, although it is far longer than the 0.5 spacing.
  EXPECT_EQ(PathPointsAlong(straight, 0.5f).size(), 2u);

  const Spline curve({{0, 0, 0}, {3, 0, 4}, {8, 0, 1}});
  const std::vector<glm::vec3> points = PathPointsAlong(curve, 0.5f);
  ASSERT_GE(points.size(), 3u);
  ExpectNear(points.front(), {0, 0, 0}, 1e-5f);
  ExpectNear(points.back(), {8, 0, 1}, 1e-4f);
  const std::vector<glm::vec3> dense = curve.Sample(400);
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_LE(glm::distance(points[i - 1], points[i]), 0.5f + 1e-4f);
    // The curve is under 12 units long, so 400 samples lie about 0.03 apart and a point on it is
    // within about 0.015 of one.
    EXPECT_LT(ClosestApproach(dense, points[i]), 0.02f);
  }

  const std::vector<glm::vec3> single = PathPointsAlong(Spline({{1, 2, 3}, {1, 2, 3}}), 0.5f);
  ASSERT_EQ(single.size(), 1u);
  ExpectNear(single[0], {1, 2, 3}, 0);
}

}  // namespace
}  // namespace engine
