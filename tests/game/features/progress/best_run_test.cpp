// Records of a real game: the bot wins boards through the game's own flow on a save file, a new
// session on that file finds the stars, the best results and the best runs, and each best run
// replays on its own to the final hash it was recorded with.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/save/sqlite_store.h"
#include "engine/templates/template_library.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/boardlink/linked_board.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/record/state_hash.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/game_state.h"
#include "game/flow/menu_calls.h"
#include "game/features/progress/progress_records.h"
#include "game/features/progress/progress_tracker.h"

namespace {

constexpr float kSpeed = 4.0f;

std::string TempSave(const char* name) {
  const auto path = std::filesystem::temp_directory_path() / (std::string("brigade_progress_") + name + "_" +
                                                               std::to_string(::getpid()) + ".db");
  std::filesystem::remove(path);
  return path.string();
}

// The bot plays on from the saved board through the result panels until `boards` boards are won
// (a minute of game time each at most); the names of the boards won, in order.
std::vector<std::string> WinBoards(GameSession& session, int boards) {
  std::vector<std::string> won;
  BoardBot bot;
  engine::ObjectId counted{};
  if (ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&session.scene())) tracker->drivenSpeed = kSpeed;
  for (int frame = 0; frame < boards * 60 * 90 && static_cast<int>(won.size()) < boards; ++frame) {
    Game* game = session.game();
    Level* level = Level::current.get();
    if (game && level && game->lastResult == BoardResult::Won && level->id() != counted) {
      counted = level->id();
      won.push_back(game->boardName);
    }
    if (auto* pointer = session.scene().GetService<engine::Pointer>()) bot.Tick(session.scene(), *pointer);
    if (Game::state == GameState::play && engine::clock().timeScale() == 1.0f) engine::clock().SetTimeScale(kSpeed);
    session.Step(1, GameSession::kDefaultStep);
  }
  session.Step(3, GameSession::kDefaultStep);  // the tracker closes the run a frame after its result
  if (ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&session.scene())) tracker->drivenSpeed = 1.0f;
  return won;
}

TEST(BestRun, SurvivesARestartAndReplaysToItsHash) {
  const std::string file = TempSave("best");
  std::vector<std::string> won;
  {
    auto store = engine::SqliteStore::Open(file);
    ASSERT_TRUE(store);
    GameSession session(store.get(), 7);
    session.Step();
    menu_calls::CloseWelcomeCard(session.scene());  // a replay has no welcome card to tap
    won = WinBoards(session, 2);
    ASSERT_EQ(won.size(), 2u);
    const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->lastOutcome().board, won[1]);
    EXPECT_GE(tracker->lastOutcome().stars, 1);
  }
  GameServices::Get().ResetToHeadless();
  std::vector<RunRecord> runs;
  {
    auto store = engine::SqliteStore::Open(file);
    ASSERT_TRUE(store);
    GameSession session(store.get(), 8);
    session.Step();
    for (const std::string& board : won) {
      const BoardBest best = LoadBest(board);
      EXPECT_GE(best.stars, 1) << board;
      EXPECT_LE(best.stars, 3) << board;
      EXPECT_EQ(best.hearts, 3) << board;
      EXPECT_GT(best.seconds, 1.0f) << board;
      EXPECT_GT(best.coins, 0) << board;
      auto run = LoadBestRun(board);
      ASSERT_TRUE(run) << board;
      EXPECT_FALSE(run->events.empty()) << board;
      runs.push_back(*run);
    }
    const PlayStatistics stats = LoadStatistics();
    EXPECT_EQ(stats.boardsWon, 2);
    EXPECT_EQ(stats.bestStreak, 2);
    EXPECT_GE(stats.dishesServed, 6);
    EXPECT_EQ(stats.customersLost, 0);
  }
  GameServices::Get().ResetToHeadless();
  // Each best run on its own, as `brigade-sim replay` plays it.
  for (const RunRecord& run : runs) {
    RecordedInput input(run.events);
    const RunReport report = PlayBoardRun(ReplayOptions(run), input);
    EXPECT_EQ(report.ResultLine(), run.resultLine) << run.board;
    EXPECT_EQ(HashText(report.finalHash), run.finalHash) << run.board;
  }
  std::filesystem::remove(file);
}

// A different board sits under the linked name each time: the player's win there counts in the
// statistics but leaves no best result and no best run for the name.
TEST(BestRun, ALinkedBoardCountsInTheStatisticsButKeepsNoBest) {
  GameServices::Get().ResetToHeadless();
  const std::string linked = std::string(Game::kLevelsFolder) + boardlink::kLinkedBoard;
  engine::DataErrors errors;
  engine::TemplateLibrary::Get().Put(linked, *engine::TemplateLibrary::Get().Load("_Levels/Day1_2", errors));
  {
    engine::MemoryStore store;
    store.SetInt("levelIndex", 1);
    store.SetInt("uiLevelText", 2);
    GameSession session(&store, 4);
    session.Step(3);
    ASSERT_TRUE(session.game()->PlayBoard(boardlink::kLinkedBoard));
    BoardBot bot;
    for (int i = 0; i < 60 * 120 && session.game()->lastResult == BoardResult::None; ++i) {
      bot.Tick(session.scene(), *session.scene().GetService<engine::Pointer>());
      session.Step();
    }
    ASSERT_EQ(session.game()->lastResult, BoardResult::Won);
    session.Step(3);
    EXPECT_EQ(FeatureRegistry::Find<ProgressTracker>()->lastOutcome().board, boardlink::kLinkedBoard);
    EXPECT_GE(FeatureRegistry::Find<ProgressTracker>()->lastOutcome().stars, 1);
    EXPECT_FALSE(FeatureRegistry::Find<ProgressTracker>()->lastOutcome().newBest);
    EXPECT_EQ(LoadStatistics().boardsWon, 1);
    EXPECT_EQ(LoadBest(boardlink::kLinkedBoard).stars, 0);
    EXPECT_FALSE(LoadBestRun(boardlink::kLinkedBoard));
  }
  engine::TemplateLibrary::Get().Forget(linked);
  GameServices::Get().ResetToHeadless();
}

}  // namespace
