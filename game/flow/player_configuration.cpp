// Loading and saving the four configuration values, always together.
#include "game/flow/player_configuration.h"

#include "game/config/properties.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"

void PlayerConfiguration::Load() {
  const int32_t startingCoin = Game::properties ? Game::properties->startingCoin : 0;
  coins = DataManager::LoadInt("coins", startingCoin);
  levelIndex = DataManager::LoadInt("levelIndex", 0);
  enableSound = DataManager::LoadInt("enableSound", 1);
  enableHaptics = DataManager::LoadInt("enableHaptics", 1);
}

void PlayerConfiguration::Save() const {
  DataManager::SaveInt("coins", coins);
  DataManager::SaveInt("levelIndex", levelIndex);
  DataManager::SaveInt("enableSound", enableSound);
  DataManager::SaveInt("enableHaptics", enableHaptics);
}
