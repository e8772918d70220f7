// Which dish the board just started brings that is new to the player: the board's
// unlockedFoodIndex, unless the player has already been shown it (saved under
// "cookbook_shown_<dish>") or the board is not the player's own play of the level list (a replay
// from the map, the daily board or a shared one played aside, a watched best run). The cookbook
// marks that dish NEW and opens by itself for it, once.
// Relies on Game (replay, aside board), BoardWatched and DataManager's store.
#pragma once

#include <string>

class Level;

namespace dish_news {

// The saved key of a dish the cookbook has shown as new.
[[nodiscard]] std::string ShownKey(int dish);
// The dish the board brings as new, or -1.
[[nodiscard]] int NewDishOf(const Level& level);
// Notes that the player has been shown the dish as new.
void MarkShown(int dish);

}  // namespace dish_news
