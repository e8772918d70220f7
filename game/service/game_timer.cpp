// GameTimer: count-down, its "MM:SS" label, the board's time limit and the last-seconds warning.
#include "game/service/game_timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "game/board/board_hooks.h"
#include "game/board/level.h"
#include "game/config/sound_effect.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game.h"
#include "game/service/hud_calls.h"

// Counts a board's time down each frame and shows it through service_hud. StartLevelClock arms the
// count from Level::current; Update then steps TimeCounter, the label and the last-seconds warning
// while the timer is unlocked and the game is in play. Reaching zero locks the timer and sets
// ranOut_, which holds until StartLevelClock or AddExtraTime clears it.
void GameTimer::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, levelTime);
  BRIGADE_FIELD(v, timerLocked);
  BRIGADE_FIELD(v, timer);
  BRIGADE_FIELD(v, lastSeconds);
  BRIGADE_FIELD(v, onTimeUp);
}

std::string GameTimer::FormatTime(float t) {
  const double minutes = std::floor(static_cast<double>(t) / 60.0);
  const double seconds = std::floor(static_cast<double>(t) - minutes * 60.0);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(seconds));
  return text;
}

void GameTimer::Start() { StartRoutine(StartEnum()); }

engine::Routine GameTimer::StartEnum() {
  timer = levelTime;
  ShowTime(levelTime);
  co_await engine::EndOfFrame();
}

void GameTimer::Update() {
  if (ShowPreparation()) return;
  if (timerLocked || Game::state != GameState::play) return;
  if (const Level* level = Level::current.get()) {
    // The lesson keeps the customers at the door: their time has not begun.
    if (board_hooks::TutorialHoldsTheBoard(*level)) return;
    // Every guest served: the board is won as the last one stands up, whatever the clock says.
    if (level->customerCount > 0 && level->completedCustomersCount >= level->customerCount) return;
  }
  TimeCounter();
  ShowTime(timer);
  if (!ranOut_) WarnInLastSeconds();
}

void GameTimer::TimeCounter() {
  timer -= engine::clock().deltaTime();
  if (timer <= 0.0f) {
    engine::log::Info("Time Left < Fail");
    // The run-out state is set before the actions run, so one that calls AddExtraTime keeps its
    // unlock and its seconds.
    timer = 0.0f;
    timerLocked = true;
    ranOut_ = true;
    service_hud::SetTimerWarning(false);
    if (onTimeUp.empty()) {
      service_hud::SetPanelFailed(true);
    } else {
      for (const UiAction& action : onTimeUp) action.Run();
    }
  }
}

void GameTimer::AddExtraTime(float addValue) {
  const bool wasOut = ranOut_;
  service_hud::SetPanelFailed(false);
  timerLocked = false;
  ranOut_ = false;
  timer += addValue;
  // Given after the time ran out, the extra time plays on the board that ended on its clock.
  if (wasOut)
    if (Game* game = Game::Instance.get()) game->ContinueAfterTimeOut();
}

void GameTimer::StartLevelClock() {
  const Level* level = Level::current.get();
  const float limit = level ? level->timeLimit : 0.0f;
  SetLevelTime(limit);
  timer = limit;
  ranOut_ = false;
  lastTickSecond_ = -1;
  SetTimerLocked(limit <= 0.0f);
  service_hud::SetTimerWarning(false);
  service_hud::SetTimerShown(limit > 0.0f);
  ShowTime(timer);
}

void GameTimer::WarnInLastSeconds() {
  if (levelTime <= 0.0f || timer > lastSeconds) return;
  service_hud::SetTimerWarning(true);
  // Rounding up makes the number change as each whole second is passed: 9.98 gives 10, 9.0 gives
  // 9.
  const int second = static_cast<int>(std::ceil(timer));
  if (second == lastTickSecond_) return;
  lastTickSecond_ = second;
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(SoundEffectsEnum::TimerTick);
}

bool GameTimer::ShowPreparation() {
  const Level* level = Level::current.get();
  const bool preparing = level && level->Preparing();
  if (preparing) {
    const int seconds = static_cast<int>(std::ceil(level->prepLeft));
    service_hud::SetTimerShown(true);
    service_hud::SetTimerCaption("Get ready " + std::to_string(seconds));
  } else if (preparingShown_) {
    // The moment is over: the clock as the board set it.
    service_hud::SetTimerShown(levelTime > 0.0f);
    ShowTime(timer);
  }
  preparingShown_ = preparing;
  return preparing;
}

void GameTimer::ShowTime(float t) { service_hud::SetTimerText(FormatTime(t)); }
