// Points for a path collider along a spline: a polyline that follows the curve closely enough
// for a chain of capsules to stand in for it. Relies on Spline.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/spline/spline.h"

namespace engine {

// Points along the spline from start to end, evenly spaced by arc length and at most
// `maxSpacing` (> 0) world units apart; a straight two-point spline gives its two ends, a
// spline without length its single point.
[[nodiscard]] std::vector<glm::vec3> PathPointsAlong(const Spline& spline, float maxSpacing);

}  // namespace engine
