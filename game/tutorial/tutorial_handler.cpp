// TutorialHandler (see tutorial_handler.h).
#include "game/tutorial/tutorial_handler.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/board/level.h"
#include "game/flow/board_watch.h"
#include "game/flow/game.h"
#include "game/flow/hint_view.h"
#include "game/tutorial/lesson_memory.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_room.h"
#include "game/tutorial/tutorial_step.h"

// Runs a tutorial as a chain of steps taken from the children of stepsHolder. Awake collects and
// links them, and OnEnable shows the first and enters it, so the list must be filled by then.
// While the tutorial runs, SetEffector aims the bubbles and the hand, and OnBoardPairDone performs
// the active step once its board pair is done. OnTutorialCompleted hands the game back to play and
// switches the whole object off.
void TutorialHandler::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, effector);
  BRIGADE_FIELD(v, steps);
  BRIGADE_FIELD(v, hand);
  BRIGADE_FIELD(v, stepsHolder);
  BRIGADE_FIELD(v, forcedButton);
  BRIGADE_FIELD(v, handAnimationTransform);
  BRIGADE_FIELD(v, activeStep);
}

void TutorialHandler::Awake() {
  current = this;
  board_ = gameObject().GetComponentInParent<Level>();
  // Remembers that there was a level at all, so that an empty board_ later means the level is gone
  // and not that the handler never had one.
  onBoard_ = static_cast<bool>(board_);
  CollectSteps();
}

void TutorialHandler::CollectSteps() {
  steps.clear();
  engine::GameObject* holder = stepsHolder.get();
  if (!holder) {
    engine::log::Warning("TutorialHandler '" + gameObject().name + "': stepsHolder is not set; no steps");
    return;
  }
  for (engine::Transform* child : holder->transform().children()) {
    if (auto* step = child->gameObject().GetComponent<TutorialStep>()) {
      step->SetHandler(this);
      step->Bubble();
      steps.push_back(step);
    } else {
      engine::log::Warning("TutorialHandler '" + gameObject().name + "': child '" + child->gameObject().name +
                           "' of the steps holder has no TutorialStep; skipped");
    }
  }
  const int count = static_cast<int>(steps.size());
  int pairs = 0;
  for (int i = 0; i < count; ++i) {
    TutorialStep* step = steps[static_cast<size_t>(i)].get();
    step->isFirstStep = i == 0;
    step->isLastStep = i == count - 1;
    step->nextStep = i + 1 < count ? steps[static_cast<size_t>(i) + 1] : engine::Ref<TutorialStep>();
    // Only steps that wait for the board use up a number: waiting, not waiting, waiting gives 0,
    // -1, 1. SpeechBubble uses it as an index into the level's tutorialNodes, so the order of the
    // steps must match the order of the pairs.
    step->SetBoardPairIndex(step->WaitsForBoard() ? pairs++ : -1);
  }
}

Level* TutorialHandler::board() const { return board_.get(); }

bool TutorialHandler::BoardIsCurrent() const {
  // A handler outside any level has no board to lose and always counts as current.
  if (!onBoard_) return true;
  const Level* mine = board_.get();
  return mine && mine == Level::current.get() && !mine->gameObject().destroyed();
}

bool TutorialHandler::HoldsTheBoard() const { return isActiveAndEnabled() && BoardIsCurrent(); }

void TutorialHandler::Update() {
  ShowHandUnlessAHintDoes();
  const bool covered = tutorial_room::BoardCovered(scene());
  if (covered == covered_) return;
  covered_ = covered;
  // The canvas carries the bubbles, the hand and the forced button: switching it off hides them
  // all and keeps the forced button from taking presses meant for the panel.
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(!covered);
}

void TutorialHandler::ShowHandUnlessAHintDoes() {
  // A hint the player asked for glides its own hand along the move: the lesson's hand gives way
  // meanwhile (two hands would point at once) and is back, where the step put it, once the hint
  // is gone. Only its picture is switched, so the steps keep showing and placing it as they will.
  TutorialHand* h = hand.get();
  auto* picture = h ? h->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!picture) return;
  const auto& hintNow = LiveHintHooks().current;
  const HintView* hint = hintNow ? hintNow() : nullptr;
  const bool shown = !(hint && hint->showing());
  if (picture->enabled() != shown) picture->SetEnabled(shown);
}

void TutorialHandler::OnBoardPairDone() {
  TutorialStep* step = activeStep.get();
  if (step && BoardIsCurrent() && step->BoardPairDone()) step->PerformStep();
}

void TutorialHandler::OnEnable() {
  // A lesson the player has finished is not forced on them again.
  if (onBoard_ && !skipChecked_) {
    skipChecked_ = true;
    const Game* game = Game::Instance.get();
    Level* level = board_.get();
    if (game && level && lesson_memory::TakeSkip(game->boardName)) {
      level->currentTutorialNodeIndex = static_cast<int>(level->tutorialNodes.size());
      lesson_memory::NoteSkipped(level->id());
      activeStep.reset();
      gameObject().SetActive(false);
      return;
    }
  }
  for (auto& s : steps)
    if (TutorialStep* step = s.get()) step->gameObject().SetActive(step->isFirstStep);
  if (steps.empty() || !steps.front()) return;
  steps.front()->OnStepEnter();
}

void TutorialHandler::SetEffector(engine::GameObject* _effector, bool _animate) {
  effector = _effector;
  for (auto& s : steps) {
    TutorialStep* step = s.get();
    SpeechBubble* bubble = step ? step->bubble.get() : nullptr;
    if (!bubble) continue;
    // Set directly because SetPosition returns before storing the effector when the bubble is
    // manual.
    bubble->effector = _effector;
    bubble->SetPosition(_effector);
  }
  if (TutorialHand* h = hand.get()) h->PointEffector(_effector, _animate, false);
}

void TutorialHandler::ActivateHandAnimation(bool& _followLine) {
  // The caller's flag is set even when there is no animation object to show.
  _followLine = true;
  if (engine::RectTransform* r = handAnimationTransform.get()) r->gameObject().SetActive(true);
}

void TutorialHandler::DeactivateHandAnimation(bool& _followLine) {
  _followLine = false;
  if (engine::RectTransform* r = handAnimationTransform.get()) r->gameObject().SetActive(false);
}

void TutorialHandler::OnTutorialCompleted() {
  engine::log::Info("Tutorial Completed");
  Game::state = GameState::play;
  activeStep.reset();
  if (Game* game = Game::Instance.get()) {
    game->isTutorialActive = false;
    // The player's own board (not a run they watch) remembers its finished lesson.
    if (onBoard_ && !BoardWatched() && BoardIsCurrent()) lesson_memory::MarkDone(game->boardName);
  }
  gameObject().SetActive(false);
}
