// The coin economy asset ("Coins"): prices of the boosters and a level reward. Held by the game
// controller as coinsData; read through the accessors.
#pragma once

#include <cstdint>

#include "engine/scene/fields.h"

struct CoinsStatsScriptable {
  int32_t rewindCost = 5;
  int32_t extra3Cost = 10;
  int32_t levelReward = 5;

  [[nodiscard]] int32_t RewindCost() const { return rewindCost; }
  [[nodiscard]] int32_t Extra3Cost() const { return extra3Cost; }
  [[nodiscard]] int32_t LevelReward() const { return levelReward; }

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, rewindCost);
    BRIGADE_FIELD(v, extra3Cost);
    BRIGADE_FIELD(v, levelReward);
  }
};
