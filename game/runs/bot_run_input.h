// The bot as the input of a headless board run: each frame it looks at the scene and moves the
// pointer. Relies on BoardBot and RunInput.
#pragma once

#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"

class BotRunInput : public RunInput {
 public:
  BotRunInput() = default;
  explicit BotRunInput(BotHands hands) : bot(false, hands) {}
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override { bot.Tick(scene, pointer); }
  BoardBot bot;
};
