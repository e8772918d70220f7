// The day map on a real game session: what it shows for a save part-way through the days, taps
// on it through the pointer (locked boards, reached ones), that boards played from it never move
// the saved level keys backwards, and watching a best run (the finger held off the board, the run
// playing to its recorded end, the balance given back on leaving).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/features/bot/board_bot.h"
#include "game/planner/screen_targets.h"
#include "game/record/state_hash.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/game_state.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_records.h"
#include "game/features/progress/progress_tracker.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_cook_book.h"
#include "tests/game/day_three_save.h"

namespace {

using K = engine::Pointer::EventKind;

class DayMapTest : public ::testing::Test {
 protected:
  // A game on a save that has reached the first board of day 3 (levelIndex 2, five boards
  // advanced), as a player who played days 1 and 2 would have it.
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    SaveOnDayThree(store);
    session = std::make_unique<GameSession>(&store, 5);
    session->Step(5);
    game = session->game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->boardName, "Day3_1");
    map = FeatureRegistry::Find<DayMap>();
    ASSERT_NE(map, nullptr);
  }
  void TearDown() override {
    session.reset();
    GameServices::Get().ResetToHeadless();
  }

  engine::Pointer& pointer() { return *session->scene().GetService<engine::Pointer>(); }
  void Tap(glm::vec2 at) {
    pointer().Queue({K::Press, at});
    session->Step();
    pointer().Queue({K::Release, at});
    session->Step(2);
  }
  void TapButton(const engine::Button* button) {
    const auto at = ButtonCenter(button);
    ASSERT_TRUE(at.has_value());
    Tap(*at);
  }
  // The tile of a board, its day scrolled into view.
  MapBoardTile* Tile(int level, int subLevel) {
    map->ScrollToDay(level);
    session->Step();
    for (MapBoardTile* t : map->tiles())
      if (t->level() == level && t->subLevel() == subLevel) return t;
    return nullptr;
  }
  // Waits until the day map's button is offered (a tutorial step may hold the game first).
  void OpenMap() {
    for (int i = 0; i < 600 && !(map->openButton && map->openButton->gameObject().activeInHierarchy()); ++i) session->Step();
    TapButton(map->openButton.get());
    ASSERT_TRUE(map->isOpen());
  }
  int SavedLevel() { return store.GetInt("levelIndex", -1); }
  int SavedDayCounter() { return store.GetInt("uiLevelText", -1); }

  engine::MemoryStore store;
  std::unique_ptr<GameSession> session;
  Game* game = nullptr;
  DayMap* map = nullptr;
};

TEST_F(DayMapTest, ShowsEveryBoardOfTheLevelListWithTheReachedOnesOpenAndTheCurrentOneMarked) {
  OpenMap();
  EXPECT_EQ(Game::state, GameState::pause);
  size_t boards = 0;
  for (const auto& level : game->levelsHolder->Levels) boards += level.subLevels.size();
  ASSERT_EQ(map->tiles().size(), boards);
  for (MapBoardTile* t : map->tiles()) {
    const int order = game->BoardOrder(t->level(), t->subLevel());
    const MapBoardTile::Reach want = order == 5  ? MapBoardTile::Reach::Current
                                     : order < 5 ? MapBoardTile::Reach::Reached
                                                 : MapBoardTile::Reach::Locked;
    EXPECT_EQ(t->reach(), want) << t->level() << "/" << t->subLevel();
  }
  TapButton(map->closeButton.get());
  EXPECT_FALSE(map->isOpen());
}

// The save has played five boards and stands on the level list's third level: the HUD says
// "Day 6" (boards played), the cookbook says the same, and the map calls its rows chapters, so no
// screen names another day.
TEST_F(DayMapTest, TheHudTheCookbookAndTheMapNeverSayTwoDays) {
  const PanelGame* hud = MenuManager::PanelGame();
  ASSERT_TRUE(hud && hud->txtLevel && hud->cookBook && hud->cookBook->dayText);
  EXPECT_EQ(hud->txtLevel->text, "Day 6");
  EXPECT_EQ(hud->cookBook->dayText->text, "Day 6");
  OpenMap();
  int rows = 0;
  for (engine::Text* text : map->list->gameObject().GetComponentsInChildren<engine::Text>()) {
    if (text->gameObject().name != "Title") continue;
    EXPECT_EQ(text->text, DayMap::ChapterTitle(rows)) << "row " << rows;
    EXPECT_EQ(text->text.find("Day"), std::string::npos) << text->text;
    ++rows;
  }
  EXPECT_EQ(rows, static_cast<int>(game->levelsHolder->Levels.size()));
}

TEST_F(DayMapTest, ALockedBoardSaysWhyAndAReachedOneOpens) {
  OpenMap();
  MapBoardTile* locked = Tile(4, 0);
  ASSERT_NE(locked, nullptr);
  TapButton(locked->button.get());
  EXPECT_TRUE(map->isOpen());
  EXPECT_EQ(game->boardName, "Day3_1");
  EXPECT_FALSE(map->notice->text.empty());

  TapButton(Tile(0, 1)->button.get());
  EXPECT_FALSE(map->isOpen());
  EXPECT_EQ(game->boardName, "Day1_2");
  EXPECT_EQ(game->currentLevelIndex, 0);
  EXPECT_EQ(game->currentSubLevelIndex, 1);
  EXPECT_EQ(Game::state, GameState::play);
}

// Day 1's second board, then on through day 2 and back to the furthest board: the saved level
// and the day counter stay as they were until the walk passes the furthest board.
TEST_F(DayMapTest, PlayingAnEarlierBoardNeverMovesTheSavedProgressBackwards) {
  ASSERT_TRUE(game->PlayFromMap(0, 1));
  EXPECT_TRUE(game->replayingBehind());
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_EQ(SavedDayCounter(), 5);
  struct Step {
    const char* action;
    const char* board;
    int savedLevel, dayCounter;
    bool behind;
  };
  const Step steps[] = {
      {"next", "Day2_1", 2, 5, true},    {"restart", "Day2_1", 2, 5, true}, {"next", "Day2_2", 2, 5, true},
      {"next", "Day2_3", 2, 5, true},    {"next", "Day3_1", 2, 5, false},   {"next", "Day3_2", 2, 6, false},
      {"restart", "Day3_1", 2, 6, false}, {"next", "Day3_2", 2, 7, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " to " + s.board);
    if (std::string(s.action) == "next") game->NextLevel(false, false);
    else game->RestartLevel();
    session->Step();
    EXPECT_EQ(game->boardName, s.board);
    EXPECT_EQ(SavedLevel(), s.savedLevel);
    EXPECT_EQ(SavedDayCounter(), s.dayCounter);
    EXPECT_EQ(game->replayingBehind(), s.behind);
  }
  EXPECT_EQ(store.GetInt(DataManager::kFurthestBoardKey, -1), 6);
}

TEST_F(DayMapTest, ABestRunPlaysOnTheBoardWithTheFingerHeldOffAndLeavingGivesTheBalanceBack) {
  // The player wins day 1's first board from the map: its best run is kept.
  ASSERT_TRUE(game->PlayFromMap(0, 0));
  BoardBot bot;
  for (int i = 0; i < 60 * 120 && game->lastResult == BoardResult::None; ++i) {
    bot.Tick(session->scene(), pointer());
    session->Step();
  }
  ASSERT_EQ(game->lastResult, BoardResult::Won);
  session->Step(2);
  const auto run = LoadBestRun("Day1_1");
  ASSERT_TRUE(run);
  // Back on the furthest board, with some coins of their own.
  ASSERT_TRUE(game->PlayFromMap(2, 0));
  session->RunSeconds(2.0f);  // the coins of the boards left behind have reached the counter
  game->SetCoins(123);
  session->Step(3);

  OpenMap();
  MapBoardTile* first = Tile(0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->watchButton && first->watchButton->gameObject().activeInHierarchy());
  TapButton(first->watchButton.get());
  ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>();
  ASSERT_TRUE(tracker->watching());
  EXPECT_FALSE(map->isOpen());
  EXPECT_EQ(game->boardName, "Day1_1");
  EXPECT_TRUE(map->watchBar->activeInHierarchy());
  // The player's own finger on the board changes nothing: the run plays as recorded.
  const glm::vec2 middle{540.0f, 960.0f};
  for (int i = 0; i < 60 * 120 && !tracker->watchDone(); ++i) {
    if (i % 40 == 0) pointer().Queue({K::Press, middle});
    if (i % 40 == 20) pointer().Queue({K::Release, middle + glm::vec2(0, 300)});
    session->Step();
  }
  ASSERT_TRUE(tracker->watchDone()) << "recorded " << run->resultLine << "; the watch served "
                                    << Level::current->completedCustomersCount;
  session->Step(2);
  EXPECT_EQ(tracker->lastOutcome().result, BoardResult::Won);
  EXPECT_TRUE(tracker->lastOutcome().watched);
  EXPECT_EQ(tracker->lastOutcome().stars, LoadBest("Day1_1").stars);
  EXPECT_FALSE(map->isOpen());  // no complete panel either: the watcher leaves when they like
  // Leave: a tap of the player's finger on the bar's button.
  const engine::Rect leave = map->leaveButton->screenRect();
  Tap(leave.center());
  EXPECT_FALSE(tracker->watching());
  EXPECT_EQ(game->boardName, "Day3_1");
  EXPECT_EQ(game->Coins(), 123);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_FALSE(store.HasKey(progress_keys::kWatchCoins));
  EXPECT_EQ(LoadStatistics().boardsWon, 1);  // a watched win is not the player's
}

}  // namespace
