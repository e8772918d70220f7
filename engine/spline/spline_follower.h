// Moves a point along a spline at a steady speed: the state a walker on a path keeps from frame
// to frame. Plain data, no scene: the owner reads Position() and Tangent() after Advance.
// The follower keeps its own copy of the path, so it never points into an object that is gone.
#pragma once

#include "engine/spline/spline.h"

namespace engine {

class SplineFollower {
 public:
  float speed = 1.0f;  // world units per second along the path; negative runs back toward the start

  // Follows a copy of `path`, starting again from its beginning.
  void SetPath(const Spline& path);
  // Forgets the path and goes back to distance 0.
  void Clear();
  [[nodiscard]] bool HasPath() const { return hasPath_; }
  [[nodiscard]] const Spline& path() const { return path_; }

  // Moves by speed * dt, stopping at either end. dt in seconds; dt <= 0 or no path does nothing.
  // Returns true on the call that arrives at the end.
  bool Advance(float dt);
  // True when a path is set and the follower stands at its end (at once on a zero-length path).
  [[nodiscard]] bool AtEnd() const;
  // Back to the start of the path.
  void Restart() { distance_ = 0.0f; }

  // Distance travelled along the path, world units, in [0, path length].
  [[nodiscard]] float distance() const { return distance_; }
  // Puts the follower `distance` units along the path (clamped).
  void SetDistance(float distance);
  // Fraction of the path travelled, 0..1 (1 on a zero-length path).
  [[nodiscard]] float Progress() const;
  // Where the follower stands, and its unit direction of travel along the path (zero when the
  // path has no length or there is no path).
  [[nodiscard]] glm::vec3 Position() const { return path_.Evaluate(distance_); }
  [[nodiscard]] glm::vec3 Tangent() const { return path_.Tangent(distance_); }

 private:
  Spline path_;
  bool hasPath_ = false;
  float distance_ = 0.0f;
};

}  // namespace engine
