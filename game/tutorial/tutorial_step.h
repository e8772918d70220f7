// TutorialStep: one step of a tutorial, on an object under the handler's stepsHolder that also
// carries the step's SpeechBubble. Entering lays out the bubble, the hand and the forced button;
// while the step is shown it holds the board's input or lets it take the drags it asks for (and
// while the lesson runs no customer takes a seat: TutorialHandler::HoldsTheBoard); a tap, the
// forced button or the board (an expected line drawn or cut) performs it, and the next step
// follows after `delay` seconds of real time.
// A step that waits for the board (dontPause without dontForce) stands for one of the board's
// tutorial pairs, in order; a pair the player finished early (during a delay, or before the
// bubble asked) performs its step as soon as it is entered, so the two never fall out of step.
// While a panel covers the board (tutorial_room.h) the step stands aside: it writes nothing and
// takes no taps. Relies on TutorialHandler, engine::Pointer, Game and Level.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/persistent_call.h"

class SpeechBubble;
class TutorialHandler;

class TutorialStep : public engine::Component {
 public:
  BRIGADE_COMPONENT(TutorialStep)

  bool isFirstStep = false;         // set by the handler
  bool isLastStep = false;          // set by the handler, and again on entering
  bool isCompleted = false;         // cleared on entering, set once left
  bool dontPause = false;           // never holds the board's input; the forced button stays hidden
  engine::Ref<SpeechBubble> bubble;  // on this step's own object
  engine::Ref<TutorialStep> nextStep;  // set by the handler; empty for the last step
  bool dontForce = false;           // any tap performs it (the forced button lets presses through), StepEvent not raised
  bool dontShowHand = false;
  bool followLine = false;          // offer the handler's line-following hint (see wantsFollowHint)
  float delay = 0.0f;               // seconds of real time between leaving and the next entry
  bool manualForce = false;         // a tap anywhere performs it (only when dontPause is false)
  bool manualHandPosition = false;  // the hand keeps its laid-out position
  engine::Event<> StepEvent;        // raised when performed, unless dontForce
  std::vector<engine::PersistentCall> stepEventCalls;  // the template's StepEvent listeners

  // True for a step that only the board performs (the forced button is hidden, taps do nothing).
  [[nodiscard]] bool WaitsForBoard() const { return dontPause && !dontForce; }
  // The board's tutorial pair this step stands for (set by the handler), -1 when none.
  [[nodiscard]] int boardPairIndex() const { return boardPairIndex_; }
  void SetBoardPairIndex(int index) { boardPairIndex_ = index; }
  // True when this step waits for the board and the board has finished its pair.
  [[nodiscard]] bool BoardPairDone() const;

  // A followLine step offers its hint ("Keep your finger down and slide!") only to a player who
  // lifted the finger without the line: for kFollowHintSeconds of real time after that press.
  static constexpr float kFollowHintSeconds = 4.0f;
  [[nodiscard]] bool wantsFollowHint() const { return wantsFollowHint_; }
  // A tap anywhere performs a lesson's first step only once its bubble has shown for this long in
  // real time: the second tap of a fast double tap that opened the board (Retry, Continue, a
  // tile of the map) is not a tap on a bubble nobody has read yet. Later steps follow the
  // player's own moves and take a quick tap. The same half second as the welcome card's lock.
  static constexpr float kTapArmSeconds = 0.5f;

  // Shows this step: forced button, hand, bubble layout; becomes the handler's activeStep. A
  // step whose board pair is already done is performed at once.
  void OnStepEnter();
  // Performs the step once: raises StepEvent and moves on, or completes the tutorial. Ignored
  // while the step's bubble is hidden (a step is performed at most once).
  void PerformStep();
  // Leaves this step at once and enters the next after `delay` seconds of real time.
  void OnNextStep();
  // Points the hand, places the bubble and moves the forced button over the target, for the
  // screen as it is now (entering does it; so does a change of the screen's size).
  void LayOut();

  // The bubble field, found on the own object when the template left it empty.
  SpeechBubble* Bubble();

  // The handler that chained this step (set while collecting).
  void SetHandler(TutorialHandler* handler) { handler_ = handler; }
  [[nodiscard]] TutorialHandler* handler() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;  // game state and taps while shown

 private:
  // The forced button's listener for this step (compares equal to itself for removal).
  engine::Callback<> ForcedButtonListener();

  // Whether a tap may perform the step (a first step: its bubble has shown for kTapArmSeconds).
  [[nodiscard]] bool TapArmed() const;
  // Shows the follow hint after a lifted press, hides it once its time is up.
  void UpdateFollowHint(bool pressLifted);

  engine::Ref<TutorialHandler> handler_;
  int boardPairIndex_ = -1;
  bool wantsFollowHint_ = false;  // entered with followLine
  glm::vec2 laidOutFor_{0.0f};    // the screen size of the last LayOut
  double followHintUntil_ = -1.0;  // real time the shown hint goes, -1 while hidden
  double enteredAt_ = 0.0;         // real time the step was last entered
};
