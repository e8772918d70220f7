// A board played in the player's stead and only watched (a best run played back, the bot proving a
// board): its win or loss ends it without a result panel, and the records, the news of new dishes
// and the analytics keep nothing of it. The feature that plays it is a BoardWatch and says when it
// watches; the game asks BoardWatched(), so that no feature's state sits in Game.
#pragma once

#include <vector>

class BoardWatch {
 public:
  BoardWatch();
  BoardWatch(const BoardWatch&);
  BoardWatch& operator=(const BoardWatch&) = default;
  ~BoardWatch();

  // True while this watcher plays the board in the player's stead.
  [[nodiscard]] bool watchingBoard() const { return watching_; }

  // The watchers alive, taken out of the count (none meanwhile) and put back: a run played aside
  // from the live game is not watched by the live game's features.
  [[nodiscard]] static std::vector<const BoardWatch*> TakeAll();
  static void PutBackAll(std::vector<const BoardWatch*> watchers);

 protected:
  void SetWatchingBoard(bool on) { watching_ = on; }

 private:
  bool watching_ = false;
};

// True while any watcher plays the board (see above).
[[nodiscard]] bool BoardWatched();
