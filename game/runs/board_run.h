// One board played headless from a fresh in-memory save at a fixed time step, its pointer fed by
// a script, the bot or a recording. Reports the result, the state hashes and every pointer event
// applied, frame by frame, so that the run can be recorded and replayed.
// Relies on GameSession (game/app), Game::PlayBoard and Level::current.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/model/run_record.h"
#include "game/record/proof_settings.h"

namespace engine {
class Pointer;
class Scene;
}  // namespace engine

enum class RunOutcome { Won, Lost, Timeout, Error };

struct RunOptions {
  std::string board;               // sub-level name, the template "_Levels/" + board
  uint64_t seed = 1;
  uint64_t boardSeed = 0;          // the board's own seed (a best run's); 0: it goes on from the session's draws
  float speed = 1.0f;              // time scale while playing (the fast-forward button)
  float step = 1.0f / 60.0f;       // seconds of real time per frame
  float maxSeconds = 600.0f;       // game seconds before the run counts as a timeout
  int hashEvery = 0;               // frames between two recorded hashes; 0: none
  int startCoins = -1;             // the balance the board starts with; -1: the fresh save's
  bool lessonSkipped = false;      // the board starts without its lesson (a run recorded so)
};

// Whatever moves the pointer: called once per frame before the scene steps.
class RunInput {
 public:
  virtual ~RunInput() = default;
  // frame counts from 0 at the board's first frame; playSeconds is play time since then
  // (ScriptClock: game time, and real time while the game's clock stands).
  virtual void Feed(int64_t frame, float playSeconds, engine::Scene& scene, engine::Pointer& pointer) = 0;
};

struct RunReport {
  RunOutcome outcome = RunOutcome::Error;
  std::string error;          // why the run could not start (outcome Error)
  int served = 0, customers = 0, hearts = 0, coins = 0;
  float seconds = 0.0f;       // game seconds since the board started
  // Why the board ended: "served" (won), "hearts" or "timer" (lost); empty on a timeout.
  std::string reason;
  int64_t frames = 0;
  uint64_t finalHash = 0;
  std::vector<std::pair<int64_t, uint64_t>> hashes;  // (frame, hash) every hashEvery frames
  std::vector<RecordedEvent> events;                 // pointer events in the frames they applied

  // "result: won|lost|timeout served=A/B hearts=H coins=C time=T", then " reason=R" when the
  // board ended by itself.
  [[nodiscard]] std::string ResultLine() const;
  // 0 won, 1 lost, 3 timeout, 2 when the run could not start.
  [[nodiscard]] int ExitCode() const;
};

// The options that play board with seed at the settings' speed, step and time limit.
RunOptions PacedRun(const std::string& board, uint64_t seed, const ProofSettings& settings);

// The options that play a recorded run again as it was recorded.
RunOptions ReplayOptions(const RunRecord& record);

// Plays options.board with input to its end. onHash, when given, hears each recorded hash.
RunReport PlayBoardRun(const RunOptions& options, RunInput& input,
                       const std::function<void(int64_t frame, uint64_t hash)>& onHash = {});

// The recording of a finished run: its options, the events it applied and its result, with this
// build's identity and the content version of the asset database's content folder.
[[nodiscard]] RunRecord RecordOf(const RunOptions& options, const RunReport& report);

// Why the recording cannot be replayed here (other content, other rules), or "" when it can.
[[nodiscard]] std::string ReplayRefusal(const RunRecord& record);

// Plays the recording's board with its options and events (check ReplayRefusal first).
RunReport ReplayRun(const RunRecord& record, int hashEvery = 0,
                    const std::function<void(int64_t frame, uint64_t hash)>& onHash = {});

// Plays recorded events back frame by frame (the input of a replay).
class RecordedInput : public RunInput {
 public:
  explicit RecordedInput(std::vector<RecordedEvent> events) : events_(std::move(events)) {}
  void Feed(int64_t frame, float playSeconds, engine::Scene& scene, engine::Pointer& pointer) override;

 private:
  std::vector<RecordedEvent> events_;
  size_t next_ = 0;
};
