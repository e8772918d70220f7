// The shipped game scene run headless: it builds, starts on the saved level and keeps saving.
#include <gtest/gtest.h>

#include "engine/save/memory_store.h"
#include "game/app/game_session.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"

namespace {

TEST(GameSession, TheShippedSceneStartsTheFirstBoardOfAFreshInstall) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_session_analytics.jsonl");
  engine::MemoryStore store;
  {
    GameSession session(&store, 7);
    session.RunSeconds(2.0f);
    ASSERT_NE(session.game(), nullptr);
    EXPECT_NE(session.level(), nullptr);
    EXPECT_EQ(session.game()->currentLevelIndex, 0);
    EXPECT_EQ(session.game()->currentSubLevelIndex, 0);
    EXPECT_EQ(session.DayLabel(), "Day 1");
    EXPECT_EQ(Game::state, GameState::play);
    EXPECT_EQ(session.Summary().rfind("day=Day 1 level=0 sublevel=0 coins=", 0), 0u) << session.Summary();
  }
  EXPECT_TRUE(store.HasKey("coins"));
  GameServices::Get().SetStore(nullptr);
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace

namespace {

TEST(GameSession, TheLoadingSceneOpensTheGameSceneAfterTheTitleCard) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_session_analytics.jsonl");
  GameSession session(nullptr, 1, "Loading");
  session.RunSeconds(1.0f);
  EXPECT_EQ(session.scene().name(), "Loading");
  session.RunSeconds(1.0f);
  EXPECT_EQ(session.scene().name(), "Game");
  session.Step(2);
  EXPECT_NE(session.game(), nullptr);
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace
