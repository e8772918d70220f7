// TutorialHandler: the scripted tutorial of a board. On creation it collects the steps laid out
// under stepsHolder and chains them; each time it is shown it enters the first step. It owns the
// shared pieces every step uses: the pointing hand, the invisible forced button laid over the
// current target, and the extra hand animation for steps that follow a line. While a hint shows
// its own hand the pointing hand gives way to it; while a panel covers the board
// (tutorial_room.h) the whole tutorial is hidden and takes no input.
// Relies on game/flow (Game::state, isTutorialActive, the hint hook), game/board (Level) and engine/ui.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class Level;
class TutorialStep;
class TutorialHand;

class TutorialHandler : public engine::Component {
 public:
  BRIGADE_COMPONENT(TutorialHandler)

  // The handler created last; the board performs its active step when an expected line is done.
  static inline engine::Ref<TutorialHandler> current;

  engine::Ref<engine::GameObject> effector;            // what SetEffector points at in editing
  std::vector<engine::Ref<TutorialStep>> steps;        // filled on creation, child order
  engine::Ref<TutorialHand> hand;
  engine::Ref<engine::GameObject> stepsHolder;         // its direct children are the steps
  engine::Ref<engine::Button> forcedButton;            // its click performs the shown step
  engine::Ref<engine::RectTransform> handAnimationTransform;  // shown while a step follows a line
  engine::Ref<TutorialStep> activeStep;                // empty once the tutorial is over

  // Gives every step's bubble this effector (re-laid out) and points the hand at it. Editing aid;
  // the running game lays things out when each step is entered.
  void SetEffector(engine::GameObject* _effector, bool _animate);
  // Sets the flag and shows / clears it and hides the line-following hand animation.
  void ActivateHandAnimation(bool& _followLine);
  void DeactivateHandAnimation(bool& _followLine);
  // Logs "Tutorial Completed", lets the game play, clears activeStep and hides the handler (the
  // board's customers may then take their seats).
  void OnTutorialCompleted();
  // The board finished one of its tutorial pairs: performs the shown step when it waits for
  // exactly that; otherwise the step that does is performed when it is entered.
  void OnBoardPairDone();
  // Whether the tutorial is hidden under a panel this frame.
  [[nodiscard]] bool covered() const { return covered_; }
  // The board this tutorial is part of (null for a tutorial outside any board).
  [[nodiscard]] Level* board() const;
  // False once another board has replaced ours or ours is on its way out: the tutorial then
  // touches nothing (it must not stop the next board's clock in its last frame).
  [[nodiscard]] bool BoardIsCurrent() const;
  // True while this lesson runs on the current board: its customers wait at the door meanwhile,
  // so a player who reads cannot lose, and the board cannot be won before the lesson is over.
  [[nodiscard]] bool HoldsTheBoard() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;     // registers as current, collects and chains the steps
  void OnEnable() override;  // shows only the first step and enters it
  void Update() override;    // hides the tutorial while a panel covers the board

 private:
  void CollectSteps();
  // Hides the pointing hand's picture while a hint shows its own hand.
  void ShowHandUnlessAHintDoes();

  bool covered_ = false;
  engine::Ref<Level> board_;
  bool onBoard_ = false;  // created under a board (board_ then empties when it goes)
  bool skipChecked_ = false;  // whether the board's finished lesson was looked up (lesson_memory.h)
};
