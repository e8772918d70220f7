// The board's calls into the HUD's cookbook and the tutorial, gathered in one place so that a
// board also runs where neither exists (tests, the simulator): each then does nothing.
#pragma once

#include <string>

class Level;

namespace board_hooks {

// Rebuilds the HUD's cookbook page from the board's dishes.
void FillCookBook(Level& level);
// Opens the cookbook page (which pauses the game until it is closed).
void OpenCookBook();
// Tells the running tutorial that one of its expected lines was drawn or cut.
void PerformTutorialStep();
// Tells the player in a short toast why the board refused what they drew or cut.
void SayRefused(const std::string& why);
// True while the board's tutorial runs: no customer takes a seat meanwhile.
[[nodiscard]] bool TutorialHoldsTheBoard(const Level& level);

}  // namespace board_hooks
