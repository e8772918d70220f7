// Centripetal Catmull-Rom spans written as cubic Hermite polynomials, plus an arc-length table
// (a fixed number of samples per span) that turns a distance into a curve parameter. The
// centripetal knots keep the curve from looping or overshooting at sharp turns.
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Turns control points into cubic spans and answers queries by distance along them. SetPoints does
// the heavy work once: it drops repeated points, builds one span per remaining pair, then walks
// the spans to fill the distance table and the length. Evaluate and Tangent share one path:
// ParameterAt maps the distance to span index plus u, and the polynomial or its derivative is
// computed there. Sample only calls Evaluate. With fewer than two distinct points the span list
// stays empty, and the queries test for that first.
constexpr float kSamePointDistance = 1e-5f;
constexpr int kSamplesPerSpan = 32;

}  // namespace

void Spline::SetPoints(const std::vector<glm::vec3>& points) {
  points_ = points;
  distinct_.clear();
  for (const glm::vec3& p : points) {
    // Each point is compared with the last one kept, not with its direct neighbour, so a slow
    // drift of tiny steps still adds a point once it has moved far enough. The gap left between
    // kept points keeps the divisions by d0, d1 and d2 away from zero.
    if (distinct_.empty() || glm::distance(distinct_.back(), p) > kSamePointDistance) distinct_.push_back(p);
  }
  spans_.clear();
  arc_.clear();
  length_ = 0.0f;
  const size_t n = distinct_.size();
  if (n < 2) return;

  for (size_t i = 0; i + 1 < n; ++i) {
    const glm::vec3 p1 = distinct_[i];
    const glm::vec3 p2 = distinct_[i + 1];
    // Past the ends, mirror the neighbour so the curve leaves each end heading at the next point.
    const glm::vec3 p0 = i > 0 ? distinct_[i - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = i + 2 < n ? distinct_[i + 2] : 2.0f * p2 - p1;
    const float d0 = std::sqrt(glm::distance(p0, p1));
    const float d1 = std::sqrt(glm::distance(p1, p2));
    const float d2 = std::sqrt(glm::distance(p2, p3));
    // Velocities at p1 and p2 over the uneven knot intervals d0, d1, d2. Multiplying by d1 below
    // rescales them to u, which runs from 0 to 1 across the span.
    glm::vec3 m1 = (p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1;
    glm::vec3 m2 = (p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2;
    m1 *= d1;
    m2 *= d1;
    spans_.push_back(Span{p1, m1, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, 2.0f * p1 - 2.0f * p2 + m1 + m2});
  }

  arc_.push_back(ArcSample{0.0f, 0.0f});
  glm::vec3 previous = spans_[0].c0;
  for (size_t s = 0; s < spans_.size(); ++s) {
    const Span& span = spans_[s];
    for (int k = 1; k <= kSamplesPerSpan; ++k) {
      const float u = static_cast<float>(k) / kSamplesPerSpan;
      const glm::vec3 p = span.c0 + u * (span.c1 + u * (span.c2 + u * span.c3));
      length_ += glm::distance(previous, p);
      previous = p;
      arc_.push_back(ArcSample{length_, static_cast<float>(s) + u});
    }
  }
}

float Spline::ParameterAt(float distance) const {
  if (distance <= 0.0f) return 0.0f;
  if (distance >= length_) return static_cast<float>(spans_.size());
  // Finds the first sample beyond the distance. The two early returns guarantee that one exists
  // and that another lies before it. On a straight span 8 units long, samples are 0.25 apart:
  // distance 2.1 falls between 2.0 and 2.25, alpha is 0.4, and the parameter is 0.2625.
  auto after = std::upper_bound(arc_.begin(), arc_.end(), distance,
                                [](float d, const ArcSample& sample) { return d < sample.distance; });
  const ArcSample& hi = *after;
  const ArcSample& lo = *(after - 1);
  const float gap = hi.distance - lo.distance;
  const float alpha = gap > 0.0f ? (distance - lo.distance) / gap : 0.0f;
  return lo.parameter + alpha * (hi.parameter - lo.parameter);
}

glm::vec3 Spline::Evaluate(float distance) const {
  if (spans_.empty()) return distinct_.empty() ? glm::vec3(0.0f) : distinct_[0];
  const float parameter = ParameterAt(distance);
  // At the end of the curve the parameter equals the span count, one past the last index. With 3
  // spans, 3.0 becomes span 2 with u = 1.
  const size_t s = std::min(static_cast<size_t>(parameter), spans_.size() - 1);
  const float u = parameter - static_cast<float>(s);
  const Span& span = spans_[s];
  return span.c0 + u * (span.c1 + u * (span.c2 + u * span.c3));
}

glm::vec3 Spline::Tangent(float distance) const {
  if (spans_.empty()) return glm::vec3(0.0f);
  const float parameter = ParameterAt(distance);
  const size_t s = std::min(static_cast<size_t>(parameter), spans_.size() - 1);
  const float u = parameter - static_cast<float>(s);
  const Span& span = spans_[s];
  const glm::vec3 velocity = span.c1 + u * (2.0f * span.c2 + 3.0f * u * span.c3);
  const float speed = glm::length(velocity);
  // Where the derivative vanishes there is nothing to normalise, so the chord between the span's
  // two points gives the direction.
  return speed > 0.0f ? velocity / speed : glm::normalize(distinct_[s + 1] - distinct_[s]);
}

std::vector<glm::vec3> Spline::Sample(int count) const {
  std::vector<glm::vec3> out;
  if (count <= 0) return out;
  out.reserve(static_cast<size_t>(count));
  // A single point is handled apart because the step below divides by count - 1. Five points on a
  // length of 8 land at 0, 2, 4, 6 and 8.
  if (count == 1) {
    out.push_back(Evaluate(0.0f));
    return out;
  }
  for (int i = 0; i < count; ++i) {
    out.push_back(Evaluate(length_ * static_cast<float>(i) / static_cast<float>(count - 1)));
  }
  return out;
}

}  // namespace engine
