// The board's calls into the HUD and the tutorial (see board_hooks.h).
#include "game/board/board_hooks.h"

#include "game/board/level.h"

#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_cook_book.h"

#include "game/tutorial/tutorial_handler.h"

namespace board_hooks {

void FillCookBook(Level& /*level*/) {
  // Either part may be missing: no HUD at all, or a HUD without a cookbook. Both cases do nothing.
  if (PanelGame* hud = MenuManager::PanelGame())
    if (UI_CookBook* book = hud->cookBook.get()) book->Set();
}

void SayRefused(const std::string& why) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->ShowNotification(why);
}

void OpenCookBook() {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->OpenCookBook();
}

bool TutorialHoldsTheBoard(const Level& level) {
  const TutorialHandler* handler = TutorialHandler::current.get();
  // The boards are compared by address, so a tutorial that runs for another board does not hold
  // this one. Without a current handler the answer is false.
  return handler && handler->board() == &level && handler->HoldsTheBoard();
}

void PerformTutorialStep() {
  if (TutorialHandler* handler = TutorialHandler::current.get()) handler->OnBoardPairDone();
}

}  // namespace board_hooks
