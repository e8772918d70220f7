// Fitting a rectangle to the screen's safe area, once.
#include "game/ui/safe_area.h"

#include "engine/scene/game_object.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/screen.h"

// Converts the screen's safe rectangle from pixels into anchor fractions in Awake and writes them
// to the object's own RectTransform; without one, only the fields here are filled.
void SafeArea::Awake() {
  rectTransform = gameObject().GetComponent<engine::RectTransform>();
  const engine::Screen& screen = engine::screen();
  safeArea = screen.safeArea();
  const engine::AnchorRange anchors = engine::AnchorsForSafeArea(safeArea, screen.size());
  minAnchor = anchors.min;
  maxAnchor = anchors.max;
  if (rectTransform) {
    rectTransform->anchorMin = minAnchor;
    rectTransform->anchorMax = maxAnchor;
  }
}
