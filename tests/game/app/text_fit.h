// The texts of a scene's screen canvases that do not fit the box they are laid out in, at the
// size the renderer draws them (grown for Larger text where it fits, shrunk where a line may
// shrink), or whose box lies partly off the screen. Kept apart from the widget headers: the
// renderer's and the widgets' both name a FillMethod.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace text_fit {

// One line per text out of its box ("\"Open\" needs 120x40 px in a box of 100x40").
std::vector<std::string> TextsOutOfTheirBoxes(const engine::Scene& scene);

}  // namespace text_fit
