// SplineFollower: distance bookkeeping with an end tolerance, so that steps that add up to the
// length in exact arithmetic also arrive in float arithmetic.
#include "engine/spline/spline_follower.h"

#include <algorithm>

namespace engine {
namespace {

// Fraction of the path length (at least 1e-5 units) within which the end counts as reached.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

void SplineFollower::SetPath(const Spline& path) {
  path_ = path;
  hasPath_ = true;
  distance_ = 0.0f;
}

void SplineFollower::Clear() {
  path_.SetPoints({});
  hasPath_ = false;
  distance_ = 0.0f;
}

bool SplineFollower::Advance(float dt) {
  if (!hasPath_ || dt <= 0.0f) return false;
  const bool wasAtEnd = AtEnd();
  SetDistance(distance_ + speed * dt);
  return !wasAtEnd && AtEnd();
}

bool SplineFollower::AtEnd() const { return hasPath_ && distance_ >= path_.Length(); }

void SplineFollower::SetDistance(float distance) {
  const float length = path_.Length();
  distance_ = std::clamp(distance, 0.0f, length);
  if (length - distance_ <= kEndTolerance * std::max(1.0f, length)) distance_ = length;
}

float SplineFollower::Progress() const {
  const float length = path_.Length();
  return length > 0.0f ? distance_ / length : 1.0f;
}

}  // namespace engine
