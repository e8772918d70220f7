// Loading and saving the four configuration values, always together.
#include "game/flow/player_configuration.h"

#include <string>

#include "engine/core/log.h"
#include "game/config/properties.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"

void PlayerConfiguration::Load() {
  const int32_t startingCoin = Game::properties ? Game::properties->startingCoin : 0;
  coins = DataManager::LoadInt("coins", startingCoin);
  levelIndex = DataManager::LoadInt("levelIndex", 0);
  enableSound = DataManager::LoadInt("enableSound", 1);
  enableHaptics = DataManager::LoadInt("enableHaptics", 1);
  // A damaged store may hold values the game never writes: a balance below 0, a switch that is
  // neither on nor off. Each is reported and read as its default. (A levelIndex outside the
  // catalogue is handled where the catalogue is known, in Game::Start.)
  auto repair = [](const char* key, int32_t& value, bool ok, int32_t fallback) {
    if (ok) return;
    engine::log::Warning(std::string("save: \"") + key + "\" holds " + std::to_string(value) + ", which the game never writes; using " +
                         std::to_string(fallback));
    value = fallback;
  };
  repair("coins", coins, coins >= 0, 0);
  repair("enableSound", enableSound, enableSound == 0 || enableSound == 1, 1);
  repair("enableHaptics", enableHaptics, enableHaptics == 0 || enableHaptics == 1, 1);
}

void PlayerConfiguration::Save() const {
  DataManager::SaveInt("coins", coins);
  DataManager::SaveInt("levelIndex", levelIndex);
  DataManager::SaveInt("enableSound", enableSound);
  DataManager::SaveInt("enableHaptics", enableHaptics);
}
