// The sub-level's count-down shown on the HUD as minutes and seconds. Starts locked; counts only
// while unlocked and while the game is in play; reaching zero opens the failed panel.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class GameTimer : public engine::Component {
 public:
  BRIGADE_COMPONENT(GameTimer)

  float levelTime = 0.0f;  // the sub-level's time, seconds
  bool timerLocked = true;
  float timer = 0.0f;      // time left, seconds

  void SetLevelTime(float _levelTime) { levelTime = _levelTime; }
  void SetTimerLocked(bool _timerLocked) { timerLocked = _timerLocked; }
  // Closes the failed panel, unlocks and adds addValue seconds.
  void AddExtraTime(float addValue);
  // Counts one frame down; at zero opens the failed panel and locks.
  void TimeCounter();

  // "MM:SS" with at least two digits each (125.7 -> "02:05", 6000 -> "100:00"); t in seconds >= 0.
  static std::string FormatTime(float t);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartEnum();
  void ShowTime(float t);
};
