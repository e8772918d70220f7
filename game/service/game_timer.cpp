// GameTimer: count-down and its "MM:SS" label.
#include "game/service/game_timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "game/flow/game.h"
#include "game/service/hud_calls.h"

void GameTimer::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, levelTime);
  BRIGADE_FIELD(v, timerLocked);
  BRIGADE_FIELD(v, timer);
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
  if (timerLocked || Game::state != GameState::play) return;
  TimeCounter();
  ShowTime(timer);
}

void GameTimer::TimeCounter() {
  timer -= engine::clock().deltaTime();
  if (timer <= 0.0f) {
    engine::log::Info("Time Left < Fail");
    service_hud::SetPanelFailed(true);
    timer = 0.0f;
    timerLocked = true;
  }
}

void GameTimer::AddExtraTime(float addValue) {
  service_hud::SetPanelFailed(false);
  timerLocked = false;
  timer += addValue;
}

void GameTimer::ShowTime(float t) { service_hud::SetTimerText(FormatTime(t)); }
