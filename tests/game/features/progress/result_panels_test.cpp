// What the statistics and the result panels tell the player after a real board: every coin the
// customers paid counts as earned (also those still flying to the counter at the win), "New best"
// only beats an earlier best, and the failed panel says what was served, why the board was lost,
// and leads to the day map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/features/bot/board_bot.h"
#include "game/planner/screen_targets.h"
#include "game/features/progress/complete_stars.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/progress_records.h"
#include "game/features/progress/progress_tracker.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"

namespace {

using K = engine::Pointer::EventKind;

class ResultPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    store.SetInt("levelIndex", 1);  // past the first day's welcome and lessons
    store.SetInt("uiLevelText", 2);
    store.SetInt("coins", 50);
    session = std::make_unique<GameSession>(&store, 4);
    session->Step(3);
    game = session->game();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    session.reset();
    GameServices::Get().ResetToHeadless();
  }
  engine::Pointer& pointer() { return *session->scene().GetService<engine::Pointer>(); }
  // The bot plays board until its result; then the result panel has time to show.
  void PlayOut(const std::string& board) {
    ASSERT_TRUE(game->PlayBoard(board));
    BoardBot bot;
    for (int i = 0; i < 60 * 120 && game->lastResult == BoardResult::None; ++i) {
      bot.Tick(session->scene(), pointer());
      session->Step();
    }
    session->RunSeconds(1.5f);
  }
  void Tap(const engine::Button* button) {
    const auto at = ButtonCenter(button);
    ASSERT_TRUE(at.has_value());
    pointer().Queue({K::Press, *at});
    session->Step();
    pointer().Queue({K::Release, *at});
    session->Step(2);
  }

  engine::MemoryStore store;
  std::unique_ptr<GameSession> session;
  Game* game = nullptr;
};

// The win collects the coins left on the board: they fly to the counter while the statistics are
// written, and count all the same.
TEST_F(ResultPanels, CoinsEarnedCountsEveryCoinTheCustomersPaid) {
  const int start = game->Coins();
  PlayOut("Day1_2");
  ASSERT_EQ(game->lastResult, BoardResult::Won);
  const int paid = Level::current->coinsPaid;
  EXPECT_GT(paid, 0);
  MenuManager::PanelCompleted()->OnNextLevelClicked();
  session->RunSeconds(4.0f);  // every coin has reached the counter
  const int earned = game->Coins() - start - Game::properties->constantReward;
  EXPECT_EQ(earned, paid);
  EXPECT_EQ(LoadStatistics().coinsEarned, earned);
  EXPECT_EQ(LoadBest("Day1_2").coins, earned);
}

TEST_F(ResultPanels, NewBestIsSaidOnlyWhenAnEarlierBestWasBeaten) {
  struct Case {
    const char* what;
    bool earlierBest;
    const char* note;
  };
  const Case cases[] = {
      {"first win of the board", false, ""},
      {"a win over a one-star best", true, "New best for this board!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.earlierBest) SaveBest("Day1_2", {1, 1, 500.0f, 0});
    else store.DeleteKey("progress_best_Day1_2");
    PlayOut("Day1_2");
    ASSERT_EQ(game->lastResult, BoardResult::Won);
    const CompleteStars* stars = session->scene().FindObjectOfType<CompleteStars>(true);
    ASSERT_TRUE(stars && stars->note);
    EXPECT_EQ(stars->note->text, c.note);
    MenuManager::DisableAllMenus();
  }
}

TEST_F(ResultPanels, TheFailedPanelSaysWhatWasServedAndWhyAndLeadsToTheMap) {
  struct Case {
    const char* what;
    int hearts;  // left when the board ends
    const char* reason;
  };
  const Case cases[] = {
      {"hearts ran out", 0, "Out of hearts"},
      {"the clock ran out", 3, "Out of time: 4 guests were still waiting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(game->PlayBoard("Day2_1"));
    session->Step(3);
    Level* level = Level::current.get();
    ASSERT_NE(level, nullptr);
    level->completedCustomersCount = level->customerCount - 4;
    level->currentHeartsCount = c.hearts;
    game->GameFail();
    session->Step(2);
    PanelFailed* failed = MenuManager::PanelFailed();
    ASSERT_TRUE(failed->gameObject().activeInHierarchy());
    ASSERT_TRUE(failed->txtServed && failed->txtReason);
    EXPECT_EQ(failed->txtServed->text, "Served " + std::to_string(level->customerCount - 4) + " of " +
                                           std::to_string(level->customerCount));
    EXPECT_EQ(failed->txtReason->text.rfind(c.reason, 0), 0u) << failed->txtReason->text;
    MenuManager::DisableAllMenus();
    session->Step();
  }
  // The way to the map, tapped through the pointer; the map's Close comes back to the panel.
  ASSERT_TRUE(game->PlayBoard("Day2_1"));
  session->Step(3);
  game->GameFail();
  session->RunSeconds(1.0f);  // the panel takes presses once it has been seen
  PanelFailed* failed = MenuManager::PanelFailed();
  const engine::Button* mapButton = nullptr;
  for (const engine::Button* b : failed->gameObject().GetComponentsInChildren<engine::Button>())
    if (b->gameObject().name == "Map") mapButton = b;
  ASSERT_NE(mapButton, nullptr);
  Tap(mapButton);
  ASSERT_NE(FeatureRegistry::Find<DayMap>(), nullptr);
  EXPECT_TRUE(FeatureRegistry::Find<DayMap>()->isOpen());
  FeatureRegistry::Find<DayMap>()->Close();
  session->Step();
  EXPECT_TRUE(failed->gameObject().activeInHierarchy());
  // Back on the panel, its map button takes a press again: the board is lost and its clock stands.
  session->RunSeconds(1.0f);
  EXPECT_TRUE(mapButton->IsInteractable()) << "the map button stays locked after its first press";
  Tap(mapButton);
  EXPECT_TRUE(FeatureRegistry::Find<DayMap>()->isOpen());
}

}  // namespace
