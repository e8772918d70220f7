// The player's saved configuration mirrored in memory: coins, level reached and the sound and
// haptics switches. The four values are always written together (see Save). Relies on
// DataManager's store and on Game::properties for the starting coins.
#pragma once

#include <cstdint>

struct PlayerConfiguration {
  int32_t coins = 0;
  int32_t levelIndex = 0;     // catalogue index of the level (day) being played
  int32_t enableSound = 1;    // 1 on, 0 off
  int32_t enableHaptics = 1;  // 1 on, 0 off

  // Reads the four keys; absent coins default to Game::properties->startingCoin (0 without it).
  void Load();
  // Writes "coins", "levelIndex", "enableSound", "enableHaptics", in that order.
  void Save() const;
};
