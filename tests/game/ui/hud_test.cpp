// The in-game HUD: the interface template, coin flights, day dots, customers, hearts, speed
// cycle, cookbook opening and hint, restart gating.
#include <vector>

#include "engine/world/tweens.h"
#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_particle_effect.h"
#include "game/flow/balance_aside.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using HudTest = UiTest;

TEST_F(HudTest, InterfaceTemplateBuildsWithoutFaultsAndFillsTheRegistry) {
  EXPECT_TRUE(errors.ok()) << (errors.lines().empty() ? "" : errors.lines().front());
  EXPECT_NE(MenuManager::PanelCompleted(), nullptr);
  EXPECT_NE(MenuManager::PanelFailed(), nullptr);
  EXPECT_NE(MenuManager::PanelTimesUp(), nullptr);
  EXPECT_NE(MenuManager::PanelSettings(), nullptr);
  EXPECT_NE(MenuManager::PanelDebug(), nullptr);
  EXPECT_NE(MenuManager::Canvas(), nullptr);
  EXPECT_TRUE(Shown(hud->fastSpeedButton));
  EXPECT_FALSE(Shown(hud->normalSpeedButton));
  EXPECT_EQ(hud->timeMultiplyText->text, "x2");
  EXPECT_EQ(hud->subLevelsUi.size(), 4u) << "dot groups for levels of 2 to 5 sub-levels";
}

// While coins fly, Coins() plus CoinsInFlight() already equals the final balance: 10 + 5 at first,
// 15 + 0 at the end. Price 0 must credit nothing and never call the listener.
TEST_F(HudTest, CoinFlightCreditsOneCoinPerLandedParticle) {
  struct Case {
    int price;
    int credits;
  };
  for (Case c : {Case{0, 0}, Case{5, 5}}) {
    game->SetCoins(10);
    std::vector<int> seen;
    game->OnCoinsChanged.AddListener([&] { seen.push_back(game->Coins()); });
    engine::GameObject* customer = scene->CreateObject("Customer");
    hud->SpawnFoodServedParticle(customer->transform(), c.price);
    EXPECT_EQ(game->Coins(), 10) << "nothing is credited before a particle lands";
    EXPECT_EQ(hud->CoinsInFlight(), c.price) << "a save meanwhile counts them";
    Run(2.0f);
    EXPECT_EQ(hud->CoinsInFlight(), 0);
    EXPECT_EQ(game->Coins(), 10 + c.credits) << "price " << c.price;
    // Asserted because the loop below indexes seen. For price 5 it must hold 11, 12, 13, 14, 15,
    // not one jump to 15.
    ASSERT_EQ(static_cast<int>(seen.size()), c.credits);
    for (int i = 0; i < c.credits; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], 11 + i) << "one coin at a time";
    EXPECT_EQ(hud->txtCoins->text, std::to_string(10 + c.credits));
    EXPECT_EQ(hud->gameObject().GetComponentsInChildren<UiParticleEffect>(true).size(), 2u)
        << "finished flights remove themselves; the HUD's own two effects stay";
    // The listener captured this pass's seen by reference, so it must go before the vector does;
    // the next pass changes the coins again.
    game->OnCoinsChanged.RemoveAllListeners();
  }
}

TEST_F(HudTest, CoinFlightWithoutAnEffectTemplateStillCreditsEveryCoin) {
  // properties and Game::properties share one object, so the game sees the cleared name too.
  properties->fx_FoodServedCoins.name.clear();
  game->SetCoins(0);
  engine::GameObject* customer = scene->CreateObject("Customer");
  // No frame is stepped before the check, so all 3 coins must be credited inside this call.
  hud->SpawnFoodServedParticle(customer->transform(), 3);
  EXPECT_EQ(game->Coins(), 3);
}

// The player's balance put aside (a made board tried, a best run watched, a daily board played
// again): the coins of their own board still flying to the counter land first, none lost; given
// back, the coins of the board that paid nothing still in flight are dropped, none gained.
TEST_F(HudTest, CoinsInFlightLandBeforeTheBalanceIsPutAsideAndAreDroppedWhenItComesBack) {
  game->SetCoins(20);
  engine::GameObject* customer = scene->CreateObject("Customer");
  hud->SpawnFoodServedParticle(customer->transform(), 5);
  Step();
  const BalanceAside aside("test/balance_aside");
  aside.Keep(*game);
  EXPECT_EQ(game->Coins(), 25) << "the player's own coins land before the balance is kept";
  EXPECT_EQ(hud->CoinsInFlight(), 0);
  EXPECT_TRUE(BalanceAside::PaysNothing());
  hud->SpawnFoodServedParticle(customer->transform(), 7);  // paid on the board that pays nothing
  Step();
  EXPECT_TRUE(aside.GiveBack(game));
  // Two seconds suffice for a whole flight to land in the coin test above, so if the 7 coins
  // survived GiveBack the balance would read 32.
  Run(2.0f);
  EXPECT_EQ(game->Coins(), 25) << "none of the aside board's coins reach the balance";
  EXPECT_FALSE(BalanceAside::PaysNothing());
}

TEST_F(HudTest, DayLabelAndSubLevelDots) {
  // The arguments are the level index from 0, the number of sub-levels and the index of the
  // current one. A single sub-level shows no dots.
  hud->InitLevelsUi(0, 1, 0);
  EXPECT_EQ(hud->txtLevel->text, "Day 1");
  for (auto& group : hud->subLevelsUi) EXPECT_FALSE(group.subLevelsContainer->activeSelf());

  // Three sub-levels pick group 1, as the groups start at two (3 - 2 = 1). Sub-level index 1
  // lights dots 0 and 1 and leaves dot 2 off.
  hud->InitLevelsUi(4, 3, 1);
  EXPECT_EQ(hud->txtLevel->text, "Day 5");
  for (size_t g = 0; g < hud->subLevelsUi.size(); ++g) {
    auto& group = hud->subLevelsUi[g];
    EXPECT_EQ(group.subLevelsContainer->activeSelf(), g == 1) << "group " << g;
    for (size_t d = 0; d < group.subLevelDot.size(); ++d)
      EXPECT_EQ(group.subLevelDot[d]->activeSelf(), g == 1 && d <= 1) << "group " << g << " dot " << d;
  }
}

TEST_F(HudTest, DotsForAnUnknownSubLevelCountAreReportedNotCrashed) {
  // The capture must exist before the call that logs. Nine sub-levels have no dot group, yet the
  // day label is still set.
  engine::LogCapture log;
  hud->InitLevelsUi(2, 9, 8);
  EXPECT_EQ(hud->txtLevel->text, "Day 3");
  EXPECT_TRUE(log.Contains("no sub-level dots"));
}

TEST_F(HudTest, SecondCustomersTextCompletesTheFirstBounce) {
  engine::Transform& icon = hud->customerImage->transform();
  hud->SetCustomersText(1, 8);
  Run(0.1f);
  EXPECT_GT(icon.localScale().x, 1.0f);
  // No step separates this call from the check, so the running bounce must be finished inside
  // SetCustomersText, not by a later frame.
  hud->SetCustomersText(2, 8);
  EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f) << "the first bounce ended at scale 1 before the second began";
  EXPECT_EQ(hud->customerText->text, "2 / 8");
  Run(0.3f);
  EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f) << "a bounce ends with a jump back to 1";
}

TEST_F(HudTest, HeartsBreakFromTheEndOfTheRow) {
  hud->ResetHearts(3);
  ASSERT_EQ(hud->hearts.size(), 3u);
  auto holderShown = [&](size_t i) { return hud->hearts[i]->heartHolderImage->gameObject().activeSelf(); };
  auto broken = [&](size_t i) { return hud->hearts[i]->heartFullImage->sprite == "heart_broken"; };

  // The argument is the number of hearts left: with 2 left of 3, index 2 breaks; with 1 left,
  // index 1 follows.
  hud->UpdateHearts(2);
  EXPECT_FALSE(broken(0));
  EXPECT_FALSE(broken(1));
  EXPECT_TRUE(broken(2));
  Run(1.1f);
  EXPECT_FALSE(holderShown(2)) << "the broken heart vanishes within about a second";

  Game::Pause();  // the break runs on the real clock
  hud->UpdateHearts(1);
  EXPECT_TRUE(broken(1));
  Run(1.1f);
  EXPECT_FALSE(holderShown(1));
  EXPECT_TRUE(holderShown(0));

  hud->ResetHearts(2);
  // The old hearts stay children of the holder until the frame ends, so counting without this step
  // would include them.
  Step();
  EXPECT_EQ(hud->heartsHolder->transform().childCount(), 2) << "the old row is gone at the end of the frame";
  EXPECT_FALSE(broken(0));
  EXPECT_FALSE(broken(1));
}

TEST_F(HudTest, FastForwardCyclesTwoFourEightThenNormalSpeed) {
  struct Press {
    float scale;
    const char* label;
    bool fastShown;
  };
  // The label names the speed the next fast-forward press gives: at 2 it reads x4. At 8 it is back
  // at x2 and the normal speed button replaces the fast one, while the clock still runs at 8.
  for (Press p : {Press{2, "x4", true}, Press{4, "x8", true}, Press{8, "x2", false}}) {
    hud->OnFastForwardButtonPressed();
    EXPECT_FLOAT_EQ(engine::clock().timeScale(), p.scale);
    EXPECT_EQ(hud->timeMultiplyText->text, p.label);
    EXPECT_EQ(Shown(hud->fastSpeedButton), p.fastShown);
    EXPECT_EQ(Shown(hud->normalSpeedButton), !p.fastShown);
  }
  hud->OnNormalSpeedButtonPressed();
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 1.0f);
  EXPECT_TRUE(Shown(hud->fastSpeedButton));
  EXPECT_FALSE(Shown(hud->normalSpeedButton));
  EXPECT_EQ(hud->timeMultiplyText->text, "x2");
}

// The cycle test calls the handlers directly; this one goes through Click, so it fails if the
// template leaves a button unconnected.
TEST_F(HudTest, SpeedButtonsAreBoundInTheScene) {
  hud->fastSpeedButton->Click();
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 2.0f);
  hud->cookBookButton->Click();
  EXPECT_TRUE(hud->cookBook->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 0.0f);
}

// Closing resets the clock but keeps the place in the cycle: the time scale goes 1, 2, 4, then 0
// while open, 1 once closed, and 8 on the next press, as the kept label x8 promises.
TEST_F(HudTest, CookBookOpenedAtFourTimesAndClosedReturnsToNormalSpeed) {
  hud->OnFastForwardButtonPressed();
  hud->OnFastForwardButtonPressed();
  ASSERT_FLOAT_EQ(engine::clock().timeScale(), 4.0f);
  hud->OpenCookBook();
  EXPECT_TRUE(hud->cookBook->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 0.0f);
  EXPECT_EQ(Game::state, GameState::pause);
  hud->cookBook->CloseCookBook();
  EXPECT_FALSE(hud->cookBook->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 1.0f);
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_EQ(hud->timeMultiplyText->text, "x8");
  hud->OnFastForwardButtonPressed();
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 8.0f);
}

TEST_F(HudTest, CookBookBounceIgnoresCallsWhileRunning) {
  engine::Transform& button = hud->cookBookButton->transform();
  hud->BounceCookBook();
  EXPECT_TRUE(hud->cookBookBouncing);
  Run(0.5f);
  hud->BounceCookBook();  // ignored: neither restarted nor extended
  // 0.5 s plus 0.45 s is 0.95 s, just past the bounce's 0.9 s. Had the second call restarted it,
  // it would last until 1.4 s and the flag would still be set.
  Run(0.45f);
  EXPECT_FALSE(hud->cookBookBouncing) << "the first bounce ended at 0.9 s";
  EXPECT_NEAR(button.localScale().x, 1.0f, 1e-4f);
  hud->BounceCookBook();
  EXPECT_TRUE(hud->cookBookBouncing) << "a later call bounces again";
}

TEST_F(HudTest, RestartOnlyWhilePlayingOnAReadyBoard) {
  struct Case {
    GameState state;
    bool ready;
    bool restarts;
  };
  for (Case c : {Case{GameState::pause, true, false}, Case{GameState::play, false, false},
                 Case{GameState::play, true, true}}) {
    Level* board = MakeBoard(c.ready);
    Game::state = c.state;
    // The first two cases each break one condition, so either a pause or an unready board must be
    // enough to block the restart.
    hud->btnRestartLevel->Click();
    // A restart replaces the board: the current one is let go at once.
    EXPECT_EQ(Game::currentLevel.get() != board, c.restarts) << "ready " << c.ready;
    Run(0.25f);  // the press animation gives the button back
  }
}

}  // namespace
}  // namespace ui_test
