// The level catalogue played in order by the bot from a fresh save through the game's own flow:
// the complete panel's continue button moves on (NextLevel), the failed panel's retry starts the
// level again (RestartLevel). A board gets at most three attempts.
// Relies on GameSession, Game's catalogue indexes and BoardBot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/record/service_margin.h"

namespace engine {
class KeyValueStore;
}

struct CampaignBoard {
  std::string name;
  RunOutcome result = RunOutcome::Timeout;
  int attempts = 0;
  int day = 0;  // 1-based day of the catalogue
  int hearts = 0;
  int served = 0, customers = 0;
  float seconds = 0.0f;  // game seconds of the attempt that ended it
  // Fraction of patience (0..1) the customers served in that attempt had left when served.
  float meanMargin = 0.0f, minMargin = 0.0f;
  int hints = 0, hintCoins = 0;  // hints shown and coins paid for them in that attempt
  int stars = 0;                 // 1..3 when won (hearts kept and patience left, the "Stars" asset)

  // "Day1_1 won stars=3 attempts=1 hearts=3 served=3/3 time=41.20 margin=0.72 min=0.55", and
  // with hints followed " hints=6 paid=9".
  [[nodiscard]] std::string Line() const;
};

struct CampaignOptions {
  int days = 0;                    // levels of the catalogue to play; 0: all
  uint64_t seed = 1;
  // The campaign's proof is a person's: human hands at the game's own speed. Fast hands with the
  // fast-forward held make a quicker check.
  BotHands hands = BotHands::Human();
  float speed = 1.0f;
  float step = 1.0f / 60.0f;
  float maxSecondsPerBoard = 600.0f;
  int maxAttempts = 3;
  bool followHints = false;        // play as a player who draws what the hint button shows
  int startCoins = -1;             // the balance of the fresh save; -1: as the game starts it
  // The save to play on (not owned); null: a fresh one in memory. The progress records (stars,
  // best runs, statistics) land in it as in a player's game.
  engine::KeyValueStore* store = nullptr;
};

struct CampaignReport {
  std::vector<CampaignBoard> boards;  // in play order, one per board reached
  bool allWon = false;
  std::string error;

  // The boards' margins and hearts grouped by day, in play order.
  [[nodiscard]] std::vector<DayMargin> Days() const;
};

CampaignReport PlayCampaign(const CampaignOptions& options,
                            const std::function<void(const CampaignBoard&)>& onBoard = {});
