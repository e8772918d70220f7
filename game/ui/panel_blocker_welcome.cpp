// The blocking welcome card.
#include "game/ui/panel_blocker_welcome.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"

// Decides on enabling whether the welcome card applies, and hides its object if not. While entered
// is set, Update turns play back into pause each frame, so code that resumes the game under the
// card is overruled; OnExit must therefore clear the flag as well as restore play.
void PanelBlockerWelcome::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, title);
  BRIGADE_FIELD(v, icon);
  BRIGADE_FIELD(v, description);
  BRIGADE_FIELD(v, blockerTitleText);
  BRIGADE_FIELD(v, blockerIcon);
  BRIGADE_FIELD(v, blockerDescriptionText);
  BRIGADE_FIELD(v, closeButton);
  BRIGADE_FIELD(v, entered);
}

void PanelBlockerWelcome::Set() {
  if (blockerTitleText) blockerTitleText->text = title;
  if (blockerIcon) blockerIcon->sprite = icon;
  if (blockerDescriptionText) blockerDescriptionText->text = description;
}

void PanelBlockerWelcome::OnEnable() {
  // Read from the save itself: the card is shown as the scene is built, before the game loads
  // the save into its configuration.
  Game* game = Game::Instance.get();
  // A save without "levelIndex" counts as level 0. Without a Game the card hides too, as there is
  // nothing to pause.
  if (game && DataManager::GetUILevelText() == DataManager::LoadInt("levelIndex", 0)) {
    entered = true;
    StartRoutine(ToggleButton());
    return;
  }
  engine::log::Info("is looping..");
  gameObject().SetActive(false);
}

void PanelBlockerWelcome::Update() {
  if (entered && Game::state == GameState::play) Game::state = GameState::pause;
}

void PanelBlockerWelcome::OnEnter() {
  entered = true;
  StartRoutine(ToggleButton());
}

void PanelBlockerWelcome::OnStay() {
  if (Game::state == GameState::play) Game::state = GameState::pause;
}

void PanelBlockerWelcome::OnExit() {
  if (Game::state != GameState::play) {
    Game::state = GameState::play;
    entered = false;
  }
}

void PanelBlockerWelcome::Close() {
  // A hidden card must not reach OnExit, which would resume a game paused for another reason.
  if (!gameObject().activeInHierarchy()) return;
  OnExit();
  // OnExit leaves the flag alone when the state is already play, so it is cleared here as well.
  entered = false;
  gameObject().SetActive(false);
}

engine::Routine PanelBlockerWelcome::ToggleButton() {
  if (closeButton) closeButton->interactable = false;
  co_await engine::WaitSeconds(kCloseLockSeconds);
  // Tested again because the button may have been destroyed during the wait.
  if (closeButton) closeButton->interactable = true;
}
