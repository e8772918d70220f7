// ProgressTracker (see progress_tracker.h): noting a board's run, its records, and watching.
#include "game/features/progress/progress_tracker.h"


#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/board/level.h"
#include "game/record/content_version.h"
#include "game/boardlink/linked_board.h"
#include "game/record/state_hash.h"
#include "game/config/properties.h"
#include "game/flow/balance_aside.h"
#include "game/flow/data_manager.h"
#include "game/flow/game_state.h"
#include "game/tutorial/lesson_memory.h"
#include "game/ui/welcome_card_query.h"

void ProgressTracker::VisitFields(engine::FieldVisitor& v) { BRIGADE_FIELD(v, starsAsset); }

void ProgressTracker::Awake() {
  // A best run's recorded events are fed to the pointer before the board reads it, in the same frame.
  UpdateBeforeOthers();
  FeatureRegistry::Enter(*this);
  engine::DataErrors errors;
  rules_ = starsAsset.empty() ? nullptr : engine::AssetDatabase::Get().Load<StarRules>(starsAsset, errors);
  if (rules_) ValidateStarRules(*rules_, engine::AssetDatabase::Get().PathOf(starsAsset), errors);
  // Bad thresholds are reported and the built-in ones used: stars never stop a game.
  if (!errors.ok()) {
    errors.Report(engine::LogLevel::Warning);
    rules_.reset();
  }
}

void ProgressTracker::Start() {
  // A watched run cut short by closing the game: the player's balance comes back.
  BalanceAside(progress_keys::kWatchCoins).GiveBack(Game::Instance.get());
}

void ProgressTracker::OnDestroy() {
  if (engine::Pointer* p = pointer()) p->SetDiverted(false);
  FeatureRegistry::Leave(*this);
}

const StarRules& ProgressTracker::rules() const {
  static const StarRules defaults;
  return rules_ ? *rules_ : defaults;
}

engine::Pointer* ProgressTracker::pointer() { return scene().GetService<engine::Pointer>(); }

const std::string& ProgressTracker::contentVersion() {
  // Once per content folder in a process: the simulator opens many sessions on the same content.
  static std::string root, version;
  const std::string& now = engine::AssetDatabase::Get().contentRoot();
  if (version.empty() || root != now) {
    root = now;
    version = ContentVersion(now);
  }
  return version;
}

bool ProgressTracker::watchDone() const {
  const Game* game = Game::Instance.get();
  return watching_ && game && game->lastResult != BoardResult::None;
}

void ProgressTracker::NewBoard() {
  if (open_) Finish(BoardResult::None);
  Level* level = Level::current.get();
  board_ = level ? level->id() : engine::ObjectId{};
  open_ = level != nullptr;
  // A board the player only looks at (a best run played back, the bot proving a board) is not theirs.
  const Game* game = Game::Instance.get();
  keepRecords_ = !(game && BoardWatched());
  events_.clear();
  pressedOnCard_ = false;
  margin_.Reset();
}

void ProgressTracker::Update() {
  Game* game = Game::Instance.get();
  Level* level = Level::current.get();
  engine::Pointer* input = pointer();
  if (watching_ && input) taps_ = input->TakeDiverted();
  else taps_.clear();
  if (level && level->id() != board_) NewBoard();
  if (!level || !game || !open_) return;
  const int64_t now = engine::clock().frameCount();
  const int64_t boardFrame = now - game->boardStartFrame - 1;  // 0: the board's first frame
  if (boardFrame < 0) return;
  if (game->lastResult != BoardResult::None) {
    // The run ends with the frame that set the result, as a replay counts it; set in this very
    // frame, it ends with this one.
    if (game->resultFrame < now) Finish(game->lastResult);
    return;
  }
  if (input && !watching_) {
    for (const auto& e : input->lastEvents()) events_.push_back({boardFrame, e.kind, e.position});
    if (!input->lastEvents().empty() && welcome_card::Holds(scene())) pressedOnCard_ = true;
  }
  margin_.Observe(*level);
  if (watching_) {
    QueueWatchedEvents(boardFrame + 1);
    // The pace the run was recorded at, as a replay holds it.
    if (watched_.speed != 1.0f && Game::state == GameState::play && engine::clock().timeScale() == 1.0f)
      engine::clock().SetTimeScale(watched_.speed);
  }
}

void ProgressTracker::Finish(BoardResult result) {
  open_ = false;
  Game* game = Game::Instance.get();
  Level* level = Level::current.get();
  if (!game || !level || level->id() != board_) return;
  const bool won = result == BoardResult::Won;
  const int heartsAtStart = Game::properties ? Game::properties->heartsCount : level->currentHeartsCount;
  Outcome o;
  o.board = game->boardName;
  o.result = result;
  o.watched = watching_;
  o.patienceLeft = margin_.mean();
  o.numbers.hearts = level->currentHeartsCount;
  // Ended by the result of the frame before this one: the clock has moved on by this frame.
  const double end = engine::clock().timePrecise() - (result != BoardResult::None ? engine::clock().deltaTime() : 0.0f);
  o.numbers.seconds = static_cast<float>(end - game->boardStartTime);
  // Counted as the customers pay: the last coins are still flying to the counter at the result.
  o.numbers.coins = level->coinsPaid;
  if (won) {
    const StarRun run{o.numbers.hearts, o.patienceLeft, static_cast<int>(level->connectedLines.size()), level->linePar};
    o.verdict = rules().Judge(o.board, run);
    o.stars = o.numbers.stars = o.verdict.stars;
  }
  if (keepRecords_) {
    PlayStatistics stats = LoadStatistics();
    stats.dishesServed += level->completedCustomersCount;
    stats.customersLost += std::max(0, heartsAtStart - level->currentHeartsCount);
    // A lost board's coins are the player's too; a board that pays nothing earned them none.
    if (result != BoardResult::None && !BalanceAside::PaysNothing()) stats.coinsEarned += o.numbers.coins;
    if (won) {
      ++stats.boardsWon;
      stats.bestStreak = std::max(stats.bestStreak, ++stats.streak);
    } else if (result == BoardResult::Lost) {
      stats.streak = 0;
    }
    SaveStatistics(stats);
    // The linked name holds whichever board was opened last, and a board played aside from the
    // level list (the daily kitchen) is another one each day: a best there would belong to no board.
    const bool linked = o.board == boardlink::kLinkedBoard || !game->asideBoard().empty();
    const BoardBest earlier = linked ? BoardBest{} : LoadBest(o.board);
    o.firstWin = won && earlier.stars == 0;
    if (won && !linked && o.numbers.Beats(earlier)) {
      o.newBest = true;
      SaveBest(o.board, o.numbers);
    }
    // A board that went on with the session's draws (a simulator run) leaves no run to replay
    // alone, and nor does one whose presses went partly to the welcome card: a replay has no card.
    if (o.newBest && game->boardSeed != 0 && !pressedOnCard_) {
      RunRecord run;
      run.board = o.board;
      run.seed = game->boardSeed;
      run.boardSeed = game->boardSeed;
      run.speed = drivenSpeed;
      run.step = engine::clock().unscaledDeltaTime();
      run.startCoins = game->boardStartCoins;
      run.lessonSkipped = lesson_memory::Skipped(board_);
      run.contentVersion = contentVersion();
      run.build = BuildIdentity();
      run.events = events_;
      run.resultLine = FormatResultLine("won", level->completedCustomersCount, level->customerCount,
                                        level->currentHeartsCount, game->Coins(), o.numbers.seconds, "served");
      // Taken as a replay takes it: after the last frame, the clock as it stood then.
      run.finalHash = HashText(BoardStateHash(scene(), engine::clock().deltaTime()));
      SaveBestRun(o.board, run);
    }
  }
  if (result != BoardResult::None) outcome_ = o;
}

bool ProgressTracker::Watch(const std::string& board, std::string& why) {
  Game* game = Game::Instance.get();
  if (!game) return false;
  const std::optional<RunRecord> run = LoadBestRun(board);
  if (!run) {
    why = "No best run yet";
    return false;
  }
  if (run->contentVersion != contentVersion() || run->build != BuildIdentity()) {
    why = "Recorded by another version";
    return false;
  }
  // Coins still lying on the player's board are theirs: credited before their balance is put aside.
  if (Level* level = Level::current.get()) level->CollectAllCoins();
  if (!watching_) {
    returnLevel_ = game->currentLevelIndex;
    returnSubLevel_ = game->currentSubLevelIndex;
    BalanceAside(progress_keys::kWatchCoins).Keep(*game);
  }
  if (open_) Finish(BoardResult::None);
  SetWatchingBoard(true);
  if (run->startCoins >= 0) game->SetCoins(run->startCoins);
  game->nextBoardSeed = run->boardSeed != 0 ? run->boardSeed : run->seed;
  // The run plays on the board as it was recorded: with its lesson, or without a finished one.
  lesson_memory::SetNextStart(run->lessonSkipped ? lesson_memory::NextStart::Skipped : lesson_memory::NextStart::Shown);
  const bool opened = game->PlayBoard(board);
  lesson_memory::SetNextStart(lesson_memory::NextStart::AsSaved);
  if (!opened) {
    game->nextBoardSeed = 0;
    if (!watching_) {
      SetWatchingBoard(false);
      BalanceAside(progress_keys::kWatchCoins).GiveBack(game);
    }
    why = "This board cannot be opened";
    return false;
  }
  watching_ = true;
  watched_ = *run;
  nextEvent_ = 0;
  if (engine::Pointer* input = pointer()) input->SetDiverted(true);
  NewBoard();
  QueueWatchedEvents(0);
  if (watched_.speed != 1.0f) engine::clock().SetTimeScale(watched_.speed);
  return true;
}

void ProgressTracker::QueueWatchedEvents(int64_t upToFrame) {
  engine::Pointer* input = pointer();
  if (!input) return;
  while (nextEvent_ < watched_.events.size() && watched_.events[nextEvent_].frame <= upToFrame) {
    const RecordedEvent& e = watched_.events[nextEvent_++];
    input->QueueDiverting({e.kind, e.position});
  }
}

void ProgressTracker::LeaveWatch() {
  if (!watching_) return;
  Game* game = Game::Instance.get();
  watching_ = false;
  open_ = false;
  taps_.clear();
  if (engine::Pointer* input = pointer()) input->SetDiverted(false);
  if (!game) return;
  SetWatchingBoard(false);
  // The watched board goes first (its coins are collected into the run's balance, then dropped).
  if (!game->PlayFromMap(returnLevel_, returnSubLevel_)) game->RestartLevel();
  BalanceAside(progress_keys::kWatchCoins).GiveBack(game, true);
}
