// DailyButton (see daily_button.h): open the board of the day, show the streak, save the result.
#include "game/features/daily/daily_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/board/level.h"
#include "game/features/daily/daily_record.h"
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
}

void DailyButton::Start() {
  // A lasting listener: the animated button clears the run-time ones whenever it is switched off.
  if (engine::Button* b = button.get())
    b->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &DailyButton::OnPressed));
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
  // The day's result, once per daily board played, when it ends.
  if (game && boardDate && game->asideBoard() == kBoard && game->lastResult != BoardResult::None) {
    engine::GameObject* board = game->currentBoard();
    if (board && recordedBoard_.get() != board) {
      recordedBoard_ = board;
      const Level* level = Level::current.get();
      daily_record::Finish(*boardDate, game->lastResult == BoardResult::Won, level ? level->currentHeartsCount : 0);
    }
  }
  Refresh();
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
