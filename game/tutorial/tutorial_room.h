// What lies around the tutorial on screen: whether something covers the board (a result panel,
// the cookbook, the settings, or the board has ended), and the part of the screen that the
// tutorial's bubble may use (the safe area less the HUD's top and bottom bars, so that it never
// hides the hearts, the counters or the buttons). Relies on MenuManager and the HUD's widgets.
#pragma once

#include "engine/ui/rect.h"

namespace tutorial_room {

// True while the tutorial must stand aside: a result panel, the cookbook or the settings panel
// is open, or the board has been won or lost (its panel may still be on its way).
[[nodiscard]] bool BoardCovered();

// The screen rectangle in pixels (origin bottom-left) that a bubble may fill: the safe area,
// below the lowest widget of the HUD's upper half and above the highest of its lower half.
// The whole safe area when there is no HUD.
[[nodiscard]] engine::Rect FreeScreenRect();

}  // namespace tutorial_room
