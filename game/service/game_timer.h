// The sub-level's count-down shown on the HUD as minutes and seconds. Starts locked; counts only
// while unlocked, while the game is in play and while no lesson holds the board; reaching zero opens the failed panel, or hands
// over to the timer's onTimeUp wiring when the scene sets one (the shipped game scene calls the
// controller's PreGameFail there: the time's-up card, then the failed panel).
// A board opts into a time limit with its Level's timeLimit; StartLevelClock arms the timer for
// the board that just started (the scene calls it on the level-start event). In the last seconds
// the clock turns red and ticks once a second. During a board's preparation time the clock stands
// and its plate counts the preparation down.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/ui/ui_action.h"

class GameTimer : public engine::Component {
 public:
  BRIGADE_COMPONENT(GameTimer)

  float levelTime = 0.0f;  // the sub-level's time, seconds
  bool timerLocked = true;
  float timer = 0.0f;      // time left, seconds
  float lastSeconds = 10.0f;         // the final stretch: red clock, one tick a second
  std::vector<UiAction> onTimeUp;    // scene wiring that takes over when the time runs out

  void SetLevelTime(float _levelTime) { levelTime = _levelTime; }
  void SetTimerLocked(bool _timerLocked) { timerLocked = _timerLocked; }
  // Closes the failed panel, unlocks and adds addValue seconds; after the time ran out, the board
  // goes on (Game::ContinueAfterTimeOut).
  void AddExtraTime(float addValue);
  // Counts one frame down; at zero opens the failed panel (or runs onTimeUp) and locks.
  void TimeCounter();
  // Arms the timer for Level::current: its timeLimit seconds, unlocked and shown on the HUD;
  // an untimed board (timeLimit 0, or no board) locks the timer and hides the clock.
  void StartLevelClock();

  // True from the moment the time ran out until the timer is armed again or given extra time.
  [[nodiscard]] bool ranOut() const { return ranOut_; }

  // "MM:SS" with at least two digits each (125.7 -> "02:05", 6000 -> "100:00"); t in seconds >= 0.
  static std::string FormatTime(float t);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartEnum();
  void ShowTime(float t);
  // While the board's preparation time runs, the clock stands and its plate counts it down
  // ("Get ready 3"); true then.
  bool ShowPreparation();
  // The red clock and the tick of each whole second inside lastSeconds.
  void WarnInLastSeconds();

  bool ranOut_ = false;
  bool preparingShown_ = false;  // the plate shows the preparation count
  int lastTickSecond_ = -1;  // the whole second last ticked, -1 before the final stretch
};
