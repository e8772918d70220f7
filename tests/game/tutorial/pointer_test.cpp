// The tutorial's pointers: the speech bubble's shift table and decorations, and the hand.
#include <gtest/gtest.h>

#include "engine/world/tweens.h"
#include "tests/game/tutorial/tutorial_fixture.h"

// Drives the speech bubble's and the hand's placement code directly and compares the results with
// hand-worked numbers. The shift table is checked as a pure function. The other tests call Build
// first, which enters the first step, then set fields on the bubble or hand and call its placement
// method again, so the result comes from the new values. TargetOnScreen gives the reference point
// in screen pixels.
TEST(SpeechBubbleShift, FollowsTheAnchorAndDirectionTable) {
  struct Case {
    Anchor anchor;
    Directon direction;
    float expected;  // for a width of 300
  };
  // The shift is a fraction of the width: a third or a sixth at the side anchors, a quarter at the
  // centre. Left and right direction differ by half the width at each anchor, as 100 - (-50) =
  // 150, and mirroring both anchor and direction flips the sign.
  const Case cases[] = {
      {Anchor::left, Directon::left, 100.0f},    {Anchor::left, Directon::right, -50.0f},
      {Anchor::center, Directon::left, 75.0f},   {Anchor::center, Directon::right, -75.0f},
      {Anchor::right, Directon::left, 50.0f},    {Anchor::right, Directon::right, -100.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SpeechBubble::HorizontalShift(c.anchor, c.direction, 300.0f), c.expected)
        << "anchor " << static_cast<int>(c.anchor) << " direction " << static_cast<int>(c.direction);
}

TEST_F(TutorialTest, BubbleSitsBesideItsEffectorUnlessManual) {
  Build(1);
  SpeechBubble& bubble = *steps[0]->bubble;
  bubble.anchor = Anchor::right;
  bubble.direction = Directon::left;
  bubble.offset = {7.0f, 20.0f, 0.0f};
  bubble.SetPosition(target);
  const glm::vec2 screen = TargetOnScreen();
  glm::vec2 at = bubble.rect->position();
  // Right anchor with left direction shifts by 300 / 6 = 50. The offset's x of 7 does not take
  // part.
  EXPECT_NEAR(at.x, screen.x + 50.0f, 0.01f);
  // The offset's y of 20 is added, then 120, which equals the height Build gives the step.
  EXPECT_NEAR(at.y, screen.y + 20.0f + 120.0f, 0.01f);

  bubble.manualPosition = true;
  bubble.SetPosition(nullptr);
  EXPECT_EQ(bubble.effector.get(), target) << "a manual bubble neither moves nor forgets";
  EXPECT_EQ(bubble.rect->position(), at);
}

TEST_F(TutorialTest, BubbleShowsOnlyTheDecorationsOfItsAnchorAndDirection) {
  Build(1);
  SpeechBubble& bubble = *steps[0]->bubble;
  engine::GameObject* holder = scene->CreateObject("Decorations", &bubble.gameObject());
  auto make = [&](const char* name) {
    engine::GameObject* o = scene->CreateObject(name, holder);
    return engine::Ref<engine::GameObject>(o);
  };
  auto leftTail = make("LeftTail"), rightTail = make("RightTail"), leftArrow = make("LeftArrow"),
       centreArrow = make("CentreArrow"), rightArrow = make("RightArrow");
  bubble.holder = holder;
  bubble.anchorLeft = {leftArrow};
  bubble.anchorCenter = {centreArrow};
  // Both tails are also listed under the right anchor, so the checks below show that the direction
  // lists decide about a tail: the right tail stays hidden although its anchor is the chosen one.
  bubble.anchorRight = {rightArrow, rightTail, leftTail};
  bubble.directionLeft = {leftTail};
  bubble.directonRight = {rightTail};
  bubble.anchor = Anchor::right;
  bubble.direction = Directon::left;

  bubble.SetAnchor();
  EXPECT_TRUE(rightArrow->activeSelf());
  EXPECT_TRUE(leftTail->activeSelf());
  EXPECT_FALSE(rightTail->activeSelf());
  EXPECT_FALSE(leftArrow->activeSelf());
  EXPECT_FALSE(centreArrow->activeSelf());

  // closeDirection overrides both choices: the arrow of the chosen anchor goes as well, not just
  // the tails.
  bubble.closeDirection = true;
  bubble.SetAnchor();
  for (auto* o : {&leftTail, &rightTail, &leftArrow, &centreArrow, &rightArrow}) EXPECT_FALSE((*o)->activeSelf());
}

TEST_F(TutorialTest, HandPointsBelowTheTargetAndNudgesBackAndForth) {
  Build(1);
  hand->offset = {10.0f, 5.0f, 0.0f};
  // With the second argument false the hand is placed and left without a tween, so placed is a
  // still position to measure the nudge from.
  hand->PointEffector(target, false, false);
  const glm::vec2 screen = TargetOnScreen();
  const glm::vec2 placed = hand->rect->position();
  // Half of the hand's 80 x 100 size, then the offset, is subtracted on both axes, so a positive
  // offset moves the hand further left and down.
  EXPECT_NEAR(placed.x, screen.x - 40.0f - 10.0f, 0.01f);
  EXPECT_NEAR(placed.y, screen.y - 50.0f - 5.0f, 0.01f);
  EXPECT_FALSE(engine::IsTweening(hand->rect.get()));

  hand->PointEffector(target, true, false);
  // 30 frames at 1/60 s are 0.5 s, the far end of the nudge. The return leg below takes 21 frames,
  // 0.35 s. The tolerance of one unit leaves room for the tween's frame steps.
  Frames(30);  // 0.15 s delay and one 0.35 s leg
  glm::vec2 moved = hand->rect->position();
  EXPECT_NEAR(moved.x, placed.x - 30.0f, 1.0f);
  EXPECT_NEAR(moved.y, placed.y - 30.0f, 1.0f);
  Frames(21);  // and back
  EXPECT_NEAR(hand->rect->position().x, placed.x, 1.0f);

  hand->PointEffector(nullptr, true, false);
  EXPECT_FALSE(engine::IsTweening(hand->rect.get())) << "an empty effector only stops the hand";
  EXPECT_EQ(hand->effector.get(), target);
}

TEST_F(TutorialTest, SetEffectorRetargetsEveryBubbleAndTheHand) {
  Build(2);
  engine::GameObject* other = scene->CreateObject("Other");
  other->transform().SetPosition({-3.0f, 0.0f, 2.0f});
  handler->SetEffector(other, false);
  // The second step has not been entered yet, so this also covers a bubble that is still hidden.
  for (TutorialStep* s : steps) EXPECT_EQ(s->bubble->effector.get(), other);
  EXPECT_EQ(hand->effector.get(), other);
}
