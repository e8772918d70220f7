// Animated buttons: the press lock, the resting scale, the delayed action and its cancelling,
// and the run-time click handlers across disable and enable; the shipped interface's buttons
// all animate and keep working after their panel was hidden and shown again.
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/custom_action_button.h"
#include "game/ui/ui_toggle_button.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Builds single buttons with a counting action for the timing tests; the last two tests use the
// shipped interface instead. A click locks the button and starts its animation, and Run lets time
// pass, so the checks fall on either side of the moment it settles.
class ButtonsTest : public UiTest {
 protected:
  // Each call creates a new button and repoints buttonObject and button to it, while fired is
  // shared by all of them.
  Tarvo::UI::CustomActionButton* MakeButton(bool delayed, float restScale = 1.0f) {
    buttonObject = scene->CreateObject("ActionButton");
    // Set before CustomActionButton is added, so the component finds this scale whenever it reads
    // its resting one.
    buttonObject->transform().SetLocalScale(glm::vec3(restScale));
    buttonObject->AddComponent<engine::RectTransform>();
    buttonObject->AddComponent<engine::Image>();
    button = buttonObject->AddComponent<engine::Button>();
    auto* action = buttonObject->AddComponent<Tarvo::UI::CustomActionButton>();
    action->delayed = delayed;
    action->action.AddListener([this] { ++fired; });
    return action;
  }
  engine::GameObject* buttonObject = nullptr;
  engine::Button* button = nullptr;
  int fired = 0;
};

TEST_F(ButtonsTest, PressLocksTheButtonUntilItHasSettled) {
  MakeButton(false, 2.0f);
  button->Click();
  // Without delayed the action runs inside the click, before the animation.
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(button->interactable);
  Run(0.1f);
  EXPECT_NEAR(buttonObject->transform().localScale().x, 2.2f, 0.02f) << "swells to 1.1 x its rest scale";
  button->Click();  // 0.1 s after the first: ignored
  EXPECT_EQ(fired, 1);
  // 0.1 + 0.15 = 0.25 s after the click the animation is over: the lock is released and the scale
  // is back at exactly 2.
  Run(0.15f);
  EXPECT_TRUE(button->interactable);
  EXPECT_FLOAT_EQ(buttonObject->transform().localScale().x, 2.0f);
  button->Click();
  EXPECT_EQ(fired, 2);
}

TEST_F(ButtonsTest, DelayedActionFiresAfterTheAnimationUnlessDisabledFirst) {
  struct Case {
    bool disableComponent;
    bool deactivateObject;
    int fired;
  };
  for (Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    // The counter still holds the previous case's result.
    fired = 0;
    auto* action = MakeButton(true);
    button->Click();
    Run(0.2f);
    EXPECT_EQ(fired, 0) << "waits 0.24 s";
    // At 0.2 s the action is still pending, so disabling the component or hiding the object now
    // has to cancel it. The next 0.1 s passes the 0.24 s mark.
    if (c.disableComponent) action->SetEnabled(false);
    if (c.deactivateObject) buttonObject->SetActive(false);
    Run(0.1f);
    EXPECT_EQ(fired, c.fired);
  }
}

// The animation, the lock and the delayed action all follow game time: a full second at scale 0
// moves none of them, and they finish once the scale is 1 again.
TEST_F(ButtonsTest, StandsStillAtTimeScaleZero) {
  MakeButton(true);
  engine::clock().SetTimeScale(0.0f);
  button->Click();
  Run(1.0f);
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(fired, 0);
  engine::clock().SetTimeScale(1.0f);
  Run(0.3f);
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(fired, 1);
}

TEST_F(ButtonsTest, ReenablingKeepsOneHandlerAndDropsOtherRuntimeHandlers) {
  auto* action = MakeButton(false);
  int other = 0;
  button->onClick.AddListener([&] { ++other; });
  // Were the handler added on each enable without being removed, one click would fire the action 1
  // + 3 = 4 times.
  for (int i = 0; i < 3; ++i) {
    action->SetEnabled(false);
    action->SetEnabled(true);
  }
  button->Click();
  EXPECT_EQ(fired, 1);
  // Code that adds a run-time listener to such a button has to add it again after the component
  // was disabled.
  EXPECT_EQ(other, 0) << "disabling removed the other component's run-time handler";
}

TEST_F(ButtonsTest, EveryVisibleButtonOfTheInterfaceAnimates) {
  int buttons = 0;
  // Passing true also takes in the buttons of panels that are hidden at the moment.
  for (engine::Button* b : canvas->GetComponentsInChildren<engine::Button>(true)) {
    const auto* image = b->gameObject().GetComponent<engine::Image>();
    if (image && image->color.a < 0.05f) continue;  // a hidden tap area (the debug opener)
    ++buttons;
    EXPECT_NE(b->gameObject().GetComponent<Tarvo::UI::CustomActionButton>(), nullptr) << b->gameObject().name;
  }
  // Keeps the test from passing when the search finds few buttons or none.
  EXPECT_GE(buttons, 15);
}

TEST_F(ButtonsTest, PanelButtonsStillWorkAfterThePanelWasHiddenAndShownAgain) {
  PanelSettings* settings = MenuManager::PanelSettings();
  ASSERT_NE(settings, nullptr);
  // The first round opens the panel; the later ones check that its handlers survived being hidden.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    settings->SetEnabled(true, true, true);
    Run(0.3f);
    const bool sound = settings->GetToogleSound();
    settings->btnToggleSound->button->Click();
    EXPECT_NE(settings->GetToogleSound(), sound) << "the switch flips";
    // Lets the animation settle before the next press.
    Run(0.3f);
    settings->btnClose->Click();
    // Checked before any time passes, so closing does not wait for the button's animation.
    EXPECT_FALSE(settings->gameObject().activeSelf()) << "the close button hides the panel";
    Run(0.3f);
  }
}

}  // namespace
}  // namespace ui_test
