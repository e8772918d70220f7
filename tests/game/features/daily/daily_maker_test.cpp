// The daily kitchen's boards: the generator's layout rules, and the maker's promise that the
// board it keeps is the same for the same date, drawn from the dishes met, and won by the
// human-handed bot with every customer served in time.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/board/board_check.h"
#include "game/config/properties.h"
#include "game/features/daily/board_generator.h"
#include "game/features/daily/daily_maker.h"
#include "game/flow/game.h"

namespace {

using nlohmann::json;

class DailyMaker : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameComponents(); }
  void TearDown() override {
    engine::TemplateLibrary::Get().Forget(std::string(Game::kLevelsFolder) + kDailyBoardName);
    Game::properties.reset();
  }
};

// Every station and obstacle of a board, as (x, z) of its position.
std::vector<std::pair<float, float>> Footprints(const json& level) {
  std::vector<std::pair<float, float>> at;
  for (const json& child : level["children"])
    if (child["name"] == "Elements")
      for (const json& holder : child["children"])
        if (holder.contains("children"))
          for (const json& item : holder["children"])
            if (item.contains("position")) at.emplace_back(item["position"][0].get<float>(), item["position"][2].get<float>());
  return at;
}

TEST_F(DailyMaker, GeneratedBoardsKeepTheirStationsApartOnTheBoardAndUseOnlyTheDishesAllowed) {
  auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties");
  ASSERT_NE(properties, nullptr);
  engine::DataErrors errors;
  const json* base = engine::TemplateLibrary::Get().Load("_Levels/Day2_1", errors);
  ASSERT_NE(base, nullptr);
  GeneratorOptions options;
  options.dishes = {0, 2, 4};
  options.obstacles = 2;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    const GeneratedBoard board = GenerateBoard(properties->nodes, *base, "Gen", seed, options);
    for (int dish : board.dishes) EXPECT_TRUE(dish == 0 || dish == 2 || dish == 4) << dish;
    const auto at = Footprints(board.level);
    for (size_t i = 0; i < at.size(); ++i) {
      // Inside the portrait view, clear of the HUD: the grid, the plates' row and the tables.
      EXPECT_GE(at[i].first, -3.0f);
      EXPECT_LE(at[i].first, 3.0f);
      EXPECT_GE(at[i].second, -5.0f);
      EXPECT_LE(at[i].second, 6.0f);
      for (size_t j = i + 1; j < at.size(); ++j) {
        const float dx = at[i].first - at[j].first, dz = at[i].second - at[j].second;
        EXPECT_GE(dx * dx + dz * dz, 1.9f * 1.9f) << "items " << i << " and " << j << " overlap";
      }
    }
  }
}

TEST_F(DailyMaker, TheSameDateGivesTheSameBoardWonByTheBotWithAPersonsHands) {
  const DailyDate date = *DailyDate::Parse("2026-12-24");
  const DailyBoard first = MakeBoardOfTheDay(date, 99);
  ASSERT_TRUE(first.ok()) << first.error;
  EXPECT_EQ(first.proof.outcome, RunOutcome::Won) << first.proof.ResultLine();
  EXPECT_TRUE(first.inBand) << first.minMargin;
  EXPECT_EQ(first.proof.hearts, Game::properties->heartsCount);
  // Kept where the game opens boards, and a board the game's own check lets open.
  engine::DataErrors faults;
  EXPECT_TRUE(board::CheckBoardTemplate("_Levels/Daily", Game::properties.get(), faults))
      << (faults.lines().empty() ? "" : faults.lines()[0]);
  const DailyBoard again = MakeBoardOfTheDay(date, 99);
  EXPECT_EQ(again.hash, first.hash);
  EXPECT_EQ(again.seed, first.seed);
  EXPECT_NE(MakeBoardOfTheDay(*DailyDate::Parse("2026-12-25"), 99).hash, first.hash);
}

TEST_F(DailyMaker, AFreshPlayerGetsOnlyTheDishesOfTheFirstDay) {
  engine::DataErrors errors;
  std::set<int> met;
  for (const char* board : {"_Levels/Day1_1", "_Levels/Day1_2"}) {
    const json* day1 = engine::TemplateLibrary::Get().Load(board, errors);
    ASSERT_NE(day1, nullptr);
    for (const json& c : (*day1)["components"])
      if (c["type"] == "Level")
        for (const char* list : {"forcedOrderIndexes", "possibleOrderIndexes"})
          for (const json& d : c["fields"].value(list, json::array())) met.insert(d.get<int>());
  }
  EXPECT_EQ(met, (std::set<int>{0, 3}));
  for (const char* text : {"2026-12-26", "2026-12-28"}) {  // a hard day and an easy one
    const DailyBoard board = MakeBoardOfTheDay(*DailyDate::Parse(text), 0);
    ASSERT_TRUE(board.ok()) << board.error;
    for (int dish : board.dishes) EXPECT_TRUE(met.count(dish)) << text << ": dish " << dish;
  }
}

}  // namespace
