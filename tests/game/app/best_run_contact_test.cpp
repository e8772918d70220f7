// "Best" at first contact: the best run of a lesson board plays to its end on the board (the
// lesson moves on under the recorded taps), nothing opens over it by itself, and watching it
// reports no level start.
#include "tests/game/app/contact_fixture.h"

#include "game/features/bot/board_bot.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_records.h"
#include "game/features/progress/progress_tracker.h"
#include "game/flow/game_state.h"
#include "game/flow/menu_calls.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/menu_manager.h"
#include "game/flow/data_manager.h"
#include "game/ui/dish_news.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/ui_cook_book.h"

namespace {

class BestRunContactTest : public ContactTest {
 protected:
  // The bot plays on through the result panels until a board is won; its name.
  std::string WinABoard() {
    BoardBot bot;
    for (int frame = 0; frame < 60 * 120; ++frame) {
      Game* game = session().game();
      if (game && game->lastResult == BoardResult::Won) {
        const std::string won = game->boardName;
        Frames(3);  // the tracker closes the run a frame after its result
        return won;
      }
      bot.Tick(scene(), pointer());
      Frames();
    }
    return "";
  }
  // Opens the map and taps "Best" on the tile of sub-level s of level l, then lets
  // the run play until it ends; false when the tile or its button is not there.
  bool WatchFromTheMap(int32_t l, int32_t s) {
    if (FeatureRegistry::Find<DayMap>()) FeatureRegistry::Find<DayMap>()->Open();
    Frames();
    if (!FeatureRegistry::Find<DayMap>() || !FeatureRegistry::Find<DayMap>()->isOpen()) {
      ADD_FAILURE() << "the map did not open";
      return false;
    }
    MapBoardTile* tile = nullptr;
    for (MapBoardTile* t : FeatureRegistry::Find<DayMap>()->tiles())
      if (t->level() == l && t->subLevel() == s) tile = t;
    if (!tile || !tile->watchButton || !tile->watchButton->gameObject().activeInHierarchy()) {
      ADD_FAILURE() << "no Best on the tile";
      return false;
    }
    FeatureRegistry::Find<DayMap>()->ScrollToDay(l);
    Frames();
    const engine::Rect r = tile->watchButton->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    TapAt({r.x + r.width / 2, r.y + r.height / 2});
    ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>();
    if (!tracker || !tracker->watching()) {
      ADD_FAILURE() << "the run did not start: " << (FeatureRegistry::Find<DayMap>()->notice ? FeatureRegistry::Find<DayMap>()->notice->text : "");
      return false;
    }
    for (int frame = 0; frame < 60 * 90 && !tracker->watchDone(); ++frame) {
      Frames();
      if (CookbookShown()) cookbookOverRun = true;
    }
    return true;
  }
  static bool CookbookShown() {
    const PanelGame* hud = MenuManager::PanelGame();
    return hud && hud->cookBook && hud->cookBook->gameObject().activeInHierarchy();
  }
  bool cookbookOverRun = false;
};

TEST_F(BestRunContactTest, ALessonBoardsBestRunPlaysToItsWin) {
  Start();
  menu_calls::CloseWelcomeCard(scene());
  const std::string board = WinABoard();
  ASSERT_EQ(board, "Day1_1");
  ASSERT_TRUE(LoadBestRun(board)) << "no best run was kept";
  Run(2.0f);  // the complete panel, armed
  ASSERT_TRUE(Tap("PanelCompleted/Card/Continue"));
  Frames(3);
  menu_calls::CloseWelcomeCard(scene());
  engine::LogCapture log;
  ASSERT_TRUE(WatchFromTheMap(0, 0));
  const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>();
  EXPECT_TRUE(tracker->watchDone()) << "the run sits at step "
                                    << (TutorialHandler::current && TutorialHandler::current->activeStep
                                            ? TutorialHandler::current->activeStep->gameObject().name
                                            : "?");
  EXPECT_EQ(session().game()->lastResult, BoardResult::Won);
  EXPECT_FALSE(log.Contains("level_started")) << "watching reported a level start";
  EXPECT_FALSE(cookbookOverRun);

  // Leave in the bar over the HUD's top bar ends the watch, and presses nothing under it.
  ASSERT_TRUE(Tap("WatchBar/Leave"));
  Run(0.5f);
  EXPECT_FALSE(FeatureRegistry::Find<ProgressTracker>()->watching()) << "Leave did not end the watch";
  EXPECT_FALSE(MenuManager::PanelSettings() && MenuManager::PanelSettings()->gameObject().activeInHierarchy())
      << "Leave also opened the settings";
}

// From day 4: a best run of a board that brings a dish plays without the cookbook opening over it
// (watching is not the player's first sight of the dish), even before the player was shown it.
TEST_F(BestRunContactTest, TheCookbookStaysShutOverAWatchedRun) {
  store_.SetInt("levelIndex", 3);
  store_.SetInt("uiLevelText", 8);
  store_.SetInt(DataManager::kFurthestBoardKey, 8);
  Start();
  const std::string board = WinABoard();
  ASSERT_EQ(board, "Day4_1");
  ASSERT_TRUE(LoadBestRun(board));
  Run(2.0f);
  ASSERT_TRUE(Tap("PanelCompleted/Card/Continue"));
  Frames(3);
  if (CookbookShown()) {
    ASSERT_TRUE(Tap("CookBook/Page/Close"));
  }
  store_.DeleteKey(dish_news::ShownKey(9));  // as if the dish had never been shown
  ASSERT_TRUE(WatchFromTheMap(3, 0));
  EXPECT_FALSE(cookbookOverRun) << "the cookbook opened over the watched run";
  EXPECT_EQ(session().game()->lastResult, BoardResult::Won);
}

}  // namespace
