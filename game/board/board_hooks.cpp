// The board's calls into the HUD and the tutorial (see board_hooks.h).
#include "game/board/board_hooks.h"

#include "game/board/level.h"

// BOARD_HAS_HUD and BOARD_HAS_TUTORIAL are set by the build when those libraries are present.
#ifdef BOARD_HAS_HUD
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_cook_book.h"
#endif

#ifdef BOARD_HAS_TUTORIAL
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#endif

namespace board_hooks {

void FillCookBook(Level& /*level*/) {
#ifdef BOARD_HAS_HUD
  if (PanelGame* hud = MenuManager::PanelGame())
    if (UI_CookBook* book = hud->cookBook.get()) book->Set();
#endif
}

void OpenCookBook() {
#ifdef BOARD_HAS_HUD
  if (PanelGame* hud = MenuManager::PanelGame()) hud->OpenCookBook();
#endif
}

void PerformTutorialStep() {
#ifdef BOARD_HAS_TUTORIAL
  if (TutorialHandler* handler = TutorialHandler::current.get())
    if (TutorialStep* step = handler->activeStep.get()) step->PerformStep();
#endif
}

}  // namespace board_hooks
