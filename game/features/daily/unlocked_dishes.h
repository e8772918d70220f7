// The dishes a player has met: every dish the boards of the level list order, from the first
// level up to the one the save has reached. The daily kitchen draws its dishes from these.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_errors.h"

struct LevelsScriptableStrings;

// Food indexes ordered on the boards of levels 0..levelIndex (clamped to the list), ascending
// and each once. A board template that cannot be read is reported in errors and skipped.
std::vector<int> UnlockedDishes(const LevelsScriptableStrings& levels, int levelIndex, engine::DataErrors& errors);
