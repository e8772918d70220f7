// `brigade-sim campaign`: options, then PlayCampaign (by the bot, or by a player who follows the
// hint button; a person's hands unless --fast) with a line printed per board and a closing
// digest per day of the patience margin and hearts left.
#include "apps/sim/campaign_command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/save/sqlite_store.h"
#include "game/runs/campaign_run.h"
#include "game/runs/simple_runs.h"

int CampaignCommand(int argc, char** argv) {
  CampaignOptions options;
  bool bot = false, fast = false, speedGiven = false, simple = true;
  std::string savePath;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--bot") bot = true;
    else if (arg == "--fast") fast = true;
    else if (arg == "--no-simple") simple = false;
    else if (arg == "--follow-hints") options.followHints = true;
    else if (arg == "--coins" && hasValue) options.startCoins = std::atoi(argv[++i]);
    else if (arg == "--days" && hasValue) options.days = std::atoi(argv[++i]);
    else if (arg == "--save" && hasValue) savePath = argv[++i];
    else if (arg == "--seed" && hasValue) options.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--speed" && hasValue) {
      options.speed = static_cast<float>(std::atof(argv[++i]));
      speedGiven = true;
    }
    else {
      std::fprintf(stderr, "brigade-sim campaign: unknown option '%s'\n", arg.c_str());
      return 2;
    }
  }
  if (bot == options.followHints || options.speed <= 0) {
    std::fprintf(stderr, "usage: brigade-sim campaign --bot | --follow-hints [--fast] [--coins N] [--days N] [--seed N] [--speed X] [--save FILE] [--no-simple]\n");
    return 2;
  }
  // The bot plays with a person's hands at the game's own speed; --fast gives it quick hands and
  // holds the fast-forward (a quicker check, not the proof that a person can win).
  if (fast) {
    options.hands = BotHands::Fast();
    if (!speedGiven) options.speed = 4.0f;
  }
  std::unique_ptr<engine::KeyValueStore> store;
  if (!savePath.empty()) {
    store = engine::SqliteStore::Open(savePath);
    if (!store) {
      std::fprintf(stderr, "brigade-sim campaign: cannot open the save %s\n", savePath.c_str());
      return 2;
    }
    options.store = store.get();
  }
  const CampaignReport report = PlayCampaign(options, [](const CampaignBoard& b) { std::printf("%s\n", b.Line().c_str()); });
  if (!report.error.empty()) {
    std::fprintf(stderr, "brigade-sim campaign: %s\n", report.error.c_str());
    return 2;
  }
  int won = 0;
  for (const CampaignBoard& b : report.boards) won += b.result == RunOutcome::Won;
  std::printf("campaign: %s, %d boards won of %zu played\n", report.allWon ? "all won" : "not all won", won,
              report.boards.size());
  // The difficulty curve: patience left when served and hearts left should fall day by day.
  for (const DayMargin& d : report.Days()) {
    std::printf("day %d: margin=%.2f min=%.2f hearts=%.2f minHearts=%d boards=%d\n", d.day,
                static_cast<double>(d.meanMargin), static_cast<double>(d.minMargin), static_cast<double>(d.meanHearts),
                d.minHearts, d.boards);
  }
  // The same by day range, as the simple players' lines group them.
  for (const auto& [first, last] : {std::pair{1, 2}, std::pair{3, 10}, std::pair{11, 20}, std::pair{21, 30}, std::pair{31, 1 << 20}}) {
    double sum = 0;
    int served = 0, boards = 0, lastDay = 0;
    float least = 1.0f;
    for (const CampaignBoard& b : report.boards) {
      if (b.day < first || b.day > last) continue;
      ++boards;
      lastDay = std::max(lastDay, b.day);
      if (b.served == 0) continue;
      sum += static_cast<double>(b.meanMargin) * b.served;
      served += b.served;
      least = std::min(least, b.minMargin);
    }
    if (boards == 0) continue;
    std::printf("bot: days=%d-%d margin=%.2f min=%.2f boards=%d\n", first, std::min(last, lastDay),
                served > 0 ? sum / served : 0.0, static_cast<double>(served > 0 ? least : 0.0f), boards);
  }
  // How far the obvious plays get: each simple player on every board, by day range and by day.
  if (simple) {
    const std::vector<SimpleBoardResult> results = PlaySimplePlayers(options.days, options.seed);
    for (const std::string& line : SimpleSummary(results)) std::printf("%s\n", line.c_str());
    for (const std::string& line : SimpleDays(results)) std::printf("%s\n", line.c_str());
  }
  return report.allWon ? 0 : 1;
}
