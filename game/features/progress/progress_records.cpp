// The progress records as JSON text and run records in the save store.
#include "game/features/progress/progress_records.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/json_parse.h"
#include "engine/core/log.h"
#include "game/flow/data_manager.h"

namespace {

// Reads a field of a stored record; a missing field or one of another type reads as fallback.
template <class T>
T Field(const nlohmann::json& j, const char* name, T fallback) {
  // Integers and fractions both count as numbers and are converted to T, so 2.7 read as an int
  // gives 2; a string, a boolean or null gives the fallback.
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number()) return fallback;
  return it->get<T>();
}

// An absent or empty record is the normal case for a new player and stays silent; only text that
// is there but is not a JSON object logs a warning. Callers see nullopt for both and keep their
// defaults.
std::optional<nlohmann::json> ReadObject(const std::string& key) {
  const std::string text = DataManager::store().GetString(key, "");
  if (text.empty()) return std::nullopt;
  std::optional<nlohmann::json> j = engine::ParseRecord(text);
  if (!j || !j->is_object()) {
    engine::log::Warning("save: key \"" + key + "\" does not hold a valid progress record; it reads as none");
    return std::nullopt;
  }
  return j;
}

}  // namespace

// The first field that differs decides: 3 stars with 1 heart beats 2 stars with 3 hearts. Equal
// results return false, so a tie leaves the earlier best and its run in place.
bool BoardBest::Beats(const BoardBest& other) const {
  if (stars != other.stars) return stars > other.stars;
  if (hearts != other.hearts) return hearts > other.hearts;
  if (seconds != other.seconds) return seconds < other.seconds;
  return coins > other.coins;
}

BoardBest LoadBest(const std::string& board) {
  BoardBest best;
  const auto j = ReadObject(progress_keys::kBestPrefix + board);
  if (!j) return best;
  // Values are forced into range on reading: a stored 7 becomes 3 stars, a negative one 0.
  best.stars = std::clamp(Field(*j, "stars", 0), 0, 3);
  best.hearts = std::max(0, Field(*j, "hearts", 0));
  best.seconds = std::max(0.0f, Field(*j, "seconds", 0.0f));
  best.coins = std::max(0, Field(*j, "coins", 0));
  return best;
}

void SaveBest(const std::string& board, const BoardBest& best) {
  // The names must match those LoadBest reads, since a field it cannot find silently becomes 0.
  const nlohmann::json j = {{"stars", best.stars}, {"hearts", best.hearts}, {"seconds", best.seconds}, {"coins", best.coins}};
  DataManager::store().SetString(progress_keys::kBestPrefix + board, j.dump());
}

std::optional<RunRecord> LoadBestRun(const std::string& board) {
  const std::string key = progress_keys::kRunPrefix + board;
  const std::string text = DataManager::store().GetString(key, "");
  if (text.empty()) return std::nullopt;
  RunRecord run;
  std::string error;
  // A run that parses but names another board is refused too; error is then empty, and the warning
  // goes without a reason.
  if (!RunRecord::Parse(text, run, error) || run.board != board) {
    engine::log::Warning("save: key \"" + key + "\" does not hold a run of " + board + (error.empty() ? "" : ": " + error));
    return std::nullopt;
  }
  return run;
}

// Tests only that the key exists, without parsing, so a damaged record still answers true here
// while LoadBestRun returns nothing.
bool HasBestRun(const std::string& board) { return DataManager::store().HasKey(progress_keys::kRunPrefix + board); }

void SaveBestRun(const std::string& board, const RunRecord& run) {
  // The board must equal run.board, or LoadBestRun will refuse the record.
  DataManager::store().SetString(progress_keys::kRunPrefix + board, run.Write());
}

PlayStatistics LoadStatistics() {
  PlayStatistics s;
  const auto j = ReadObject(progress_keys::kStatistics);
  if (!j) return s;
  s.dishesServed = std::max<int64_t>(0, Field<int64_t>(*j, "dishesServed", 0));
  s.customersLost = std::max<int64_t>(0, Field<int64_t>(*j, "customersLost", 0));
  s.coinsEarned = std::max<int64_t>(0, Field<int64_t>(*j, "coinsEarned", 0));
  s.boardsWon = std::max<int64_t>(0, Field<int64_t>(*j, "boardsWon", 0));
  s.streak = std::max(0, Field(*j, "streak", 0));
  // The streak is read first because it is the floor here: a stored streak of 5 with a best of 3
  // gives a best of 5.
  s.bestStreak = std::max(s.streak, Field(*j, "bestStreak", 0));
  return s;
}

// Replaces the whole record, so a caller adding to the totals loads them first, as
// ProgressTracker::Finish does.
void SaveStatistics(const PlayStatistics& s) {
  const nlohmann::json j = {{"dishesServed", s.dishesServed}, {"customersLost", s.customersLost},
                            {"coinsEarned", s.coinsEarned},   {"boardsWon", s.boardsWon},
                            {"streak", s.streak},             {"bestStreak", s.bestStreak}};
  DataManager::store().SetString(progress_keys::kStatistics, j.dump());
}
