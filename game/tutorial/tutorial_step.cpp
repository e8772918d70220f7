// TutorialStep (see tutorial_step.h).
#include "game/tutorial/tutorial_step.h"

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/time/clock.h"
#include "engine/world/tweens.h"
#include "game/board/level.h"
#include "game/flow/game.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_room.h"
#include "game/tutorial/world_point_to_screen_point_handler.h"
#include "game/ui/press_owner.h"

void TutorialStep::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, isFirstStep);
  BRIGADE_FIELD(v, isLastStep);
  BRIGADE_FIELD(v, isCompleted);
  BRIGADE_FIELD(v, dontPause);
  BRIGADE_FIELD(v, bubble);
  BRIGADE_FIELD(v, nextStep);
  BRIGADE_FIELD(v, dontForce);
  BRIGADE_FIELD(v, dontShowHand);
  BRIGADE_FIELD(v, followLine);
  BRIGADE_FIELD(v, delay);
  BRIGADE_FIELD(v, manualForce);
  BRIGADE_FIELD(v, manualHandPosition);
  engine::Visit(v, "StepEvent", stepEventCalls);
}

void TutorialStep::Awake() {
  Bubble();
  engine::BindPersistentCalls(stepEventCalls, StepEvent, gameObject().name);
}

SpeechBubble* TutorialStep::Bubble() {
  if (!bubble) bubble = gameObject().GetComponent<SpeechBubble>();
  return bubble.get();
}

TutorialHandler* TutorialStep::handler() const {
  if (TutorialHandler* h = handler_.get()) return h;
  return TutorialHandler::current.get();
}

engine::Callback<> TutorialStep::ForcedButtonListener() {
  // Keyed on this step, and safe should the step go before the button does.
  engine::Ref<TutorialStep> self(this);
  return engine::Callback<>::Keyed(this, "TutorialStep.PerformStep", [self] {
    if (TutorialStep* step = self.get()) step->PerformStep();
  });
}

bool TutorialStep::TapArmed() const {
  return !isFirstStep || engine::clock().realtimePrecise() - enteredAt_ >= static_cast<double>(kTapArmSeconds) - 1e-6;
}

void TutorialStep::OnStepEnter() {
  TutorialHandler* h = handler();
  if (!h) {
    engine::log::Warning("TutorialStep '" + gameObject().name + "': no tutorial handler; step not entered");
    return;
  }
  engine::Button* button = h->forcedButton.get();
  if (button) {
    button->gameObject().SetActive(!dontPause);
    // Any press performs a tap-anywhere step, so its button lets presses through to the board:
    // over its target it would otherwise swallow the drag the bubble asks for ("Draw it again").
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->raycastTarget = !dontForce;
  }

  h->activeStep = this;
  isCompleted = false;
  enteredAt_ = engine::clock().realtimePrecise();
  isLastStep = !nextStep;

  if (TutorialHand* hand = h->hand.get()) hand->gameObject().SetActive(!dontShowHand);
  if (button) {
    // One listener per step even if the step is entered again.
    button->onClick.RemoveListener(ForcedButtonListener());
    button->onClick.AddListener(ForcedButtonListener());
  }

  wantsFollowHint_ = followLine;
  followHintUntil_ = -1.0;
  LayOut();

  // The player drew this step's line before it was asked for: the step has nothing to teach.
  if (BoardPairDone()) PerformStep();
}

void TutorialStep::LayOut() {
  TutorialHandler* h = handler();
  if (!h) return;
  laidOutFor_ = engine::screen().size();
  SpeechBubble* b = Bubble();
  engine::GameObject* target = b ? b->effector.get() : nullptr;
  if (TutorialHand* hand = h->hand.get()) hand->PointEffector(target, true, manualHandPosition);
  if (b) {
    b->SetAnchor();
    b->SetPosition(b->effector.get());
  }
  if (engine::Button* button = h->forcedButton.get())
    if (auto* follower = button->gameObject().GetComponent<WorldPointToScreenPointHandler>())
      follower->SetEffector(target);
}

bool TutorialStep::BoardPairDone() const {
  if (!WaitsForBoard() || boardPairIndex_ < 0) return false;
  const TutorialHandler* h = handler();
  const Level* level = h && h->board() ? h->board() : Level::current.get();
  return level && level->currentTutorialNodeIndex > boardPairIndex_;
}

void TutorialStep::Update() {
  if (const TutorialHandler* h = handler(); h && !h->BoardIsCurrent()) return;
  if (Game* game = Game::Instance.get()) game->isTutorialActive = true;
  // A panel over the board (or the board's end) owns the play state and the clock meanwhile.
  if (tutorial_room::BoardCovered(scene())) return;
  // A step that needs the forced button holds the board's input; a tap-anywhere step lets it
  // take presses.
  if (!dontPause) Game::state = dontForce ? GameState::play : GameState::pause;
  // The screen changed its size (a turned phone, a resized window): the hand and the bubble
  // follow their target to where it is drawn now.
  if (engine::screen().size() != laidOutFor_ && Bubble() && Bubble()->gameObject().activeInHierarchy()) LayOut();
  if (BoardPairDone()) {
    PerformStep();
    return;
  }

  const engine::Pointer* pointer = scene().GetService<engine::Pointer>();
  if (!pointer) return;
  // A press taken by a button or a card is not a tap on the lesson.
  const TutorialHandler* h = handler();
  const bool lessons = press_owner::LessonOwnsPress(scene(), h ? h->gameObject() : gameObject());
  UpdateFollowHint(lessons && pointer->GetUp());
  if (!pointer->GetDown() || !lessons || !TapArmed()) return;
  if (dontForce) {
    PerformStep();
    if (dontForce) return;
  }
  if (manualForce && !dontPause) PerformStep();
}

void TutorialStep::UpdateFollowHint(bool pressLifted) {
  TutorialHandler* h = handler();
  if (!h || !wantsFollowHint_) return;
  const double now = engine::clock().realtimePrecise();
  if (pressLifted) {
    // Lifted without the line this step asks for (a finished line moves the step on first).
    if (followHintUntil_ < 0.0) h->ActivateHandAnimation(followLine);
    followHintUntil_ = now + kFollowHintSeconds;
  } else if (followHintUntil_ >= 0.0 && now >= followHintUntil_) {
    h->DeactivateHandAnimation(followLine);
    followHintUntil_ = -1.0;
  }
}

void TutorialStep::PerformStep() {
  // Leaving a step hides its bubble, so this also keeps a step from being performed twice.
  SpeechBubble* b = Bubble();
  const engine::GameObject& shown = b ? b->gameObject() : gameObject();
  if (!shown.activeInHierarchy()) return;

  if (!dontForce) StepEvent.Invoke();

  if (!isLastStep) {
    OnNextStep();
  } else {
    isCompleted = true;
    if (TutorialHandler* h = handler()) h->OnTutorialCompleted();
  }
}

void TutorialStep::OnNextStep() {
  // The next step comes in real time, on the tween runner: this step's own object is about to be
  // hidden, which would end any routine or delayed call of its own.
  engine::Ref<TutorialStep> self(this);
  engine::Ref<TutorialStep> next = nextStep;
  engine::Tweens(scene()).DelayedCall(
      delay,
      [self, next] {
        if (TutorialStep* me = self.get()) me->isCompleted = true;
        if (TutorialStep* step = next.get()) {
          step->gameObject().SetActive(true);
          step->OnStepEnter();
        }
      },
      /*realTime=*/true, this);

  TutorialHandler* h = handler();
  if (h)
    if (engine::Button* button = h->forcedButton.get()) button->onClick.RemoveListener(ForcedButtonListener());
  if (h) h->DeactivateHandAnimation(followLine);
  SpeechBubble* b = Bubble();
  (b ? b->gameObject() : gameObject()).SetActive(false);
}
