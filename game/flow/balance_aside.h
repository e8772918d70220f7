// The player's balance put aside while the game plays a board that pays them nothing (a best run
// watched, the bot's proof, a made board tried): it is kept in the save under a key of that use's
// own, and given back when the board is left, or at the next start when the game closed first.
// While any use holds a balance aside, the board in play pays the player nothing (PaysNothing):
// its reward is not offered and its coins count in no statistics.
// Relies on Game (coins) and the save store.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

class Game;

class BalanceAside {
 public:
  explicit BalanceAside(std::string key) : key_(std::move(key)) {}

  // Keeps game's balance (the caller has collected the coins lying on the player's board first):
  // the coins still flying to the counter land first, so that none of the player's is lost.
  void Keep(Game& game) const;
  // Gives the kept balance back to game, also as the board's start balance when asBoardStart,
  // and forgets it (even without a game); the coins of the board that paid nothing still flying
  // to the counter are dropped. False when nothing was kept.
  bool GiveBack(Game* game, bool asBoardStart = false) const;

  // A balance is kept under this use's key.
  [[nodiscard]] bool Kept() const;

  // Some balance is put aside in this run: the board in play pays nothing.
  [[nodiscard]] static bool PaysNothing();

  // The keys held in this run, taken away (none held) and put back: a run played aside from the
  // live game starts with none of its balances aside.
  [[nodiscard]] static std::set<std::string> TakeHeld();
  static void PutBackHeld(std::set<std::string> held);

 private:
  std::string key_;
};
