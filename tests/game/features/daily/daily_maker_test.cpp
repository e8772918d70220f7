// The daily kitchen's boards: the generator's layout rules, and the maker's promise that the
// board it keeps is the same for the same date whatever the player's save has reached, and won
// by the human-handed bot with every customer served in time.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/board/board_check.h"
#include "game/config/properties.h"
#include "game/features/daily/board_generator.h"
#include "engine/save/memory_store.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/daily_maker.h"
#include "game/flow/data_manager.h"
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
  const DailyBoard first = MakeBoardOfTheDay(date);
  ASSERT_TRUE(first.ok()) << first.error;
  EXPECT_EQ(first.proof.outcome, RunOutcome::Won) << first.proof.ResultLine();
  EXPECT_TRUE(first.inBand) << first.minMargin;
  EXPECT_EQ(first.proof.hearts, Game::properties->heartsCount);
  // Kept where the game opens boards, and a board the game's own check lets open.
  engine::DataErrors faults;
  EXPECT_TRUE(board::CheckBoardTemplate("_Levels/Daily", Game::properties.get(), faults))
      << (faults.lines().empty() ? "" : faults.lines()[0]);
  const DailyBoard again = MakeBoardOfTheDay(date);
  EXPECT_EQ(again.hash, first.hash);
  EXPECT_EQ(again.seed, first.seed);
  EXPECT_NE(MakeBoardOfTheDay(*DailyDate::Parse("2026-12-25")).hash, first.hash);
}

// The same date gives the same board everywhere: a player still on day 1 and one on day 20 get
// one board, its dishes drawn from the whole level list.
TEST_F(DailyMaker, TheBoardOfTheDayIsTheSameWhereverThePlayerHasReached) {
  struct Save {
    const char* who;
    int levelIndex;
  };
  const Save saves[] = {{"a fresh player", 0}, {"a player on day 20", 19}};
  std::set<uint64_t> hashes;
  for (const Save& save : saves) {
    engine::MemoryStore store;
    store.SetInt("levelIndex", save.levelIndex);
    DataManager::SetStore(&store);
    const DailyBoard board = PrepareBoardOfTheDay();
    DataManager::SetStore(nullptr);
    ASSERT_TRUE(board.ok()) << save.who << ": " << board.error;
    hashes.insert(board.hash);
  }
  EXPECT_EQ(hashes.size(), 1u) << "the board of today differs between the two saves";
  DailyButton::boardDate.reset();
  // Over a week of dates, dishes beyond day 1's (0 and 3) come up: the list's, not the save's.
  std::set<int> dishes;
  for (int n = 0; n < 7; ++n) {
    const DailyBoard board = MakeBoardOfTheDay(DailyDate::FromDayNumber(DailyDate::Parse("2026-12-24")->DayNumber() + n));
    ASSERT_TRUE(board.ok()) << board.error;
    dishes.insert(board.dishes.begin(), board.dishes.end());
  }
  dishes.erase(0);
  dishes.erase(3);
  EXPECT_FALSE(dishes.empty());
}

}  // namespace
