// The cook pool across board changes, through the game's own teardown: cooks on their way when a
// board goes come back to the pool first, so the pool never shrinks from one board to the next.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/features/bot/board_bot.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

namespace {

// Cooks of the pool that are on a line of the current board.
int Travelling(const CookPool& pool) {
  int n = 0;
  for (const Cook* cook : pool.cooks())
    if (cook->gameObject().activeInHierarchy() && cook->connectedLine) ++n;
  return n;
}

TEST(CookPoolTeardown, TravellingCooksComeBackAndThePoolNeverShrinks) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_pool_analytics.jsonl");
  GameSession session(nullptr, 3);
  session.Step();
  Game* game = session.game();
  ASSERT_NE(game, nullptr);
  CookPool* pool = CookPool::Instance.get();
  ASSERT_NE(pool, nullptr);

  // Three board changes the way the game makes them: next level, restart, a board by name.
  const std::vector<void (*)(Game&)> changes = {
      [](Game& g) { g.NextLevel(false, false); },
      [](Game& g) { g.RestartLevel(); },
      [](Game& g) { g.PlayBoard("Day2_2"); },
  };
  game->PlayBoard("Day2_2");
  size_t before = pool->cooks().size();
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE("board change " + std::to_string(i));
    // The bot lays the roads until cooks are on their way.
    BoardBot bot;
    for (int frame = 0; frame < 3600 && Travelling(*pool) < 2; ++frame) {
      bot.Tick(session.scene(), *session.scene().GetService<engine::Pointer>());
      session.Step();
    }
    ASSERT_GE(Travelling(*pool), 2) << "no cook set out";
    before = pool->cooks().size();
    const engine::GameObject* oldBoard = game->currentBoard();
    changes[i](*game);
    session.Step(2);  // the old board goes at the end of the frame
    ASSERT_NE(game->currentBoard(), oldBoard);
    EXPECT_EQ(pool->cooks().size(), before) << "cooks died with the old board";
    for (const Cook* cook : pool->cooks()) {
      EXPECT_FALSE(cook->gameObject().destroyed());
      EXPECT_EQ(cook->transform().parent(), &pool->transform()) << "not back in the pool";
    }
  }
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace
