// The coin economy asset ("Coins"): prices of the boosters and a level reward. Held by the game
// controller as coinsData; read through the accessors. The hint booster's price and its free
// hints (the first hints of each board, on the first days) come after the original fields.
#pragma once

#include <cstdint>

#include "engine/scene/fields.h"

struct CoinsStatsScriptable {
  int32_t rewindCost = 5;
  int32_t extra3Cost = 10;
  int32_t levelReward = 5;
  int32_t hintCost = 2;           // coins per hint once the free ones are used
  int32_t freeHintsPerBoard = 3;  // hints of a board that cost nothing ...
  int32_t freeHintDays = 3;       // ... on days 1 to this one (the day the HUD shows)

  [[nodiscard]] int32_t RewindCost() const { return rewindCost; }
  [[nodiscard]] int32_t Extra3Cost() const { return extra3Cost; }
  [[nodiscard]] int32_t LevelReward() const { return levelReward; }
  [[nodiscard]] int32_t HintCost() const { return hintCost; }
  [[nodiscard]] int32_t FreeHintsPerBoard() const { return freeHintsPerBoard; }
  [[nodiscard]] int32_t FreeHintDays() const { return freeHintDays; }

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, rewindCost);
    BRIGADE_FIELD(v, extra3Cost);
    BRIGADE_FIELD(v, levelReward);
    BRIGADE_FIELD(v, hintCost);
    BRIGADE_FIELD(v, freeHintsPerBoard);
    BRIGADE_FIELD(v, freeHintDays);
  }
};
