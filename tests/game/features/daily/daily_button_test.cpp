// The daily kitchen in the game: the HUD's Daily button opens the board of the day aside from
// the level list, its end is saved (streak and best result) and continue goes back to where the
// player was, with the saved level and the day counter untouched.
#include <gtest/gtest.h>

#include "engine/save/memory_store.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/templates/template_library.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/daily_maker.h"
#include "game/features/daily/daily_record.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/features/progress/day_map.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/config/properties.h"
#include "game/ui/panel_game.h"

namespace {

class DailyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { DataManager::SetStore(&store_); }
  void TearDown() override { DataManager::SetStore(nullptr); }
  engine::MemoryStore store_;
};

TEST_F(DailyRecordTest, TheStreakCountsConsecutiveDaysAndTheBestResultIsKept) {
  const DailyDate first = *DailyDate::Parse("2026-12-24");
  const auto day = [&](int n) { return DailyDate::FromDayNumber(first.DayNumber() + n); };
  EXPECT_EQ(daily_record::Streak(first), 0);
  EXPECT_EQ(daily_record::Best(first), -1);
  struct Step {
    int day;
    bool won;
    int hearts;
    int streak;  // after the step, on that day
    int best;    // of that day, after the step
  };
  const Step steps[] = {
      {0, false, 0, 1, 0},  // lost: played all the same
      {0, true, 2, 1, 2},   // the same day again: the streak stays, the better result is kept
      {0, true, 1, 1, 2},   // a worse one is not
      {1, true, 3, 2, 3},   // the next day adds to the streak
      {2, false, 0, 3, 0},
      {5, true, 3, 1, 3},   // days missed: a new streak
  };
  for (const Step& s : steps) {
    daily_record::Finish(day(s.day), s.won, s.hearts);
    EXPECT_EQ(daily_record::Streak(day(s.day)), s.streak) << "day " << s.day;
    EXPECT_EQ(daily_record::Best(day(s.day)), s.best) << "day " << s.day;
  }
  EXPECT_EQ(daily_record::Streak(day(6)), 1);  // still alive the day after
  EXPECT_EQ(daily_record::Streak(day(7)), 0);  // gone once a whole day is missed
  EXPECT_EQ(store_.GetInt("dailyBest_20261225", -1), 3);
  // The level list's keys are not touched.
  EXPECT_FALSE(store_.HasKey("levelIndex"));
  EXPECT_FALSE(store_.HasKey("coins"));
}

TEST(DailyButtonFlow, TheBoardOfTheDayIsPlayedAsideAndItsResultSaved) {
  const DailyDate date = *DailyDate::Parse("2026-12-24");
  ASSERT_TRUE(MakeBoardOfTheDay(date).ok());
  DailyButton::boardDate = date;
  engine::MemoryStore store;
  store.SetInt("levelIndex", 1);
  store.SetInt("uiLevelText", 2);
  GameSession session(&store, 7);
  ASSERT_TRUE(session.started()) << session.FaultText();
  session.Step(3);
  Game* game = session.game();
  ASSERT_NE(game, nullptr);
  const std::string campaignBoard = game->currentBoard()->name;
  DailyButton* daily = session.scene().FindObjectOfType<DailyButton>(true);
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(daily->button.get(), nullptr);
  EXPECT_TRUE(daily->button->gameObject().activeInHierarchy());

  daily->button->onClick.Invoke();
  session.Step(2);
  EXPECT_EQ(game->asideBoard(), "Daily");
  EXPECT_EQ(MenuManager::PanelGame()->txtLevel->text, "Daily");
  EXPECT_FALSE(daily->button->gameObject().activeSelf()) << "no Daily button on the daily board";

  game->GameWin();
  session.RunSeconds(1.5f);
  EXPECT_EQ(daily_record::Best(date), Level::current->currentHeartsCount);
  EXPECT_EQ(daily_record::Streak(date), 1);
  session.Step(5);
  EXPECT_EQ(daily_record::Streak(date), 1) << "one board, one day";

  game->NextLevel(true, true);  // the complete panel's continue
  session.Step(2);
  EXPECT_EQ(game->asideBoard(), "");
  EXPECT_EQ(game->currentBoard()->name, campaignBoard);
  EXPECT_EQ(store.GetInt("levelIndex", -1), 1);
  EXPECT_EQ(store.GetInt("uiLevelText", -1), 2);
  EXPECT_EQ(MenuManager::PanelGame()->txtLevel->text, "Day 3");
  EXPECT_TRUE(daily->button->gameObject().activeSelf());


  // The day map's entry: it closes the map, and the board of the day plays.
  DayMap* map = FeatureRegistry::Find<DayMap>();
  ASSERT_NE(map, nullptr);
  map->Open();
  session.Step(2);
  ASSERT_TRUE(map->isOpen());
  DailyButton* onMap = nullptr;
  for (DailyButton* b : session.scene().FindObjectsOfType<DailyButton>(true))
    if (b->closeFirst.get()) onMap = b;
  ASSERT_NE(onMap, nullptr);
  EXPECT_EQ(onMap->badge->activeSelf(), true) << "the streak of one day shows on the map's entry";
  onMap->button->onClick.Invoke();
  session.Step(2);
  EXPECT_FALSE(map->isOpen());
  EXPECT_EQ(game->asideBoard(), "Daily");
  EXPECT_EQ(Game::state, GameState::play);

  DailyButton::boardDate.reset();
  engine::TemplateLibrary::Get().Forget("_Levels/Daily");
}

// The day's board pays once: its first finish credits the reward; played again (from the Daily
// button, or by retry after it was finished) it pays nothing, and both panels say the streak.
TEST(DailyButtonFlow, PlayedAgainTheDaysBoardPaysNothingAndThePanelsSayTheStreak) {
  const DailyDate date = DailyDate::Today();
  ASSERT_TRUE(MakeBoardOfTheDay(date).ok());
  DailyButton::boardDate = date;
  engine::MemoryStore store;
  store.SetInt("coins", 100);
  store.SetInt("levelIndex", 1);  // past the welcome card
  store.SetInt("uiLevelText", 2);
  GameSession session(&store, 7);
  ASSERT_TRUE(session.started()) << session.FaultText();
  session.Step(3);
  Game* game = session.game();
  ASSERT_NE(game, nullptr);
  DailyButton* daily = nullptr;
  for (DailyButton* b : session.scene().FindObjectsOfType<DailyButton>(true))
    if (b->completedLine.get()) daily = b;
  ASSERT_NE(daily, nullptr) << "the HUD's Daily button writes the panels' lines";
  PanelCompleted* complete = MenuManager::PanelCompleted();
  ASSERT_NE(complete, nullptr);
  ASSERT_NE(complete->rewardRow.get(), nullptr);

  struct Play {
    const char* what;
    bool pays;
    const char* line;  // a part of what the complete panel says of the day
  };
  const Play plays[] = {
      {"first play of the day", true, "Daily streak: 1 day. A new kitchen tomorrow!"},
      {"played again", false, "No coins on a replay. Daily streak: 1 day."},
  };
  for (const Play& play : plays) {
    SCOPED_TRACE(play.what);
    const int before = game->Coins();
    daily->button->onClick.Invoke();
    session.Step(2);
    ASSERT_EQ(game->asideBoard(), "Daily");
    game->SetCoins(game->Coins() + 7);  // what its customers paid
    game->GameWin();
    session.RunSeconds(1.5f);
    ASSERT_TRUE(complete->gameObject().activeInHierarchy());
    EXPECT_EQ(complete->rewardRow->activeSelf(), play.pays);
    EXPECT_NE(daily->completedLine->text.find(play.line), std::string::npos) << daily->completedLine->text;
    complete->OnNextLevelClicked();
    session.Step(3);
    EXPECT_EQ(game->asideBoard(), "");
    const int reward = Game::properties->constantReward;
    EXPECT_EQ(game->Coins(), play.pays ? before + 7 + reward : before) << "after " << play.what;
    EXPECT_EQ(daily->completedLine->text, "") << "no word of the day on the level list's boards";
  }
  DailyButton::boardDate.reset();
  engine::TemplateLibrary::Get().Forget("_Levels/Daily");
}

}  // namespace
