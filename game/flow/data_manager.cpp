// The game's saved keys over the plugged-in key-value store.
#include "game/flow/data_manager.h"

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

int32_t DataManager::GetUILevelText() { return LoadInt("uiLevelText", 0); }
