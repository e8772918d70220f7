// The tutorial's steps: chaining, entering, performing by button, tap or board, the delay between
// steps in real time, and what each step does to the game's play state.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/world/tweens.h"
#include "tests/game/tutorial/tutorial_fixture.h"

// A single step takes both ends of the chain: it is entered as the first, and performing it
// finishes the tutorial within the click, since there is no next step to wait for.
TEST_F(TutorialTest, OneStepIsFirstAndLastAndCompletesAtOnce) {
  engine::LogCapture log;
  Build(1);
  TutorialStep& step = *steps[0];
  EXPECT_EQ(TutorialHandler::current.get(), handler);
  EXPECT_TRUE(step.isFirstStep);
  EXPECT_TRUE(step.isLastStep);
  EXPECT_EQ(handler->activeStep.get(), &step);
  EXPECT_TRUE(button->gameObject().activeSelf());

  // SetUp leaves the state at play, so the pause seen after this frame is the step's own doing.
  Frames(1);
  EXPECT_EQ(Game::state, GameState::pause) << "a forced step holds the board still";

  button->Click();  // no frame, no delay
  EXPECT_TRUE(step.isCompleted);
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_FALSE(handler->activeStep);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(log.Contains("Tutorial Completed", engine::LogLevel::Info));
  EXPECT_EQ(raised, std::vector<int>{0});
}

TEST_F(TutorialTest, NextStepEntersAfterItsDelayInRealTimeAndSecondTapsAreIgnored) {
  Build(3, [](int i, TutorialStep& s) { s.delay = i == 0 ? 0.5f : 0.0f; });
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(steps[0]->nextStep.get(), steps[1]);
  EXPECT_FALSE(steps[2]->nextStep);

  engine::clock().SetTimeScale(0.0f);  // the delay does not wait for game time
  button->Click();
  button->Click();  // the bubble is already hidden: ignored
  EXPECT_EQ(raised, std::vector<int>{0});
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(handler->activeStep.get(), steps[0]) << "the left step stays active until the next enters";
  EXPECT_FALSE(steps[0]->isCompleted);

  Frames(15);  // 0.25 s
  // A click during the delay must neither bring the next step forward nor raise the left step's
  // event again.
  button->Click();
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(raised, std::vector<int>{0});

  // Together with the 15 frames above this makes 35 since the click, 35/60 = 0.58 s, which is past
  // the delay of 0.5 s.
  Frames(20);  // past 0.5 s
  EXPECT_TRUE(steps[0]->isCompleted);
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(handler->activeStep.get(), steps[1]);
  EXPECT_FALSE(steps[1]->isLastStep);

  button->Click();
  Frames(2);
  EXPECT_EQ(handler->activeStep.get(), steps[2]);
  // The last step has no successor, so the tutorial's root is hidden without another frame.
  button->Click();
  EXPECT_EQ(raised, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(TutorialTest, DontForceStepLetsTheGameRunAndAnyTapPerformsItWithoutItsEvent) {
  Build(2, [](int i, TutorialStep& s) { s.dontForce = i == 0; });
  // Starting from pause makes the check meaningful: the fixture leaves play, which would pass even
  // if the step did nothing.
  Game::state = GameState::pause;
  Frames(1);
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_TRUE(button->gameObject().activeSelf()) << "the button shows whenever the step may pause";
  EXPECT_FALSE(button->gameObject().GetComponent<engine::Image>()->raycastTarget)
      << "any press performs it: the button lets presses through to the board";

  TapAnywhere();
  EXPECT_TRUE(Shown(0)) << "a first step is not passed by a tap the moment its bubble shows";
  // Counting the frame before the first tap and the tap's own, 33 frames have run by now, 33/60 =
  // 0.55 s.
  Frames(31);  // past TutorialStep::kTapArmSeconds
  TapAnywhere();
  EXPECT_FALSE(Shown(0));
  // A tap passes a dontForce step silently, whereas a manualForce step passed by a tap does raise
  // its StepEvent, as a later test shows.
  EXPECT_TRUE(raised.empty());
  Frames(1);
  EXPECT_EQ(handler->activeStep.get(), steps[1]);
  Frames(1);
  EXPECT_EQ(Game::state, GameState::pause) << "the forced step that follows holds the board";
}

TEST_F(TutorialTest, DontPauseStepHidesTheButtonLeavesTheStateAndIgnoresManualForce) {
  Build(2, [](int i, TutorialStep& s) {
    if (i == 0) {
      s.dontPause = true;
      s.manualForce = true;
    }
  });
  EXPECT_FALSE(button->gameObject().activeSelf());
  // Both states are tried, because a step that wrongly set one of them would still match when that
  // one was there already.
  for (GameState state : {GameState::play, GameState::pause}) {
    Game::state = state;
    Frames(2);
    EXPECT_EQ(Game::state, state);
  }
  TapAnywhere();
  EXPECT_TRUE(Shown(0)) << "manualForce needs a step that may pause";

  // The board performs the active step when the expected line is drawn.
  handler->activeStep->PerformStep();
  // PerformStep called directly has the same effect as the button: the bubble hides, the event is
  // raised and the next step enters a frame later.
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(raised, std::vector<int>{0});
  Frames(1);
  EXPECT_EQ(handler->activeStep.get(), steps[1]);
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(TutorialTest, ManualForceStepIsPerformedByATapAnywhere) {
  Build(2, [](int i, TutorialStep& s) { s.manualForce = i == 0; });
  Frames(1);
  EXPECT_EQ(Game::state, GameState::pause);
  // With the frame above, 31 frames have run, 31/60 = 0.52 s.
  Frames(30);  // past TutorialStep::kTapArmSeconds
  TapAnywhere();
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(raised, std::vector<int>{0});
}

TEST_F(TutorialTest, EnteringLaysOutHandButtonAndLineAnimation) {
  Build(2, [](int i, TutorialStep& s) {
    s.followLine = i == 0;
    s.dontShowHand = i == 1;
  });
  const glm::vec2 screen = TargetOnScreen();
  // The hand takes its target from the step's bubble, whose effector the fixture set to this
  // object.
  EXPECT_EQ(hand->effector.get(), target);
  EXPECT_TRUE(engine::IsTweening(hand->rect.get()));
  EXPECT_TRUE(hand->gameObject().activeSelf());
  // The button has to lie over the projected target, where the hand points, for a press there to
  // reach it.
  glm::vec2 buttonAt = button->gameObject().GetComponent<engine::RectTransform>()->position();
  EXPECT_NEAR(buttonAt.x, screen.x, 0.01f);
  EXPECT_NEAR(buttonAt.y, screen.y, 0.01f);
  // The line-following hint waits for a player who lifts the finger without the line, and goes
  // again after a few seconds.
  EXPECT_FALSE(handler->handAnimationTransform->gameObject().activeSelf());
  TapAnywhere();
  EXPECT_TRUE(handler->handAnimationTransform->gameObject().activeSelf());
  EXPECT_TRUE(steps[0]->followLine);
  // Dividing seconds by the frame length gives frames, and the cast drops any fraction, so two
  // more are added: a hint of 2 s would run for about 120 + 2 frames.
  Frames(static_cast<int>(TutorialStep::kFollowHintSeconds / kFrame) + 2);
  EXPECT_FALSE(handler->handAnimationTransform->gameObject().activeSelf()) << "the hint stays";
  TapAnywhere();
  EXPECT_TRUE(handler->handAnimationTransform->gameObject().activeSelf());

  button->Click();
  EXPECT_FALSE(handler->handAnimationTransform->gameObject().activeSelf());
  // Performing the step clears its own flag as well as hiding the animation.
  EXPECT_FALSE(steps[0]->followLine);
  // This frame enters the second step, whose dontShowHand hides the hand.
  Frames(1);
  EXPECT_FALSE(hand->gameObject().activeSelf());
  // If the first step's listener had stayed, the count would be 2 and one click would reach both
  // steps.
  EXPECT_EQ(button->onClick.runtimeCount(), 1u) << "the left step's listener was removed";
}
