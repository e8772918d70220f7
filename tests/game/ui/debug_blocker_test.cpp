// The debug opener on listed and unlisted devices, add-coins, and the welcome card.
#include <cstdlib>

#include "engine/ui/button.h"
#include "game/flow/data_manager.h"
#include "game/flow/menu_calls.h"
#include "game/util/register.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/ui/panel_debug.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using DebugTest = UiTest;

// Covers the debug panel and the welcome card. The debug tests take the panel from the menu
// registry, give it a device identifier, press its opener in runs and read whether the menu is
// shown. The welcome tests set the day counter and the level index before the card becomes active,
// because these decide whether it stays. They then follow Game::state while the card holds the
// game at pause and gives it back on exit, first with a hand-built card and then with the shipped
// template.
TEST_F(DebugTest, OpenerTogglesTheMenuOnlyOnAListedDevice) {
  PanelDebug* debug = MenuManager::PanelDebug();
  ASSERT_NE(debug->testDevices, nullptr);
  // The length of a run is read from the panel, so the test holds for whatever number the template
  // sets.
  const int runs = debug->btnToggleDebugMenuRequiredClicks;
  auto pressRun = [&](int presses) {
    for (int i = 0; i < presses; ++i) debug->OnOpenDebugMenuButtonPressed();
  };

  debug->SetIDFA("not-a-test-device");
  pressRun(runs);
  EXPECT_FALSE(debug->debugMenu->activeSelf());
  // A full run on an unlisted device uses up its presses. The next part relies on this: runs - 1
  // presses must fall one short, and a leftover count would open the menu early.
  EXPECT_EQ(debug->_btnToggleDebugMenuClickCount, 0) << "the count starts again";

  // Calling front() on an empty list is undefined, so the test stops here if no device is listed.
  ASSERT_FALSE(debug->testDevices->IDs.empty());
  debug->SetIDFA(debug->testDevices->IDs.front());
  pressRun(runs - 1);
  EXPECT_FALSE(debug->debugMenu->activeSelf()) << "one press short";
  pressRun(1);
  EXPECT_TRUE(debug->debugMenu->activeSelf());
  // The same run of presses that opened the menu closes it again.
  pressRun(runs);
  EXPECT_FALSE(debug->debugMenu->activeSelf());
}

TEST_F(DebugTest, DeviceIdentifierIsASetting) {
  // A value inherited from the shell that runs the tests would hide the default.
  unsetenv("BRIGADE_DEVICE_ID");
  EXPECT_EQ(Tarvo::TestDevice::DeviceIdentifier(), "brigade-desktop");
  // The last argument lets setenv replace an existing value. The default was already returned
  // once, so this also shows that the identifier is read anew on each call.
  setenv("BRIGADE_DEVICE_ID", "phone-7", 1);
  EXPECT_EQ(Tarvo::TestDevice::DeviceIdentifier(), "phone-7");
  // The environment belongs to the whole process, so the value must not stay behind for later
  // tests.
  unsetenv("BRIGADE_DEVICE_ID");
}

TEST_F(DebugTest, AddCoinsTwiceShowsAThousandMore) {
  game->SetCoins(5);
  MenuManager::PanelDebug()->OnAddCoinsButtonPressed();
  MenuManager::PanelDebug()->OnAddCoinsButtonPressed();
  // Each press adds 500: 5 + 500 + 500 = 1005.
  EXPECT_EQ(game->Coins(), 1005);
  EXPECT_EQ(hud->txtCoins->text, "1005");
}

class WelcomeTest : public UiTest {
 protected:
  PanelBlockerWelcome* MakeCard(int dayCounter, int levelIndex) {
    DataManager::SetUILevelText(dayCounter);
    game->playerConfiguration.levelIndex = levelIndex;
    engine::GameObject* o = scene->CreateObject("Welcome");
    // The object stays inactive while it is put together, so the card first becomes active with
    // its button assigned and both counters already set.
    o->SetActive(false);
    engine::GameObject* close = scene->CreateObject("Close", o);
    closeButton = close->AddComponent<engine::Button>();
    auto* card = o->AddComponent<PanelBlockerWelcome>();
    card->closeButton = closeButton;
    o->SetActive(true);
    return card;
  }
  engine::Button* closeButton = nullptr;
};

TEST_F(WelcomeTest, EqualCountersHoldTheGameUntilExit) {
  PanelBlockerWelcome* card = MakeCard(0, 0);
  // Becoming active is enough to enter and to lock the button; no frame has run yet.
  EXPECT_TRUE(card->entered);
  EXPECT_FALSE(closeButton->interactable);
  Step();
  EXPECT_EQ(Game::state, GameState::pause);
  Run(0.5f);
  EXPECT_TRUE(closeButton->interactable) << "the close button unlocks after 0.5 s";
  card->OnExit();
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_FALSE(card->entered);
  // One more frame shows that the card, once left, does not pause the game again.
  Step();
  EXPECT_EQ(Game::state, GameState::play);
}

TEST_F(WelcomeTest, ExitWhilePlayingKeepsHoldingTheGame) {
  PanelBlockerWelcome* card = MakeCard(0, 0);
  // Forces the state to play behind the card's back. OnExit then changes nothing: the card stays
  // entered, and its next frame pauses the game again.
  Game::state = GameState::play;
  card->OnExit();
  EXPECT_TRUE(card->entered);
  Step();
  EXPECT_EQ(Game::state, GameState::pause);
}

TEST_F(WelcomeTest, UnequalCountersHideTheCardWithoutPausing) {
  engine::LogCapture log;
  // Day counter 4 and level index 2 differ, so the card reports it and hides itself while being
  // activated, before any frame.
  PanelBlockerWelcome* card = MakeCard(4, 2);
  EXPECT_TRUE(log.Contains("is looping.."));
  EXPECT_FALSE(card->gameObject().activeSelf());
  Step();
  EXPECT_EQ(Game::state, GameState::play);
}

// The shipped card of the game scene: shown on a new game, it holds the game until its button
// (locked for half a second) is pressed, then it removes itself; past the first board it does
// not show; a board opened directly closes it.
TEST_F(WelcomeTest, TheShippedCardGreetsANewGameAndGoesWithItsButton) {
  RegisterUtilComponents();
  struct Case {
    int dayCounter, levelIndex;
    bool shown;
  };
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(c.dayCounter);
    Game::state = GameState::play;
    DataManager::SetUILevelText(c.dayCounter);
    game->playerConfiguration.levelIndex = c.levelIndex;
    engine::GameObject* root = engine::TemplateLibrary::Get().Instantiate(*scene, "UI/WelcomeCard", nullptr, errors);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(errors.ok()) << ::testing::PrintToString(errors.lines());
    // Unlike the plain root pointer, this reference turns false once the object is destroyed, so
    // the last check of the loop does not touch a dead object.
    engine::Ref<engine::GameObject> card(root);
    auto* welcome = root->GetComponent<PanelBlockerWelcome>();
    ASSERT_NE(welcome, nullptr);
    Step();
    EXPECT_EQ(root->activeSelf(), c.shown);
    EXPECT_EQ(Game::state, c.shown ? GameState::pause : GameState::play);
    // The unequal case ends here, as its hidden card has no exit to play through.
    if (!c.shown) continue;
    engine::Button* button = welcome->closeButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(welcome->blockerTitleText->text, welcome->title);
    button->Click();  // locked: nothing happens
    // Running past the half second and still finding the game paused shows that the early click
    // was dropped and not kept until the button unlocked.
    Run(0.6f);
    EXPECT_EQ(Game::state, GameState::pause);
    button->Click();
    Run(0.4f);  // the press animation, then the card's actions
    EXPECT_EQ(Game::state, GameState::play);
    EXPECT_FALSE(card) << "the card removed itself";
  }
  // A board opened directly (tools, tests, the desktop's --board) starts without the card.
  DataManager::SetUILevelText(0);
  game->playerConfiguration.levelIndex = 0;
  engine::GameObject* root = engine::TemplateLibrary::Get().Instantiate(*scene, "UI/WelcomeCard", nullptr, errors);
  ASSERT_NE(root, nullptr);
  Step();
  // The card must be holding the game first, or the later check for play would pass without the
  // call doing anything.
  ASSERT_EQ(Game::state, GameState::pause);
  menu_calls::CloseWelcomeCard(*scene);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(Game::state, GameState::play);
}

}  // namespace
}  // namespace ui_test
