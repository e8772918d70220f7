// The proof run: the human-limited bot as the run's input, watching every served customer.
#include "game/runs/board_proof.h"

#include "game/board/level.h"
#include "game/features/bot/board_bot.h"
#include "game/record/service_margin.h"

namespace {

class ProvingInput : public RunInput {
 public:
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override {
    if (Level* level = engine::Ref<Level>(Level::current).get()) margin.Observe(*level);
    bot.Tick(scene, pointer);
  }
  ServiceMargin margin;
  BoardBot bot{false, BotHands::Human()};
};

}  // namespace

BoardProofRun ProveBoard(const std::string& board, float speed, uint64_t seed) { return PlayBoardAs(board, {}, speed, seed); }

BoardProofRun PlayBoardAs(const std::string& board, const std::function<void(BoardBot&)>& setUp, float speed,
                          uint64_t seed) {
  RunOptions options;
  options.board = board;
  options.speed = speed;
  options.seed = seed;
  ProvingInput input;
  if (setUp) setUp(input.bot);
  BoardProofRun run;
  run.report = PlayBoardRun(options, input);
  run.meanMargin = input.margin.mean();
  run.minMargin = input.margin.min();
  run.scriptProblems = input.bot.planner().scriptProblems();
  return run;
}
