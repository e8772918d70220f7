// DailyButton (see daily_button.h): open the board of the day, show the streak, save the result.
#include "game/features/daily/daily_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/board/level.h"
#include "game/features/daily/daily_record.h"
#include "game/flow/balance_aside.h"
#include "game/flow/game.h"

namespace {
// The template name of the board of the day (under Game::kLevelsFolder).
constexpr const char* kBoard = "Daily";
}  // namespace

void DailyButton::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, button);
  BRIGADE_FIELD(v, badge);
  BRIGADE_FIELD(v, streakText);
  BRIGADE_FIELD(v, closeFirst);
  BRIGADE_FIELD(v, completedLine);
  BRIGADE_FIELD(v, failedLine);
}

std::string DailyButton::ResultLine(int streak, bool replay) {
  const std::string days = streak == 1 ? "1 day" : std::to_string(streak) + " days";
  const std::string played = replay ? "No coins on a replay. " : "";
  return played + "Daily streak: " + days + ". A new kitchen tomorrow!";
}

void DailyButton::Start() {
  // A lasting listener: the animated button clears the run-time ones whenever it is switched off.
  if (engine::Button* b = button.get())
    b->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &DailyButton::OnPressed));
  // A game closed during a replay left the balance aside: the player gets it back.
  if (Game* game = Game::Instance.get(); game && game->asideBoard() != kBoard)
    BalanceAside(kReplayCoinsKey).GiveBack(game);
  Refresh();
}

void DailyButton::OnPressed() {
  Game* game = Game::Instance.get();
  if (!game || !boardDate || game->asideBoard() == kBoard) return;
  if (engine::Button* close = closeFirst.get(); close && close->gameObject().activeInHierarchy()) close->onClick.Invoke();
  if (Game::state != GameState::play) return;
  game->PlayAsideBoard(kBoard, kTitle);
}

void DailyButton::Update() {
  Game* game = Game::Instance.get();
  if (game) FollowReplay(*game);
  // The day's result, once per daily board played, when it ends.
  std::string line;
  if (game && boardDate && game->asideBoard() == kBoard && game->lastResult != BoardResult::None) {
    engine::GameObject* board = game->currentBoard();
    if (board && recordedBoard_.get() != board) {
      recordedBoard_ = board;
      const Level* level = Level::current.get();
      daily_record::Finish(*boardDate, game->lastResult == BoardResult::Won, level ? level->currentHeartsCount : 0);
    }
    line = ResultLine(daily_record::Streak(*boardDate), replaying_);
  }
  WriteResultLines(line);
  Refresh();
}

void DailyButton::FollowReplay(Game& game) {
  const bool onDaily = boardDate && game.asideBoard() == kBoard;
  engine::GameObject* board = onDaily ? game.currentBoard() : nullptr;
  if (board && seenBoard_.get() != board) {
    seenBoard_ = board;
    // Looked at on the board's first frame, before anything it pays has landed.
    replaying_ = daily_record::Best(*boardDate) >= 0;
    // Kept once: the other Daily button (the map's) may have seen the board first.
    const BalanceAside aside(kReplayCoinsKey);
    if (replaying_ && !aside.Kept()) aside.Keep(game);
  } else if (!onDaily && replaying_) {
    replaying_ = false;
    seenBoard_ = nullptr;
    BalanceAside(kReplayCoinsKey).GiveBack(&game);
  }
}

void DailyButton::WriteResultLines(const std::string& line) {
  if (line == shownLine_) return;
  shownLine_ = line;
  if (engine::Text* t = completedLine.get()) t->text = line;
  if (engine::Text* t = failedLine.get()) t->text = line;
}

void DailyButton::Refresh() {
  Game* game = Game::Instance.get();
  const bool offered = boardDate.has_value() && (!game || game->asideBoard() != kBoard);
  if (engine::Button* b = button.get(); b && b->gameObject().activeSelf() != offered) b->gameObject().SetActive(offered);
  const int streak = boardDate ? daily_record::Streak(*boardDate) : 0;
  if (streak == shownStreak_) return;
  shownStreak_ = streak;
  if (engine::GameObject* g = badge.get()) g->SetActive(streak > 0);
  if (engine::Text* t = streakText.get()) t->text = std::to_string(streak);
}
