// Safe-area anchors.
#include "engine/ui/safe_area.h"

namespace engine {

// Divides the safe area's corners by the screen size per axis: 108 of 1080 pixels gives 0.1.
AnchorRange AnchorsForSafeArea(const Rect& safeArea, glm::vec2 screenSize) {
  if (screenSize.x <= 0 || screenSize.y <= 0) return {};
  return {safeArea.min() / screenSize, safeArea.max() / screenSize};
}

}  // namespace engine
