// A save of a player who has played days 1 and 2: on the first board of day 3 (levelIndex 2, five
// boards advanced), past the lessons and the welcome card. Tests of screens over a board in play
// start from it.
#pragma once

#include "engine/save/key_value_store.h"
#include "game/flow/data_manager.h"

inline void SaveOnDayThree(engine::KeyValueStore& store) {
  store.SetInt("levelIndex", 2);
  store.SetInt("uiLevelText", 5);
  store.SetInt(DataManager::kFurthestBoardKey, 5);
}
