// Dishes new to the player (see dish_news.h).
#include "game/flow/board_watch.h"
#include "game/ui/dish_news.h"

#include "game/board/level.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"

namespace dish_news {

std::string ShownKey(int dish) { return "cookbook_shown_" + std::to_string(dish); }

int NewDishOf(const Level& level) {
  const int dish = level.unlockedFoodIndex;
  // A negative index means the board brings no dish.
  if (dish < 0) return -1;
  const Game* game = Game::Instance.get();
  // Without a Game these tests are skipped and the saved mark alone decides.
  if (game && (BoardWatched() || game->replayingBehind() || !game->asideBoard().empty())) return -1;
  // A key never saved reads as 0, so an unseen dish counts as new.
  return DataManager::LoadInt(ShownKey(dish), 0) == 1 ? -1 : dish;
}

void MarkShown(int dish) {
  if (dish >= 0) DataManager::SaveInt(ShownKey(dish), 1);
}

}  // namespace dish_news
