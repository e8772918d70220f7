// LiveProof (see live_proof.h): starting a proof, feeding the bot each frame, going back.
#include "game/features/proof/live_proof.h"


#include <cmath>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/board/board_check.h"
#include "game/board/level.h"
#include "game/flow/balance_aside.h"
#include "game/flow/data_manager.h"
#include "game/flow/feature_hooks.h"
#include "game/flow/game.h"
#include "game/flow/game_state.h"
#include "game/flow/menu_calls.h"
#include "game/service/game_timer.h"

namespace {

constexpr const char* kTitle = "Proving your board";
constexpr const char* kProving = "The bot is proving your board";

int Percent(float fraction) { return static_cast<int>(std::lround(fraction * 100.0f)); }

}  // namespace

// The bot's moves are queued on the pointer before the board reads it, in the same frame.
LiveProof::LiveProof() { UpdateBeforeOthers(); }
LiveProof::~LiveProof() = default;

void LiveProof::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, bar);
  BRIGADE_FIELD(v, label);
  BRIGADE_FIELD(v, stopButton);
  BRIGADE_FIELD(v, stopLabel);
}

void LiveProof::Awake() { FeatureRegistry::Enter(*this); }

void LiveProof::Start() {
  if (bar) bar->SetActive(false);
  // A proof cut short by closing the game: the player's balance comes back. (The controller has
  // restored the saved balance by now: its object comes first in the scene.)
  BalanceAside(kCoinsKey).GiveBack(Game::Instance.get());
}

void LiveProof::OnDestroy() {
  if (running_) {
    if (engine::Pointer* p = pointer()) p->SetDiverted(false);
    if (Game::Instance.get()) SetWatchingBoard(false);
  }
  FeatureRegistry::Leave(*this);
}

engine::Pointer* LiveProof::pointer() { return scene().GetService<engine::Pointer>(); }

void LiveProof::Say(const std::string& text) {
  if (label && label->text != text) label->text = text;
}

bool LiveProof::Start(const std::string& subLevelName, std::string& why) {
  Game* game = Game::Instance.get();
  if (!game) {
    why = "The game is not running";
    return false;
  }
  if (running_) {
    why = "A board is being proved already";
    return false;
  }
  if (!LiveFeatureHooks().humanBot) {
    why = "The bot is not in this build";
    return false;
  }
  if (const auto& watching = LiveFeatureHooks().watchingBestRun; watching && watching()) {
    why = "A best run is playing";
    return false;
  }
  // Checked here first, so that a board that cannot open is told to the caller and nothing else
  // happens (the controller would also put its faults on the screen).
  const std::string templateName = Game::kLevelsFolder + subLevelName;
  if (Game::checkBoards) {
    engine::DataErrors faults;
    if (!board::CheckBoardTemplate(templateName, Game::properties.get(), faults)) {
      why = "This board cannot be opened";
      if (!faults.ok()) why += ": " + faults.errors().front().path + ": " + faults.errors().front().message;
      return false;
    }
  }
  // Coins still lying on the player's board are theirs: credited before their balance is put aside.
  if (Level* level = engine::Ref<Level>(Level::current).get()) level->CollectAllCoins();
  BalanceAside(kCoinsKey).Keep(*game);
  // Watched, not played: no result panel, and the records keep nothing of it.
  SetWatchingBoard(true);
  game->nextBoardSeed = kBoardSeed;
  if (!game->PlayAsideBoard(subLevelName, kTitle) || !Level::current.get()) {
    const bool moved = game->asideBoard() == subLevelName;
    SetWatchingBoard(false);
    game->nextBoardSeed = 0;
    if (moved) game->NextLevel(false, false);
    BalanceAside(kCoinsKey).GiveBack(game);
    why = "This board cannot be opened";
    return false;
  }
  running_ = true;
  board_ = subLevelName;
  level_ = Level::current.get();
  result_ = {};
  margin_.Reset();
  bot_ = LiveFeatureHooks().humanBot ? LiveFeatureHooks().humanBot() : nullptr;
  (void)hands_.TakeQueued();
  startReal_ = engine::clock().realtimePrecise();
  endedReal_ = -1.0;
  if (engine::Pointer* p = pointer()) {
    p->SetDiverted(true);
    (void)p->TakeDiverted();
  }
  engine::clock().SetTimeScale(kSpeed);
  if (bar) bar->SetActive(true);
  Say(kProving);
  if (stopLabel) stopLabel->text = "Stop";
  return true;
}

void LiveProof::Stop() {
  if (!running_) return;
  if (endedReal_ < 0.0) {
    result_.stopped = true;
    result_.reason = "stopped";
    if (Level* level = level_.get()) ReadBoard(*level);
  }
  GoBack();
}

void LiveProof::Update() {
  if (!running_) return;
  engine::Pointer* input = pointer();
  // The player's own finger: only a release on Stop does anything.
  if (input) {
    for (const engine::Pointer::Event& e : input->TakeDiverted()) {
      if (e.kind == engine::Pointer::EventKind::Release && stopButton && stopButton->ContainsScreenPoint(e.position)) {
        Stop();
        return;
      }
    }
  }
  Game* game = Game::Instance.get();
  Level* level = level_.get();
  if (!game || !level || Level::current.get() != level) {
    // Something else replaced the board (or the game is going): nothing was proved.
    result_.reason = "closed";
    result_.stopped = true;
    GoBack();
    return;
  }
  if (endedReal_ >= 0.0) {
    if (engine::clock().realtimePrecise() - endedReal_ >= kShowResultSeconds) GoBack();
    return;
  }
  margin_.Observe(*level);
  if (game->lastResult != BoardResult::None) {
    NoteEnd(*level);  // the bot stops here: the board's end is not its to touch
    return;
  }
  const double played = engine::clock().timePrecise() - game->boardStartTime;
  const double real = engine::clock().realtimePrecise() - startReal_;
  // A board that stalls with its clock stopped still ends: real time is capped as well.
  if (played >= kMaxSeconds || real >= kMaxSeconds / kSpeed + 120.0) {
    NoteEnd(*level);
    return;
  }
  // The fast-forward held down whenever the board plays at the normal pace.
  if (Game::state == GameState::play && engine::clock().timeScale() == 1.0f) engine::clock().SetTimeScale(kSpeed);
  bot_->Tick(scene(), hands_);
  if (input)
    for (const engine::Pointer::Event& e : hands_.TakeQueued()) input->QueueDiverting(e);
}

void LiveProof::NoteEnd(Level& level) {
  Game* game = Game::Instance.get();
  endedReal_ = engine::clock().realtimePrecise();
  result_.won = game && game->lastResult == BoardResult::Won;
  if (result_.won) {
    result_.reason = "served";
  } else if (game && game->lastResult == BoardResult::Lost) {
    const GameTimer* timer = scene().FindObjectOfType<GameTimer>(true);
    result_.reason = timer && timer->ranOut() ? "timer" : "hearts";
  } else {
    result_.reason = "timeout";
    Game::Pause();  // the board stands while the bar says so
  }
  ReadBoard(level);
  if (stopLabel) stopLabel->text = "Back";
  if (result_.won) {
    Say("Won, " + std::to_string(Percent(result_.meanMargin)) + "% patience to spare");
  } else if (result_.reason == "timeout") {
    Say("Not proved: it never ended");
  } else {
    Say("Lost: " + std::to_string(result_.served) + " / " + std::to_string(result_.customers) + " served");
  }
}

void LiveProof::ReadBoard(const Level& level) {
  result_.served = level.completedCustomersCount;
  result_.customers = level.customerCount;
  result_.hearts = level.currentHeartsCount;
  result_.meanMargin = margin_.mean();
  result_.minMargin = margin_.min();
  if (const Game* game = Game::Instance.get()) {
    // Ended by the result of the frame before this one: the clock has moved on by this frame.
    const double end = engine::clock().timePrecise() -
                       (game->lastResult != BoardResult::None ? engine::clock().deltaTime() : 0.0f);
    result_.seconds = static_cast<float>(end - game->boardStartTime);
  }
}

void LiveProof::GoBack() {
  running_ = false;
  result_.finished = true;
  level_.reset();
  bot_.reset();
  (void)hands_.TakeQueued();
  if (engine::Pointer* p = pointer()) p->SetDiverted(false);
  if (bar) bar->SetActive(false);
  if (Game* game = Game::Instance.get()) {
    SetWatchingBoard(false);
    // The aside board's way back: to the level list's board where the player was.
    if (game->asideBoard() == board_) game->NextLevel(false, false);
    menu_calls::HideResultPanels();
  }
  BalanceAside(kCoinsKey).GiveBack(Game::Instance.get(), true);
  onFinished.Invoke();
}
