// The board of the day made while the game runs (after its first frame): the same board and the
// same proof as when it is made before the game starts, no records of the proof in the player's
// analytics, and the live game goes on exactly as it would have without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/memory_store.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/app/game_session.h"
#include "game/app/register_game_components.h"
#include "game/board/level.h"
#include "game/feedback/analytics_manager.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/daily_maker.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/menu_calls.h"
#include "game/record/state_hash.h"
#include "tests/game/day_three_save.h"

namespace {

// Runs the board of day three from the logo on for a while, making the board of date between the
// two halves when asked; returns the board's hash at the end and a draw of the game's random source.
struct LiveRun {
  uint64_t boardHash = 0;
  uint32_t nextDraw = 0;
  std::vector<std::string> reports;
};

LiveRun PlayLive(const DailyDate* date, DailyBoard* madeMeanwhile) {
  LiveRun run;
  Tarvo::AnalyticsManager::SetReportSink([&run](std::string_view line) { run.reports.emplace_back(line); });
  engine::MemoryStore store;
  SaveOnDayThree(store);
  {
    GameSession session(&store, 42, "Loading");
    session.Step(400);
    EXPECT_NE(Level::current.get(), nullptr) << "the board of day three is in play";
    EXPECT_EQ(Game::state, GameState::play);
    if (date) {
      Game* game = session.game();
      engine::Scene* scene = engine::Scene::active();
      const int64_t frame = engine::clock().frameCount();
      const size_t reportsBefore = run.reports.size();
      const std::string title = menu_calls::HudTitle();
      *madeMeanwhile = MakeBoardOfTheDay(*date);
      EXPECT_EQ(run.reports.size(), reportsBefore) << "the proof sent reports: " << run.reports.back();
      EXPECT_EQ(session.game(), game);
      EXPECT_EQ(engine::Scene::active(), scene);
      EXPECT_EQ(engine::clock().frameCount(), frame);
      EXPECT_EQ(&GameServices::Get().store(), &store);
      EXPECT_EQ(Game::state, GameState::play);
      EXPECT_EQ(menu_calls::HudTitle(), title) << "the HUD the game reaches is the live one";
    }
    session.Step(400);
    run.boardHash = BoardStateHash(session.scene());
    run.nextDraw = Game::random.Next();
  }
  Tarvo::AnalyticsManager::SetReportSink(nullptr);
  return run;
}

TEST(DailyBoardAside, MadeWhileTheGamePlaysItIsTheStartupBoardAndTheGameGoesOnAsWithout) {
  RegisterGameComponents();
  const DailyDate date = *DailyDate::Parse("2026-12-26");  // a Saturday: a hard board, many tries
  const DailyBoard atStart = MakeBoardOfTheDay(date);
  ASSERT_TRUE(atStart.ok()) << atStart.error;

  const LiveRun without = PlayLive(nullptr, nullptr);
  DailyBoard aside;
  const LiveRun with = PlayLive(&date, &aside);
  ASSERT_TRUE(aside.ok()) << aside.error;
  EXPECT_EQ(aside.hash, atStart.hash);
  EXPECT_EQ(aside.seed, atStart.seed);
  EXPECT_EQ(aside.tries, atStart.tries);
  EXPECT_EQ(aside.proof.frames, atStart.proof.frames);
  EXPECT_EQ(aside.proof.finalHash, atStart.proof.finalHash) << "the proof played differently";

  EXPECT_NE(without.boardHash, 0u);
  EXPECT_EQ(with.boardHash, without.boardHash) << "the live board changed";
  EXPECT_EQ(with.nextDraw, without.nextDraw) << "the live random source moved";
  EXPECT_EQ(with.reports.size(), without.reports.size());
  engine::TemplateLibrary::Get().Forget(std::string(Game::kLevelsFolder) + kDailyBoardName);
}

}  // namespace
