// The in-game HUD shown over the board: coin balance and the coins flying into it, the day label
// with its sub-level dots, the served-customers counter, the heart row, the timer label, the
// game-speed buttons, settings and restart, the cookbook button with its hint bounce and a
// notification line. Relies on engine/ui widgets, engine tweens, game/flow (Game) and the
// panels of this folder; the coin flights use UiParticleEffect (ui_particle_effect.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class UI_Heart;
class UI_CookBook;
class NotificationUI;
class UiParticleEffect;

class PanelGame : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelGame)

  // The dot group shown for one sub-level count: dot i stands for sub-level i.
  struct SubLevelsUi {
    engine::Ref<engine::GameObject> subLevelsContainer;
    std::vector<engine::Ref<engine::GameObject>> subLevelDot;
    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, subLevelsContainer);
      BRIGADE_FIELD(v, subLevelDot);
    }
  };

  // A purchasable helper's button and price label (the hint button, game/hints, holds one).
  struct Booster {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> txtPrice;
    // Writes price in decimal digits into txtPrice.
    void Init(int32_t price);
    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, button);
      BRIGADE_FIELD(v, txtPrice);
    }
  };

  // --- fields, all widget links set in the template ---
  engine::Ref<engine::Button> btnRestartLevel;
  engine::Ref<engine::Button> btnSettings;
  engine::Ref<engine::Text> txtCoins;
  engine::Ref<engine::Image> coinImage;  // target of the flying coins, bounces on each landing
  engine::Ref<UiParticleEffect> rewardCoinsParticles;  // played by the level-complete panel
  engine::Ref<UiParticleEffect> singleCoinUIParticle;  // one-coin effect from a given object
  engine::Ref<engine::Text> txtLevel;
  std::vector<SubLevelsUi> subLevelsUi;  // entry k serves a level of k + 2 sub-levels
  engine::Ref<engine::Text> timerText;
  engine::Ref<NotificationUI> notification;
  int32_t timeMultiplier = 2;  // the time scale the next fast-forward press applies
  engine::Ref<engine::Text> timeMultiplyText;
  engine::Ref<engine::Button> normalSpeedButton;
  engine::Ref<engine::Button> fastSpeedButton;
  std::vector<engine::Ref<UI_Heart>> hearts;  // the current sub-level's hearts, in creation order
  engine::Ref<engine::GameObject> heartsHolder;
  std::string heartPrefab = "UI/Heart";  // template of one heart
  engine::Ref<engine::Image> customerImage;
  engine::Ref<engine::Text> customerText;
  engine::Ref<UI_CookBook> cookBook;  // the cookbook page, inactive until opened
  engine::Ref<engine::Button> cookBookButton;
  bool cookBookBouncing = false;

  void VisitFields(engine::FieldVisitor& v) override;

  // txtCoins = Game::Instance->Coins() in decimal digits (unchanged without a game).
  void RefreshCoins();
  // Flies price coins from the screen projection of customerTransform to the coin icon,
  // crediting one coin per particle that lands. price <= 0 does nothing.
  void SpawnFoodServedParticle(engine::Transform& customerTransform, int32_t price);
  // Credits one coin and bounces the coin icon (each landing coin of a flight).
  void AddCoin();
  // Credits one coin at once and plays the one-coin effect following startTransform.
  void AddSingleCoinWithAnimation(engine::Transform& startTransform);
  // Counts txtCoins up from Coins to Coins + constantReward over 1.5 s; Coins is not changed.
  void RefreshCoinsCounterAnimation();
  // "Day " + (levelIndex + 1) and the dots of sub-levels 0..sublevelIndex of a level of
  // sublevelCount sub-levels (none for a single sub-level). Counts without a dot group are
  // reported and show no dots.
  void InitLevelsUi(int32_t levelIndex, int32_t sublevelCount, int32_t sublevelIndex);
  // "count / maxCount" and a bounce of the customer icon (a running bounce completes first).
  void SetCustomersText(int32_t count, int32_t maxCount);
  // Rebuilds the heart row with count full hearts.
  void ResetHearts(int32_t count);
  // Hearts at index < count stay full, the others break.
  void UpdateHearts(int32_t count);
  // Speed cycle x2 -> x4 -> x8, then the normal-speed button takes over.
  void OnFastForwardButtonPressed();
  // Time scale 1 and the fast-forward button back.
  void OnNormalSpeedButtonPressed();
  // Shows the settings panel over the running game (closing the other result panels).
  void OnBtnSettingsClicked();
  // Restarts the level, only while playing on a board that is ready.
  void OnBtnRestartLevelClicked();
  // Opens the cookbook page and pauses the game (time scale 0).
  void OpenCookBook();
  // Three swells of the cookbook button as a hint; ignored while one runs.
  void BounceCookBook();
  // Shows a message on the notification line.
  void ShowNotification(const std::string& _message);
  // Coins of the served-coin effects still flying to the counter (credited as each lands).
  [[nodiscard]] int32_t CoinsInFlight();
  // The served coins still flying to the counter land at once (credit) or are dropped: the
  // player's balance is about to be put aside, or a board that paid nothing has been left.
  void SettleCoinFlights(bool credit);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Tween customerBounce_;
  bool listeningToCoins_ = false;
  std::vector<engine::Ref<UiParticleEffect>> coinEffects_;  // served-coin effects, live or done
};
