// A smooth curve through world-space control points (centripetal Catmull-Rom; two points give a
// straight segment), measured by arc length: every query takes a distance along the curve in
// world units. Setting new points reuses the storage, so a line redrawn each frame does not
// allocate once warm. Relies on glm only.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Spline {
 public:
  Spline() = default;
  explicit Spline(const std::vector<glm::vec3>& points) { SetPoints(points); }

  // Replaces the control points. Consecutive points closer than 1e-5 count as one; with fewer
  // than two distinct points the curve is that single point (or the origin when empty).
  void SetPoints(const std::vector<glm::vec3>& points);
  // The control points as given to SetPoints.
  [[nodiscard]] const std::vector<glm::vec3>& Points() const { return points_; }

  // Length of the curve in world units (0 for a single point).
  [[nodiscard]] float Length() const { return length_; }
  // Point at `distance` world units from the first control point, clamped to [0, Length()].
  [[nodiscard]] glm::vec3 Evaluate(float distance) const;
  // Unit direction of travel at `distance` (clamped); the zero vector when Length() is 0.
  [[nodiscard]] glm::vec3 Tangent(float distance) const;
  // `count` points evenly spaced by arc length from start to end inclusive (one point: the
  // start; zero or fewer: none).
  [[nodiscard]] std::vector<glm::vec3> Sample(int count) const;

 private:
  // One span between two control points: p(u) = c0 + c1 u + c2 u^2 + c3 u^3 for u in [0, 1].
  struct Span {
    glm::vec3 c0, c1, c2, c3;
  };
  // Arc length at a curve parameter (span index + u), sampled densely along the curve.
  struct ArcSample {
    float distance;
    float parameter;
  };

  // Curve parameter at a distance along the curve.
  [[nodiscard]] float ParameterAt(float distance) const;

  std::vector<glm::vec3> points_;
  std::vector<glm::vec3> distinct_;
  std::vector<Span> spans_;
  std::vector<ArcSample> arc_;
  float length_ = 0.0f;
};

}  // namespace engine
