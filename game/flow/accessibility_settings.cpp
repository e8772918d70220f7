// Loading, saving and applying the reading and motion settings.
#include "game/flow/accessibility_settings.h"

#include "engine/ui/screen.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"

// Keeps two switches as strict 0 or 1 values: a stored 7 or -1 loads as 0. Loading and saving
// leave the screen alone, so ApplyTextScale has to follow a change of largeText before it shows.
void AccessibilitySettings::Load() {
  reduceMotion = DataManager::LoadInt("reduceMotion", 0) == 1 ? 1 : 0;
  largeText = DataManager::LoadInt("largeText", 0) == 1 ? 1 : 0;
}

void AccessibilitySettings::Save() const {
  DataManager::SaveInt("reduceMotion", reduceMotion);
  DataManager::SaveInt("largeText", largeText);
}

void AccessibilitySettings::ApplyTextScale() const {
  engine::screen().SetTextScale(largeText == 1 ? kLargeTextScale : 1.0f);
}

bool ReducedMotion() {
  const Game* game = Game::Instance.get();
  return game && game->accessibility.reduceMotion == 1;
}
