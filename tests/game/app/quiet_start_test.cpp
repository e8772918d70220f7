// A start says what happened once: a board asked for by name (the desktop's --board, the
// simulator's play) is the only board that reports a level start, and a proof played out of
// sight (the daily board's) leaves no information lines behind.
#include "tests/game/app/contact_fixture.h"

#include "game/runs/board_proof.h"
#include "game/runs/board_run.h"

namespace {

using QuietStartTest = ContactTest;

int LevelStarts(const engine::LogCapture& log) {
  int starts = 0;
  for (const auto& line : log.lines()) starts += line.text.find("\"event\":\"level_started\"") != std::string::npos ? 1 : 0;
  return starts;
}

TEST_F(QuietStartTest, ABoardAskedForByNameIsTheOnlyOneThatStarts) {
  engine::LogCapture log;
  Game::openingBoard = "Day2_1";
  Start();
  Frames(2);
  EXPECT_EQ(session().game()->boardName, "Day2_1");
  EXPECT_TRUE(Game::openingBoard.empty());
  EXPECT_EQ(Widget("WelcomeCard/Card"), nullptr) << "a board opened by name skips the welcome";
  EXPECT_EQ(LevelStarts(log), 1);
}

TEST_F(QuietStartTest, APlayRunReportsOneLevelStart) {
  engine::LogCapture log;
  RecordedInput idle({});
  RunOptions options;
  options.board = "Day2_1";
  options.maxSeconds = 2.0f;
  PlayBoardRun(options, idle);
  EXPECT_EQ(LevelStarts(log), 1);
}

TEST_F(QuietStartTest, AProofPlaysWithoutEchoingItsMoves) {
  engine::log::SetEchoLevel(engine::LogLevel::Info);
  const BoardProofRun run = ProveBoard("Day2_1");
  EXPECT_TRUE(run.won());
  EXPECT_EQ(engine::log::EchoLevel(), engine::LogLevel::Info) << "the echo level is given back";
}

}  // namespace
