// BalanceAside (see balance_aside.h).
#include "game/flow/balance_aside.h"

#include <set>
#include <utility>

#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/menu_calls.h"

namespace {
// The keys kept aside in this run (a key left from a closed game is given back at start).
std::set<std::string>& Held() {
  static std::set<std::string> held;
  return held;
}
}  // namespace

void BalanceAside::Keep(Game& game) const {
  menu_calls::SettleCoinFlights(true);
  DataManager::store().SetInt(key_, game.Coins());
  Held().insert(key_);
}

std::set<std::string> BalanceAside::TakeHeld() { return std::exchange(Held(), {}); }

void BalanceAside::PutBackHeld(std::set<std::string> held) { Held() = std::move(held); }

bool BalanceAside::Kept() const { return DataManager::store().HasKey(key_); }

bool BalanceAside::PaysNothing() {
  // Only a key still in the store counts: a store swapped since (a new session) holds none.
  const engine::KeyValueStore& store = DataManager::store();
  for (const std::string& key : Held())
    if (store.HasKey(key)) return true;
  return false;
}

bool BalanceAside::GiveBack(Game* game, bool asBoardStart) const {
  Held().erase(key_);
  engine::KeyValueStore& store = DataManager::store();
  if (!store.HasKey(key_)) return false;
  if (game) {
    menu_calls::SettleCoinFlights(false);
    const int32_t balance = store.GetInt(key_, game->Coins());
    game->SetCoins(balance);
    if (asBoardStart) game->boardStartCoins = balance;
  }
  store.DeleteKey(key_);
  return true;
}
