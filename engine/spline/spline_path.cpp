// Path points: straight splines need only their ends; curves are cut into equal pieces.
#include "engine/spline/spline_path.h"

#include <cassert>
#include <cmath>

namespace engine {

std::vector<glm::vec3> PathPointsAlong(const Spline& spline, float maxSpacing) {
  assert(maxSpacing > 0.0f && "path spacing must be positive");
  const float length = spline.Length();
  if (length <= 0.0f) return {spline.Evaluate(0.0f)};
  // Two distinct control points make a straight segment: its ends describe it exactly.
  int pieces = 1;
  if (spline.Points().size() > 2) pieces = static_cast<int>(std::ceil(length / maxSpacing));
  if (pieces < 1) pieces = 1;
  return spline.Sample(pieces + 1);
}

}  // namespace engine
