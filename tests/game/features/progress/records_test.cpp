// The stars' thresholds (the table of a board's hearts and patience against them, a board's own
// line, the asset's faults) and the progress records read back from a store that holds damaged
// values: each reads as none, and nothing else is touched.
#include <gtest/gtest.h>

#include <string>

#include "engine/save/memory_store.h"
#include "game/flow/data_manager.h"
#include "game/features/progress/progress_records.h"
#include "game/model/star_rules.h"

namespace {

TEST(StarRules, StarsFollowHeartsKeptAndPatienceLeft) {
  StarRules rules;  // two stars: 2 hearts and 0.3; three: 3 hearts and 0.5
  rules.boards.push_back({"Hard", {1, 0.1f}, {2, 0.3f}});
  struct Case {
    const char* board;
    int hearts;
    float patience;
    int stars;
  };
  const Case cases[] = {
      {"Day1_1", 3, 0.80f, 3}, {"Day1_1", 3, 0.50f, 3}, {"Day1_1", 3, 0.497f, 3},  // rounds to the threshold
      {"Day1_1", 3, 0.49f, 2}, {"Day1_1", 2, 0.90f, 2}, {"Day1_1", 2, 0.29f, 1},
      {"Day1_1", 1, 0.90f, 1}, {"Hard", 2, 0.30f, 3},   {"Hard", 1, 0.20f, 2},
      {"Hard", 1, 0.05f, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules.StarsFor(c.board, c.hearts, c.patience), c.stars) << c.board << " " << c.hearts << " " << c.patience;
  }
}

// With a line par the third star is the plan's: the second star's service and no more lines
// than the par; each star says what it needed.
TEST(StarRules, AParGivesTheThirdStarForFewLines) {
  StarRules rules;
  struct Case {
    StarRun run;
    int stars;
  };
  const Case cases[] = {
      {{3, 0.9f, 6, 6}, 3}, {{2, 0.3f, 5, 6}, 3},  // within par: hearts and patience of the second star are enough
      {{3, 0.9f, 7, 6}, 2},                        // one line over
      {{1, 0.9f, 4, 6}, 1},                        // within par but the second star missed
      {{3, 0.9f, 40, 0}, 3},                       // no par: lines never count
  };
  for (const Case& c : cases) {
    const StarVerdict v = rules.Judge("Day9_1", c.run);
    EXPECT_EQ(v.stars, c.stars) << c.run.hearts << " " << c.run.lines << "/" << c.run.linePar;
    EXPECT_EQ(v.stars, 1 + (v.needs[1].earned ? 1 + (v.needs[2].earned ? 1 : 0) : 0));
  }
  const StarVerdict v = rules.Judge("Day9_1", {3, 0.9f, 7, 6});
  EXPECT_EQ(v.needs[0].text, "Served everyone");
  EXPECT_EQ(v.needs[1].text, "Kept 2 hearts, 30% patience left");
  EXPECT_EQ(v.needs[2].text, "Within par: 6 lines (you used 7)");
  EXPECT_EQ(rules.Judge("Day9_1", {3, 0.9f, 6, 6}).needs[2].text, "Within par: 6 lines");
  EXPECT_FALSE(v.needs[2].earned);
  EXPECT_EQ(rules.Judge("Day9_1", {3, 0.9f, 1, 0}).needs[2].text, "Kept 3 hearts, 50% patience left");
}

TEST(StarRules, FaultsNameTheFileAndField) {
  StarRules rules;
  rules.threeStars = {1, 0.2f};                        // easier than two stars
  rules.boards.push_back({"Day2_1", {2, 1.5f}, {3, 1.6f}});  // patience outside 0..1
  rules.boards.push_back({"Day2_1", {2, 0.3f}, {3, 0.5f}});  // listed twice
  engine::DataErrors errors;
  ValidateStarRules(rules, "content/Stars.json", errors);
  std::string all;
  for (const std::string& line : errors.lines()) all += line + "\n";
  EXPECT_NE(all.find("content/Stars.json: threeStars"), std::string::npos) << all;
  EXPECT_NE(all.find("boards[0].twoStars.patienceLeft"), std::string::npos) << all;
  EXPECT_NE(all.find("boards[1].board"), std::string::npos) << all;
  engine::DataErrors none;
  ValidateStarRules(StarRules{}, "content/Stars.json", none);
  EXPECT_TRUE(none.ok());
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { DataManager::SetStore(&store); }
  void TearDown() override { DataManager::SetStore(nullptr); }
  engine::MemoryStore store;
};

TEST_F(RecordsTest, BestResultsAndStatisticsComeBackAsWritten) {
  SaveBest("Day1_1", {3, 2, 41.5f, 27});
  const BoardBest best = LoadBest("Day1_1");
  EXPECT_EQ(best.stars, 3);
  EXPECT_EQ(best.hearts, 2);
  EXPECT_FLOAT_EQ(best.seconds, 41.5f);
  EXPECT_EQ(best.coins, 27);
  EXPECT_EQ(LoadBest("Day1_2").stars, 0);
  EXPECT_TRUE((BoardBest{2, 3, 50, 0}).Beats({1, 3, 10, 9}));
  EXPECT_TRUE((BoardBest{2, 3, 40, 0}).Beats({2, 3, 50, 9}));
  EXPECT_FALSE((BoardBest{2, 2, 10, 9}).Beats({2, 3, 50, 0}));

  PlayStatistics stats;
  stats.dishesServed = 5000000000LL;  // beyond 32 bits
  stats.boardsWon = 12;
  stats.streak = 4;
  stats.bestStreak = 9;
  SaveStatistics(stats);
  const PlayStatistics back = LoadStatistics();
  EXPECT_EQ(back.dishesServed, 5000000000LL);
  EXPECT_EQ(back.boardsWon, 12);
  EXPECT_EQ(back.streak, 4);
  EXPECT_EQ(back.bestStreak, 9);
}

TEST_F(RecordsTest, DamagedValuesReadAsNoneAndLeaveTheOthers) {
  store.SetInt("coins", 77);
  const std::pair<const char*, const char*> damaged[] = {
      {"progress_best_Day1_1", "{\"stars\": 9, \"hearts\": -4, \"seconds\": \"soon\"}"},  // out of range, wrong type
      {"progress_best_Day1_2", "not json at all"},
      {"progress_stats", "[1, 2, 3]"},
      {"progress_run_Day1_1", "brigade-run 1\nboard Day1_1\nseed banana\n"},
      {"progress_run_Day1_2", "brigade-run 1\nboard Day9_9\nseed 3\nhash 0\nresult x\n"},  // another board's run
  };
  for (const auto& [key, value] : damaged) store.SetString(key, value);
  EXPECT_EQ(LoadBest("Day1_1").stars, 3);  // held to 0..3
  EXPECT_EQ(LoadBest("Day1_1").hearts, 0);
  EXPECT_EQ(LoadBest("Day1_1").seconds, 0.0f);
  EXPECT_EQ(LoadBest("Day1_2").stars, 0);
  EXPECT_EQ(LoadStatistics().boardsWon, 0);
  EXPECT_FALSE(LoadBestRun("Day1_1").has_value());
  EXPECT_FALSE(LoadBestRun("Day1_2").has_value());
  EXPECT_EQ(store.GetInt("coins", 0), 77);
  for (const auto& [key, value] : damaged) EXPECT_EQ(store.GetString(key), value) << key;  // nothing rewritten
}

}  // namespace
