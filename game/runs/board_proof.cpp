// The proof run: the human-limited bot as the run's input, watching every served customer.
#include "game/runs/board_proof.h"

#include "engine/core/log.h"
#include "engine/ui/screen.h"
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

BoardProofRun ProveBoard(const std::string& board, const ProofSettings& settings, uint64_t seed) {
  return PlayBoardAs(board, {}, settings, seed);
}

BoardProofRun PlayBoardAs(const std::string& board, const std::function<void(BoardBot&)>& setUp,
                          const ProofSettings& settings, uint64_t seed) {
  // The bot aims in screen pixels: every device proves on the same portrait phone screen, so that
  // a window's or a browser's size cannot change how a proof goes; the device's is put back after.
  struct PhoneScreen {
    engine::Screen device = engine::screen();
    PhoneScreen() { engine::screen().Reset(); }
    ~PhoneScreen() { engine::screen() = device; }
  } phone;
  // A proof is played out of sight: its moves, reports and lessons are not the player's to read
  // (warnings still show).
  struct QuietProof {
    engine::LogLevel was = engine::log::EchoLevel();
    QuietProof() {
      if (static_cast<int>(was) < static_cast<int>(engine::LogLevel::Warning)) engine::log::SetEchoLevel(engine::LogLevel::Warning);
    }
    ~QuietProof() { engine::log::SetEchoLevel(was); }
  } quiet;
  ProvingInput input;
  if (setUp) setUp(input.bot);
  BoardProofRun run;
  run.report = PlayBoardRun(PacedRun(board, seed, settings), input);
  run.meanMargin = input.margin.mean();
  run.minMargin = input.margin.min();
  run.scriptProblems = input.bot.planner().scriptProblems();
  return run;
}
