// The menu registry and result panels: mutual closing, rewards, the settings switches, the
// time's-up hand-over, the safe area.
#include "engine/ui/rect_transform.h"
#include "game/flow/accessibility_settings.h"
#include "game/flow/data_manager.h"
#include "game/ui/panel_debug.h"
#include "game/ui/safe_area.h"
#include "game/ui/ui_particle_effect.h"
#include "game/ui/ui_toggle_button.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using MenuTest = UiTest;

// The third argument of SetEnabled asks for the other panels to close. Each showing below must
// close the panel opened before it, while the HUD and the debug panel are exempt.
TEST_F(MenuTest, ResultPanelsCloseEachOtherWhileTheHudStays) {
  PanelCompleted* completed = MenuManager::PanelCompleted();
  PanelFailed* failed = MenuManager::PanelFailed();
  PanelSettings* settings = MenuManager::PanelSettings();
  completed->SetEnabled(true, true, true);
  EXPECT_TRUE(completed->IsEnabled());
  failed->SetEnabled(true, true, true);
  EXPECT_FALSE(completed->IsEnabled());
  EXPECT_TRUE(failed->IsEnabled());
  settings->SetEnabled(true, true, true);
  EXPECT_FALSE(failed->IsEnabled());
  EXPECT_TRUE(settings->IsEnabled());
  EXPECT_TRUE(hud->IsEnabled());
  EXPECT_TRUE(MenuManager::PanelDebug()->IsEnabled()) << "the debug panel is left alone";
  // Two panels were hidden on the way here, yet the flag must be true because the settings are
  // open.
  EXPECT_TRUE(MenuManager::isPanelOpen);
}

// Hides a panel that was not open, with the third argument false: the completed panel must not be
// touched.
TEST_F(MenuTest, HidingWithoutDisableOtherLeavesTheOthers) {
  MenuManager::PanelCompleted()->SetEnabled(true, true, false);
  MenuManager::PanelFailed()->SetEnabled(false, true, false);
  EXPECT_TRUE(MenuManager::PanelCompleted()->IsEnabled());
}

// The panel loads the saved values when it shows, works on the switches alone while open, and
// writes them when it hides, even if another panel caused the hiding.
TEST_F(MenuTest, SettingsSwitchesAreSavedOnlyWhenThePanelHides) {
  game->SetEnableSound(1);
  game->SetEnableHaptics(1);
  PanelSettings* settings = MenuManager::PanelSettings();
  hud->btnSettings->Click();
  ASSERT_TRUE(settings->IsEnabled());
  EXPECT_TRUE(settings->GetToogleSound());
  EXPECT_TRUE(settings->GetToogleHaptics());
  EXPECT_NE(Game::state, GameState::pause) << "settings do not pause the game";
  Step();  // the switches start and listen to their buttons

  // The click changes the switch value and swaps its two handles; the game's own setting stays 1
  // until the hide further down.
  settings->btnToggleSound->button->Click();
  EXPECT_FALSE(settings->GetToogleSound());
  EXPECT_FALSE(settings->btnToggleSound->handleOn->activeSelf());
  EXPECT_TRUE(settings->btnToggleSound->handleOff->activeSelf());
  EXPECT_EQ(game->EnableSound(), 1) << "nothing is written while the panel is open";

  // The failed panel's showing closes the settings, which saves them.
  MenuManager::PanelFailed()->SetEnabled(true, true, true);
  EXPECT_EQ(game->EnableSound(), 0);
  EXPECT_EQ(game->EnableHaptics(), 1);
}

// One value is off and the other on, so a hide that wrote defaults or mixed the two up would be
// noticed.
TEST_F(MenuTest, SettingsCloseButtonWritesUntouchedValuesBack) {
  game->SetEnableSound(0);
  game->SetEnableHaptics(1);
  MenuManager::PanelSettings()->SetEnabled(true, true, true);
  Step();
  MenuManager::PanelSettings()->btnClose->Click();
  EXPECT_FALSE(MenuManager::PanelSettings()->IsEnabled());
  EXPECT_EQ(game->EnableSound(), 0);
  EXPECT_EQ(game->EnableHaptics(), 1);
}

TEST_F(MenuTest, CompletedPanelShowsTheRewardAndContinueSendsItToTheCounter) {
  PanelCompleted* completed = MenuManager::PanelCompleted();
  completed->SetEnabled(true, true, true);
  // The 40 is constantReward from the fixture's tuning.
  EXPECT_EQ(completed->levelReward, 40);
  ASSERT_TRUE(completed->txtReward);
  EXPECT_EQ(completed->txtReward->text, "+ 40") << "the label names what Continue credits";
  completed->SetLevel(0);
  EXPECT_EQ(completed->txtTitle->text, "LEVEL 1 COMPLETED");
  Game::Pause();
  // Longer than the 0.1 s the burst waits after Continue, so a burst started by merely showing the
  // panel would be seen.
  Run(0.3f);
  EXPECT_EQ(hud->rewardCoinsParticles->pendingCount(), 0) << "nothing is credited while the panel waits";

  const int before = game->Coins();
  completed->btnNextLevel->Click();
  // No step follows the click, so the whole 40 is credited at once and does not wait for particles
  // to land, unlike the coins for served food.
  EXPECT_EQ(game->Coins(), before + 40);
  EXPECT_FALSE(completed->IsEnabled());
  Run(0.2f);  // the burst leaves after 0.1 s of real time, toward the coin counter
  EXPECT_GT(hud->rewardCoinsParticles->pendingCount(), 0);
  EXPECT_EQ(hud->rewardCoinsParticles->attractorTarget.get(), hud->coinImage->gameObject().GetComponent<engine::RectTransform>());
}

TEST_F(MenuTest, TimesUpHoldsTheGameThenHandsOverToTheFailedPanel) {
  PanelTimesUp* timesUp = MenuManager::PanelTimesUp();
  // Created before the panel shows, because the first message is logged inside SetEnabled.
  engine::LogCapture log;
  timesUp->SetEnabled(true, true, true);
  EXPECT_EQ(Game::state, GameState::pause);
  EXPECT_TRUE(log.Contains("Time's up!")) << "its presentation begins at once";
  // The game is paused, so the presentation must run on real time; 2.1 s of frames carry it to its
  // end.
  Run(2.1f);
  EXPECT_TRUE(MenuManager::PanelFailed()->IsEnabled()) << "its presentation ends in the failed panel";
  EXPECT_FALSE(timesUp->IsEnabled());
  EXPECT_TRUE(log.Contains("Failed.."));
}

TEST_F(MenuTest, SafeAreaAnchorsAreTheSafeAreaFractionsOfTheScreen) {
  engine::screen().SetSize({1080, 2400});
  // The rectangle is x, y, width, height. The lower anchor is 80 / 2400 = 0.033 and the upper one
  // (80 + 2200) / 2400 = 0.95; across, the area fills the screen, giving 0 and 1.
  engine::screen().SetSafeArea({0, 80, 1080, 2200});
  engine::GameObject* o = scene->CreateObject("Safe");
  o->AddComponent<engine::RectTransform>();
  // The anchors are checked with no step after this, so the screen sizes and the RectTransform
  // must be in place first.
  auto* safe = o->AddComponent<SafeArea>();
  EXPECT_FLOAT_EQ(safe->minAnchor.x, 0.0f);
  EXPECT_NEAR(safe->minAnchor.y, 80.0f / 2400.0f, 1e-6f);
  EXPECT_FLOAT_EQ(safe->maxAnchor.x, 1.0f);
  EXPECT_NEAR(safe->maxAnchor.y, 0.95f, 1e-6f);
  EXPECT_EQ(safe->rectTransform->anchorMax, safe->maxAnchor);
}

// Larger text shows on the open panel at once (the player sees what it does); both are saved on close.
TEST_F(MenuTest, ReadingSwitchesSaveUnderTheirOwnKeysWhenThePanelHides) {
  // Sound is switched off as a witness: saving the two reading switches must leave it at 0.
  game->SetEnableSound(0);
  PanelSettings* settings = MenuManager::PanelSettings();
  ASSERT_TRUE(settings->btnToggleReduceMotion && settings->btnToggleLargeText) << "the template has both switches";
  settings->SetEnabled(true, true, true);
  Step();
  EXPECT_FALSE(settings->btnToggleReduceMotion->GetValue());
  EXPECT_FALSE(settings->btnToggleLargeText->GetValue());
  settings->btnToggleReduceMotion->button->Click();
  settings->btnToggleLargeText->button->Click();
  EXPECT_FALSE(ReducedMotion()) << "nothing is written while the panel is open";
  Step();
  EXPECT_EQ(engine::screen().textScale(), AccessibilitySettings::kLargeTextScale) << "the panel grows at once";
  // The fallback of -1 tells a key that was not written from a saved 0. Here either is accepted,
  // as long as 1 is not stored yet.
  EXPECT_NE(DataManager::LoadInt("largeText", -1), 1) << "and is saved only when it closes";

  settings->btnClose->Click();
  EXPECT_EQ(DataManager::LoadInt("reduceMotion", -1), 1);
  EXPECT_EQ(DataManager::LoadInt("largeText", -1), 1);
  EXPECT_TRUE(ReducedMotion());
  EXPECT_EQ(engine::screen().textScale(), AccessibilitySettings::kLargeTextScale);
  EXPECT_EQ(game->EnableSound(), 0) << "the configuration keys keep their values";
  EXPECT_EQ(DataManager::LoadInt("enableSound", -1), 0);

  // Shown again, the switches read the saved values; switched off, texts are drawn as authored.
  Run(0.5f);  // the buttons' press animations end
  settings->SetEnabled(true, true, true);
  EXPECT_TRUE(settings->btnToggleLargeText->GetValue());
  settings->btnToggleLargeText->button->Click();
  Run(0.5f);
  settings->btnClose->Click();
  // A stored 0 is required, not the -1 of a missing key: switching off is saved too.
  EXPECT_EQ(DataManager::LoadInt("largeText", -1), 0);
  EXPECT_EQ(engine::screen().textScale(), 1.0f);
}

TEST_F(MenuTest, ReducedMotionKeepsTheHudStillWhileCountingTheSame) {
  for (const bool reduced : {false, true}) {
    game->SetReduceMotion(reduced ? 1 : 0);
    const int coins = game->Coins();
    hud->AddCoin();
    Step();
    EXPECT_EQ(game->Coins(), coins + 1);
    const float scale = hud->coinImage->transform().localScale().x;
    if (reduced) {
      EXPECT_FLOAT_EQ(scale, 1.0f) << "no bounce with reduced motion";
    } else {
      EXPECT_GT(scale, 1.0f) << "the coin icon bounces";
    }
    // Lets the first pass's bounce end; otherwise its enlarged icon could fail the reduced pass,
    // which expects exactly 1.
    Run(0.5f);
  }
}

}  // namespace
}  // namespace ui_test
