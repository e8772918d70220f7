// The simple players' runs over the catalogue and their tallies.
#include "game/runs/simple_runs.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_proof.h"

namespace {

// Plays each catalogue board once per simple player and counts the wins. PlaySimplePlayers
// produces a flat list of results, and SimpleSummary and SimpleDays each tally that list, by
// ranges of days and by single day. The two tallies read nothing but the list, so they also work
// on a partial one.
struct Range {
  int first, last;
};
// Both ends are inclusive and the ranges neither overlap nor leave gaps, so each day from 1 up
// counts once; the last range is in effect open-ended. A day outside them all would drop out of
// the summary.
constexpr Range kRanges[] = {{1, 2}, {3, 10}, {11, 20}, {21, 30}, {31, 1 << 20}};

std::string Tally(int won, int played) { return std::to_string(won) + "/" + std::to_string(played); }

}  // namespace

std::vector<SimpleBoardResult> PlaySimplePlayers(int days, uint64_t seed,
                                                 const std::function<void(const SimpleBoardResult&)>& onResult) {
  std::vector<SimpleBoardResult> results;
  engine::DataErrors errors;
  auto levels = engine::AssetDatabase::Get().Load<LevelsScriptableStrings>("Levels", errors);
  // Without a catalogue the list comes back empty and onResult is never called.
  if (!levels) return results;
  const int count = days > 0 ? std::min<int>(days, static_cast<int>(levels->Levels.size())) : static_cast<int>(levels->Levels.size());
  for (int d = 0; d < count; ++d) {
    for (const std::string& board : levels->Levels[static_cast<size_t>(d)].subLevels) {
      for (SimplePlayer player : kSimplePlayers) {
        SimpleBoardResult r;
        r.board = board;
        r.day = d + 1;
        r.player = player;
        // Each player gets a fresh run with the same seed, so players meet a board on equal terms.
        // A timeout or a board that could not start counts as not won.
        r.won = PlayBoardAs(board, [player](BoardBot& bot) { bot.PlayAs(player); }, kProofSettings, seed).won();
        results.push_back(r);
        if (onResult) onResult(r);
      }
    }
  }
  return results;
}

std::vector<std::string> SimpleSummary(const std::vector<SimpleBoardResult>& results) {
  std::vector<std::string> lines;
  for (SimplePlayer player : kSimplePlayers) {
    for (const Range& range : kRanges) {
      int won = 0, played = 0, lastDay = 0;
      for (const SimpleBoardResult& r : results) {
        if (r.player != player || r.day < range.first || r.day > range.last) continue;
        ++played;
        // The bool adds 1 for a win and 0 otherwise.
        won += r.won;
        lastDay = std::max(lastDay, r.day);
      }
      if (played == 0) continue;
      // The printed end is the last day really played: with 12 days, the range 11 to 20 prints as
      // days=11-12.
      const int last = std::min(range.last, lastDay);
      lines.push_back("simple: " + std::string(SimplePlayerName(player)) + " days=" + std::to_string(range.first) + "-" +
                      std::to_string(last) + " won=" + Tally(won, played));
    }
  }
  return lines;
}

std::vector<std::string> SimpleDays(const std::vector<SimpleBoardResult>& results) {
  // Day, then player, then (won, played). The maps sort by key, so lines come in day order
  // whatever the order of the results, and new pairs start at 0/0.
  std::map<int, std::map<SimplePlayer, std::pair<int, int>>> days;
  for (const SimpleBoardResult& r : results) {
    auto& t = days[r.day][r.player];
    t.first += r.won;
    ++t.second;
  }
  std::vector<std::string> lines;
  for (const auto& [day, players] : days) {
    std::string line = "simple-day " + std::to_string(day) + ":";
    for (const auto& [player, t] : players) line += " " + std::string(SimplePlayerName(player)) + "=" + Tally(t.first, t.second);
    lines.push_back(line);
  }
  return lines;
}
