// BalanceAside (see balance_aside.h).
#include "game/flow/balance_aside.h"

#include "game/flow/data_manager.h"
#include "game/flow/game.h"

// Holds one balance under key_: Keep overwrites an earlier one, and GiveBack restores it through
// SetCoins, then deletes the key so that it is paid back once.
void BalanceAside::Keep(int32_t balance) const { DataManager::store().SetInt(key_, balance); }

bool BalanceAside::GiveBack(Game* game, bool asBoardStart) const {
  engine::KeyValueStore& store = DataManager::store();
  if (!store.HasKey(key_)) return false;
  if (game) {
    const int32_t balance = store.GetInt(key_, game->Coins());
    game->SetCoins(balance);
    if (asBoardStart) game->boardStartCoins = balance;
  }
  store.DeleteKey(key_);
  return true;
}
