// Proving a board: the bot with a person's hands plays it headless, fast-forwarded, with the one
// set of proof settings (game/record/proof_settings.h), and the result says whether it won and how
// much patience its customers had left. A board the bot wins this way is one a person can win;
// its link then carries the proof mark. Relies on PlayBoardRun, BoardBot (BotHands::Human) and
// ServiceMargin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/record/proof_settings.h"
#include "game/runs/board_run.h"

class BoardBot;

struct BoardProofRun {
  RunReport report;          // the run's end (won, lost, timeout or could not start)
  float meanMargin = 0.0f;   // mean fraction of patience left at service (0..1)
  float minMargin = 0.0f;    // smallest such fraction
  std::vector<std::string> scriptProblems;  // lines of a script that named no station, or never connected
  [[nodiscard]] bool won() const { return report.outcome == RunOutcome::Won; }
};

// Plays the sub-level board (template "_Levels/" + board) to its end with human hands at the
// settings' speed, step and time limit, seeded with seed.
BoardProofRun ProveBoard(const std::string& board, const ProofSettings& settings = kProofSettings,
                         uint64_t seed = kProofSettings.boardSeed);

// The same run with the bot set up first (as a simple player, or playing a lesson's lines).
BoardProofRun PlayBoardAs(const std::string& board, const std::function<void(BoardBot&)>& setUp,
                          const ProofSettings& settings = kProofSettings, uint64_t seed = kProofSettings.boardSeed);
