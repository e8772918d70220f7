// The maths of fitting an interface rectangle to the screen's safe area: the anchors that make a
// rectangle stretched over its full-screen parent cover exactly the safe area.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/rect.h"

namespace engine {

struct AnchorRange {
  glm::vec2 min{0.0f};
  glm::vec2 max{1.0f};
};

// Anchors (fractions 0..1 of the screen) of a safe area given in pixels on a screen of
// screenSize pixels. A screen without size gives the full range (0,0)-(1,1).
AnchorRange AnchorsForSafeArea(const Rect& safeArea, glm::vec2 screenSize);

}  // namespace engine
