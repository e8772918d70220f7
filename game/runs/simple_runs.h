// The simple players on the shipped campaign: every board of the level catalogue played by each
// simple player (simple_players.h) with a person's hands, and the summary by day range that
// `brigade-sim campaign` prints. Relies on PlayBoardAs (board_proof.h) and the "Levels" asset.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/planner/simple_players.h"

struct SimpleBoardResult {
  std::string board;
  int day = 0;  // 1-based day of the catalogue
  SimplePlayer player = SimplePlayer::Nothing;
  bool won = false;
};

// Plays each board of the first `days` days (0: all) with every simple player, in catalogue
// order; onResult hears each as it ends. Empty when the catalogue cannot be read.
std::vector<SimpleBoardResult> PlaySimplePlayers(int days, uint64_t seed,
                                                 const std::function<void(const SimpleBoardResult&)>& onResult = {});

// "simple: chain-once days=3-10 won=5/24": a line per simple player and day range (1-2, 3-10,
// 11-20, 21-30, then 31 on), for the ranges that have boards.
std::vector<std::string> SimpleSummary(const std::vector<SimpleBoardResult>& results);
// "simple-day 5: nothing=0/3 chain-once=1/3 nearest=0/3 one-cook=2/3": a line per day.
std::vector<std::string> SimpleDays(const std::vector<SimpleBoardResult>& results);
