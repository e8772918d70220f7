// The fixed-step loop around one board: fresh session, PlayBoard, feed, step, record, hash.
#include "game/runs/board_run.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/asset_database.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/record/content_version.h"
#include "game/record/state_hash.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/tutorial/lesson_memory.h"
#include "game/flow/game_state.h"
#include "game/service/game_timer.h"
#include "game/service/input_script.h"

// Plays one board frame by frame and turns the finished run into a record that can be played
// again. PlayBoardRun owns a GameSession, lets a RunInput queue pointer events before each step
// and keeps the events each step applied in the RunReport. RecordOf packs those events with the
// options, and ReplayRun feeds them back through RecordedInput into the same loop. Session, Level
// and Game are reached through class-wide handles, so the report is filled while the session still
// stands.
std::string RunReport::ResultLine() const {
  const char* word = outcome == RunOutcome::Won ? "won" : outcome == RunOutcome::Lost ? "lost" : "timeout";
  return FormatResultLine(word, served, customers, hearts, coins, seconds, reason);
}

// The return after the switch answers for a value outside the enum, with the same code as a run
// that could not start.
int RunReport::ExitCode() const {
  switch (outcome) {
    case RunOutcome::Won: return 0;
    case RunOutcome::Lost: return 1;
    case RunOutcome::Timeout: return 3;
    case RunOutcome::Error: return 2;
  }
  return 2;
}

// Call it after the run, since events, result line and final hash come from the report.
// ReplayOptions reads these option fields back one by one, so an option that changes play has to
// be added in both places. hashEvery stays out, because the caller of a replay chooses it.
RunRecord RecordOf(const RunOptions& options, const RunReport& report) {
  RunRecord rec;
  rec.board = options.board;
  rec.seed = options.seed;
  rec.boardSeed = options.boardSeed;
  rec.speed = options.speed;
  rec.step = options.step;
  rec.maxSeconds = options.maxSeconds;
  rec.startCoins = options.startCoins;
  rec.lessonSkipped = options.lessonSkipped;
  rec.contentVersion = ContentVersion(engine::AssetDatabase::Get().contentRoot());
  rec.build = BuildIdentity();
  rec.events = report.events;
  rec.resultLine = report.ResultLine();
  rec.finalHash = HashText(report.finalHash);
  return rec;
}

// Content is compared first and must match exactly, while the build is judged by SameRules. The
// text is only an answer: ReplayRun does not ask for it.
std::string ReplayRefusal(const RunRecord& record) {
  const std::string content = ContentVersion(engine::AssetDatabase::Get().contentRoot());
  if (content != record.contentVersion)
    return "recorded with content " + record.contentVersion + ", this content is " + content;
  if (!SameRules(record.build))
    return "recorded by build " + record.build + " with other rules than this " + BuildIdentity();
  return "";
}

// Only pace and time limit come from settings. The seed is the caller's, and boardSeed stays 0, so
// the board draws from the session's stream.
RunOptions PacedRun(const std::string& board, uint64_t seed, const ProofSettings& settings) {
  RunOptions options;
  options.board = board;
  options.seed = seed;
  options.speed = settings.speed;
  options.step = settings.step;
  options.maxSeconds = settings.maxSeconds;
  return options;
}

RunOptions ReplayOptions(const RunRecord& record) {
  RunOptions options;
  options.board = record.board;
  options.seed = record.seed;
  options.boardSeed = record.boardSeed;
  options.speed = record.speed;
  options.step = record.step;
  options.maxSeconds = record.maxSeconds;
  options.startCoins = record.startCoins;
  options.lessonSkipped = record.lessonSkipped;
  return options;
}

RunReport ReplayRun(const RunRecord& record, int hashEvery, const std::function<void(int64_t, uint64_t)>& onHash) {
  RunOptions options = ReplayOptions(record);
  options.hashEvery = hashEvery;
  RecordedInput input(record.events);
  return PlayBoardRun(options, input, onHash);
}

void RecordedInput::Feed(int64_t frame, float, engine::Scene&, engine::Pointer& pointer) {
  // Events must be sorted by frame, as the loop stops at the first later one. With events at
  // frames 0, 5 and 5, the call for frame 5 queues the last two in their recorded order. next_
  // never goes back, so one RecordedInput serves one run.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    pointer.Queue({events_[next_].kind, events_[next_].position});
    ++next_;
  }
}

namespace {

// Without a Level or a Game the fields concerned keep their zeros.
void ReadBoard(RunReport& report) {
  if (Level* level = Level::current.get()) {
    report.served = level->completedCustomersCount;
    report.customers = level->customerCount;
    report.hearts = level->currentHeartsCount;
  }
  if (Game* game = Game::Instance.get()) report.coins = game->Coins();
}

}  // namespace

RunReport PlayBoardRun(const RunOptions& options, RunInput& input,
                       const std::function<void(int64_t, uint64_t)>& onHash) {
  // The outcome starts as Error, so each early return below only has to fill in the error text.
  RunReport report;
  // A board run goes on from the session's seed, so that a seed gives the run it always gave;
  // a best run recorded in a game carries its board's own seed.
  struct SeedEachBoard {
    bool was = Game::seedEachBoard;
    SeedEachBoard() { Game::seedEachBoard = false; }
    ~SeedEachBoard() { Game::seedEachBoard = was; }
  } keepStream;
  // Declared after keepStream and so destroyed before it: the seeding flag stays off for the
  // session's whole life.
  GameSession session(nullptr, options.seed);
  if (!session.started()) {
    report.error = session.FaultText();
    return report;
  }
  // The game starts and builds the board the save points at, which the run's board replaces
  // before the player could see it: that first board reports nothing. (It is still built: its
  // draws belong to the stream every recorded run replays.)
  Tarvo::AnalyticsManager* analytics = Tarvo::AnalyticsManager::Instance.get();
  if (analytics) analytics->SetEnabled(false);
  session.Step(1, options.step);
  if (analytics) analytics->SetEnabled(true);
  Game* game = session.game();
  if (!game) {
    report.error = "the game scene has no Game";
    return report;
  }
  // Balance, board seed and lesson choice are set before PlayBoard so that they are in place when
  // the board is created. A startCoins of 0 is a real balance; only a negative value keeps the
  // save's own.
  if (options.startCoins >= 0) game->SetCoins(options.startCoins);
  game->nextBoardSeed = options.boardSeed;
  lesson_memory::SetNextStart(options.lessonSkipped ? lesson_memory::NextStart::Skipped : lesson_memory::NextStart::Shown);
  const bool opened = game->PlayBoard(options.board);
  lesson_memory::SetNextStart(lesson_memory::NextStart::AsSaved);  // for this board only
  if (!opened) {
    report.error = "board '" + options.board + "' cannot be opened:";
    for (const std::string& line : game->refusedBoard().lines()) report.error += "\n" + line;
    return report;
  }
  Level* level = Level::current.get();
  // PlayBoard may report success while the current Level is missing or belongs to another board;
  // playing on would then measure the wrong one.
  if (!level || game->currentBoard() != &level->gameObject()) {
    report.error = "board '" + options.board + "' could not be created (is there a template _Levels/" +
                   options.board + "?)";
    return report;
  }
  // Taken after the board is open, so the opening step does not count towards the run's seconds.
  const double start = engine::clock().timePrecise();
  ScriptClock playClock;  // scripts act on paused screens too (a tutorial step, the cookbook)
  // A stalled board (paused for ever) still ends: real time is capped as well.
  const double realCap = options.maxSeconds / std::fmax(1.0, options.speed) + 120.0;
  for (int64_t frame = 0;; ++frame) {
    report.frames = frame;
    report.seconds = static_cast<float>(engine::clock().timePrecise() - start);
    // Tested before the time limits and before stepping, so frames equals the number of steps
    // taken when the result is seen. Real time below is frame * step, not a wall clock, so a slow
    // machine does not time out sooner.
    if (game->lastResult != BoardResult::None) break;
    if (report.seconds >= options.maxSeconds || frame * options.step >= realCap) break;
    engine::Scene& scene = session.scene();
    auto* pointer = scene.GetService<engine::Pointer>();
    const auto played = static_cast<float>(playClock.Read());
    if (pointer) input.Feed(frame, played, scene, *pointer);
    // The fast-forward button, held down whenever the game plays at normal speed.
    if (options.speed != 1.0f && Game::state == GameState::play && engine::clock().timeScale() == 1.0f) {
      engine::clock().SetTimeScale(options.speed);
    }
    session.Step(1, options.step);
    // Read again because the step may have ended the game; the loop then stops and the run counts
    // as a timeout.
    game = session.game();
    if (!game) break;
    if (auto* p = session.scene().GetService<engine::Pointer>()) {
      // Stored under the number that Feed was given for this step, so that a replay queues each
      // event ahead of the same step.
      for (const auto& e : p->lastEvents()) report.events.push_back({frame, e.kind, e.position});
    }
    // Hashes are numbered by steps completed: with hashEvery 60 the first is taken after frame 59
    // and stored as 60.
    if (options.hashEvery > 0 && (frame + 1) % options.hashEvery == 0) {
      const uint64_t h = BoardStateHash(session.scene());
      report.hashes.emplace_back(frame + 1, h);
      if (onHash) onHash(frame + 1, h);
    }
  }
  ReadBoard(report);
  report.finalHash = BoardStateHash(session.scene());
  const BoardResult result = game ? game->lastResult : BoardResult::None;
  report.outcome = result == BoardResult::Won    ? RunOutcome::Won
                   : result == BoardResult::Lost ? RunOutcome::Lost
                                                 : RunOutcome::Timeout;
  if (report.outcome == RunOutcome::Won) {
    report.reason = "served";
  } else if (report.outcome == RunOutcome::Lost) {
    // A lost board counts as lost by hearts unless a GameTimer is found and has run out.
    const GameTimer* timer = session.scene().FindObjectOfType<GameTimer>(true);
    report.reason = timer && timer->ranOut() ? "timer" : "hearts";
  }
  return report;
}
