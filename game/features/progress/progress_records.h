// What the player has achieved, kept in the save store under keys of their own (the level keys
// of the game controller keep their meaning): per board the best result and the input record of
// the run that made it, and the running statistics. A record that does not read back (a damaged
// store) is reported and reads as none; nothing else is lost.
// Relies on DataManager's store and RunRecord (game/model/run_record.h), the replay file format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/model/run_record.h"

// The best result of one board.
struct BoardBest {
  int stars = 0;        // 0: never won
  int hearts = 0;       // hearts left
  float seconds = 0;    // game seconds from the board's start to its win
  int coins = 0;        // coins the customers paid on it

  // Whether this result beats other: more stars, then more hearts, then faster, then more coins.
  [[nodiscard]] bool Beats(const BoardBest& other) const;
};

struct PlayStatistics {
  int64_t dishesServed = 0;
  int64_t customersLost = 0;
  int64_t coinsEarned = 0;
  int64_t boardsWon = 0;
  int32_t streak = 0;      // boards won in a row, now
  int32_t bestStreak = 0;  // the longest such run
};

namespace progress_keys {
constexpr const char* kBestPrefix = "progress_best_";  // + board: BoardBest as JSON
constexpr const char* kRunPrefix = "progress_run_";    // + board: RunRecord text
constexpr const char* kStatistics = "progress_stats";  // PlayStatistics as JSON
// The balance to give back after a watched run, present only while one is being watched (a
// run cut short by closing the game is mended at the next start).
constexpr const char* kWatchCoins = "progress_watch_coins";
}  // namespace progress_keys

// The best result of board, or stars 0 when it has none.
BoardBest LoadBest(const std::string& board);
void SaveBest(const std::string& board, const BoardBest& best);
// The best run of board, or nothing (a record that does not parse is reported).
std::optional<RunRecord> LoadBestRun(const std::string& board);
[[nodiscard]] bool HasBestRun(const std::string& board);
void SaveBestRun(const std::string& board, const RunRecord& run);

PlayStatistics LoadStatistics();
void SaveStatistics(const PlayStatistics& stats);
