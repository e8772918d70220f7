// What lies around the tutorial on screen: whether something covers the board (a result panel,
// the cookbook, the settings, the map, or the board has ended), and the part of the screen that the
// tutorial's bubble may use (the safe area less the HUD's top and bottom bars, so that it never
// hides the hearts, the counters or the buttons), and where the board's stations are, which the
// bubble should not hide either. Relies on MenuManager, the HUD's widgets and Level.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/rect.h"

namespace engine {
class Scene;
}

namespace tutorial_room {

// True while the tutorial must stand aside: an overlay is shown (the welcome card, a result
// panel, the cookbook, the settings, the map: press_owner.h), or the board has been won or lost
// (its panel may still be on its way).
[[nodiscard]] bool BoardCovered(engine::Scene& scene);

// The screen rectangle in pixels (origin bottom-left) that a bubble may fill: the safe area,
// below the lowest widget of the HUD's upper half and above the highest of its lower half (and
// of the tutorial's line-following hint while it shows).
// The whole safe area when there is no HUD.
[[nodiscard]] engine::Rect FreeScreenRect();

// The name of the lesson step whose bubble is on screen now ("" when none: no lesson, a step
// left, or the lesson hidden under an overlay). For checks from outside the game (the page).
[[nodiscard]] std::string ShownLessonStep();

// Screen points (pixels) of the current board's stations, which a bubble should leave in view.
[[nodiscard]] std::vector<glm::vec2> StationScreenPoints(engine::Scene& scene);

}  // namespace tutorial_room
