// `brigade-sim play --watch`: the run at the pace of real time (times its speed), told in the
// terminal as it happens: the bot's moves, the board's warnings, every customer served, heart
// lost and coin counted, each with the game time. Wraps the run's real input.
#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/runs/board_run.h"

class WatchedInput : public RunInput {
 public:
  // inner feeds the pointer; stepSeconds is the real time of one frame (the run's step).
  WatchedInput(std::unique_ptr<RunInput> inner, float stepSeconds);
  ~WatchedInput() override;
  void Feed(int64_t frame, float playSeconds, engine::Scene& scene, engine::Pointer& pointer) override;

 private:
  void Tell(float playSeconds, const std::string& what);

  std::unique_ptr<RunInput> inner_;
  float stepSeconds_;
  engine::LogCapture log_;  // the log, shown here instead of on stderr
  size_t logSeen_ = 0;
  int served_ = -1, hearts_ = -1, coins_ = -1;
};
