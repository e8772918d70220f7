// The game's saved keys over the plugged-in key-value store.
#include "game/flow/data_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/flow/game_services.h"

// Passes typed reads and writes to the store that GameServices holds. The store is looked up on
// each call, so one plugged in through SetStore serves the very next read or write.
engine::KeyValueStore& DataManager::store() { return GameServices::Get().store(); }

void DataManager::SetStore(engine::KeyValueStore* store) { GameServices::Get().SetStore(store); }

int32_t DataManager::LoadInt(const std::string& PrefsId, int32_t defaultValue) {
  return store().GetInt(PrefsId, defaultValue);
}

void DataManager::SaveInt(const std::string& PrefsId, int32_t value) { store().SetInt(PrefsId, value); }

bool DataManager::IsFirstOpen() {
  // The read has to come first: an absent key gives the default -1, while writing the 1 beforehand
  // would hide the first opening.
  const int32_t seen = LoadInt("first_open", -1);
  SaveInt("first_open", 1);
  return seen == -1;
}

void DataManager::SetTutorialIndexComplate(int32_t index) {
  SaveInt("tutorialComplate_" + std::to_string(index), 1);
}

bool DataManager::GetTutorialIndexComplate(int32_t index) {
  return LoadInt("tutorialComplate_" + std::to_string(index), 0) == 1;
}

void DataManager::SetUILevelText(int32_t index) { SaveInt("uiLevelText", index); }

int32_t DataManager::GetUILevelText() {
  // The day shown counts up from 0 by one a day: a value outside 0..kMaxUILevelText was never
  // written by the game, and is read as the nearest one in range (so "Day" + value + 1 cannot wrap).
  const int32_t saved = LoadInt("uiLevelText", 0);
  const int32_t sound = std::clamp(saved, 0, kMaxUILevelText);
  if (sound != saved)
    engine::log::Warning("save: \"uiLevelText\" holds " + std::to_string(saved) + ", read as " + std::to_string(sound));
  return sound;
}
