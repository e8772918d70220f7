// The texts of a scene's screen canvases that do not fit the box they are laid out in, at the
// size the renderer draws them (grown for Larger text where it fits, shrunk where a line may
// shrink), or whose box lies partly off the screen. Kept apart from the widget headers: the
// renderer's and the widgets' both name a FillMethod.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Scene;
}

namespace text_fit {

// One line per text out of its box ("\"Open\" needs 120x40 px in a box of 100x40"), or shrunk
// to fit it out of reading.
std::vector<std::string> TextsOutOfTheirBoxes(const engine::Scene& scene);

// The size in pixels a text takes when drawn at pixelSize in a box of box pixels, grown by grow
// where it fits (as the renderer draws it), wrapped at the box's width when wrap.
glm::vec2 DrawnSize(const std::string& text, float pixelSize, bool bold, bool wrap, bool shrink, glm::vec2 box, float grow);

// The part of its box the round "dot" icon's circle spans across (a switch's knob).
float DotCircle();

}  // namespace text_fit
