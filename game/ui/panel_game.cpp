// The in-game HUD: coins, day and dots, customers, hearts, speed, cookbook button, notification.
#include "game/ui/panel_game.h"

#include <string>

#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_component.h"
#include "engine/world/tweens.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow/game.h"
#include "game/ui/menu_manager.h"
#include "game/ui/notification_ui.h"
#include "game/ui/panel_settings.h"
#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_particle_effect.h"
#include "game/flow/accessibility_settings.h"

namespace {
// Shows the state of the running game and passes the HUD's buttons on to it. The balance itself
// lives in Game: coins are credited there and the label is read back by RefreshCoins, called
// directly or through the OnCoinsChanged listener that Start adds and OnDestroy removes. Coins for
// served food are credited one by one as their particles land, and coinEffects_ tracks those still
// flying so that they can be counted or settled early. Hearts, day dots and the customer count are
// pushed in by callers. Icon bounces respect reduced motion.
constexpr float kCoinBounceScale = 1.5f;
constexpr float kCoinBounceSeconds = 0.1f;
constexpr float kCounterSeconds = 1.5f;
constexpr float kCustomerBounceScale = 2.0f;
constexpr float kCustomerBounceSeconds = 0.2f;
constexpr float kCookBookBounceScale = 1.2f;
constexpr float kCookBookBounceSeconds = 0.15f;
// Keep this even: a yoyo run ends at its starting scale only after an even number of legs. Six
// legs of 0.15 s take 0.9 s.
constexpr int kCookBookBounceLoops = 6;
constexpr float kCookBookCalmScale = 1.08f;
constexpr int kFastForwardWrap = 16;  // doubling past x8 starts the cycle again

// Switches the button's whole object on or off, not just its response to clicks; a missing button
// is skipped.
void SetShown(const engine::Ref<engine::Button>& b, bool shown) {
  if (b) b->gameObject().SetActive(shown);
}
}  // namespace

void PanelGame::Booster::Init(int32_t price) {
  if (txtPrice) txtPrice->text = std::to_string(price);
}

void PanelGame::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, btnRestartLevel);
  BRIGADE_FIELD(v, btnSettings);
  BRIGADE_FIELD(v, txtCoins);
  BRIGADE_FIELD(v, coinImage);
  BRIGADE_FIELD(v, rewardCoinsParticles);
  BRIGADE_FIELD(v, singleCoinUIParticle);
  BRIGADE_FIELD(v, txtLevel);
  BRIGADE_FIELD(v, subLevelsUi);
  BRIGADE_FIELD(v, timerText);
  BRIGADE_FIELD(v, notification);
  BRIGADE_FIELD(v, timeMultiplier);
  BRIGADE_FIELD(v, timeMultiplyText);
  BRIGADE_FIELD(v, normalSpeedButton);
  BRIGADE_FIELD(v, fastSpeedButton);
  BRIGADE_FIELD(v, heartsHolder);
  BRIGADE_FIELD(v, heartPrefab);
  BRIGADE_FIELD(v, customerImage);
  BRIGADE_FIELD(v, customerText);
  BRIGADE_FIELD(v, cookBook);
  BRIGADE_FIELD(v, cookBookButton);
  BRIGADE_FIELD(v, cookBookBouncing);
}

// The click handlers stay for the button's lifetime (lasting listeners): the animated button
// clears a button's run-time handlers each time it is switched off with its panel.
void PanelGame::Start() {
  if (btnRestartLevel)
    btnRestartLevel->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &PanelGame::OnBtnRestartLevelClicked));
  if (btnSettings) btnSettings->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &PanelGame::OnBtnSettingsClicked));
  if (Game* game = Game::Instance.get()) {
    game->OnCoinsChanged.AddListener(engine::Callback<>::Bind(this, &PanelGame::RefreshCoins));
    // Remembers that the listener was really added, so OnDestroy removes it only in that case.
    listeningToCoins_ = true;
  }
  // The event reports later changes only, so the starting balance has to be fetched here.
  RefreshCoins();
}

void PanelGame::OnDestroy() {
  // The game controller may outlive the HUD: leave no listener pointing at it.
  if (Game* game = Game::Instance.get(); game && listeningToCoins_)
    game->OnCoinsChanged.RemoveListener(engine::Callback<>::Bind(this, &PanelGame::RefreshCoins));
}

void PanelGame::RefreshCoins() {
  Game* game = Game::Instance.get();
  if (game && txtCoins) txtCoins->text = std::to_string(game->Coins());
}

// Sends price coins flying from the customer to the coin icon. The balance is not raised here but
// by AddCoin, once for each particle that ends: a price of 5 gives five calls of one coin each. A
// price of zero or less does nothing.
void PanelGame::SpawnFoodServedParticle(engine::Transform& customerTransform, int32_t price) {
  if (price <= 0) return;
  // Without a main camera the world position is used unconverted as the screen point.
  glm::vec3 screenPoint = customerTransform.position();
  if (auto* camera = engine::CameraComponent::main(scene())) screenPoint = camera->WorldToScreenPoint(screenPoint);

  UiParticleEffect* effect = nullptr;
  const Properties* tuning = Game::properties.get();
  if (tuning && !tuning->fx_FoodServedCoins.empty()) {
    engine::GameObject* fx =
        engine::TemplateLibrary::Get().Instantiate(scene(), tuning->fx_FoodServedCoins.name, &gameObject());
    if (fx) {
      effect = fx->GetComponent<UiParticleEffect>();
      if (!effect) {
        engine::log::Warning("PanelGame: coin effect '" + tuning->fx_FoodServedCoins.name +
                             "' has no UiParticleEffect");
        // An instance without the effect component is of no use, so it is removed before the
        // fallback below credits the coins.
        engine::Destroy(fx);
      }
    }
  }
  if (!effect) {
    // Without an effect the coins still arrive, all at once.
    for (int32_t i = 0; i < price; ++i) AddCoin();
    return;
  }
  if (auto* rect = effect->gameObject().GetComponent<engine::RectTransform>())
    rect->SetPosition({screenPoint.x, screenPoint.y});
  else
    effect->transform().SetPosition({screenPoint.x, screenPoint.y, 0.0f});
  effect->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The registered HUD supplies the target icon; this object stands in when none is registered.
  PanelGame* hud = MenuManager::PanelGame() ? MenuManager::PanelGame() : this;
  if (hud->coinImage) effect->attractorTarget = hud->coinImage->gameObject().GetComponent<engine::RectTransform>();
  effect->AddBurst(0.0f, price);
  // The burst and the listener must both be in place before Play, or particles could end without
  // crediting their coin.
  effect->onParticleEnd.AddListener(engine::Callback<>::Bind(this, &PanelGame::AddCoin));
  // Drops destroyed and finished effects before adding the new one, which keeps the list from
  // growing with each dish served.
  std::erase_if(coinEffects_, [](const engine::Ref<UiParticleEffect>& e) { return !e || e->pendingCount() == 0; });
  coinEffects_.emplace_back(effect);
  effect->Play();
}

void PanelGame::AddCoin() {
  if (Game* game = Game::Instance.get()) game->AddCoins(1);
  if (coinImage && !ReducedMotion()) {
    engine::Transform& icon = coinImage->transform();
    // Finishes a bounce still running and returns the icon to scale 1. Coins can land less than
    // 0.2 s apart, and a new bounce begun at, say, 1.3 would swing back to 1.3 instead of 1.
    engine::DOComplete(&icon);
    icon.SetLocalScale(glm::vec3(1.0f));
    engine::DOScale(icon, kCoinBounceScale, kCoinBounceSeconds).SetLoops(2, engine::LoopType::Yoyo);
  }
  RefreshCoins();
}

// Ends all tracked flights at once; credit is handed to each effect to settle its remaining coins.
// The list is emptied afterwards, so CoinsInFlight then returns 0 until the next dish is served.
void PanelGame::SettleCoinFlights(bool credit) {
  for (const engine::Ref<UiParticleEffect>& e : coinEffects_)
    if (UiParticleEffect* effect = e.get()) effect->EndNow(credit);
  coinEffects_.clear();
}

// Adds up the particles that have not ended yet, each standing for one coin still to be credited:
// effects with 3 and 5 pending give 8.
int32_t PanelGame::CoinsInFlight() {
  int32_t coins = 0;
  for (const engine::Ref<UiParticleEffect>& e : coinEffects_)
    if (e) coins += e->pendingCount();
  return coins;
}

// Unlike SpawnFoodServedParticle, this credits the coin before the effect plays, so the animation
// is only decoration and may be missing without losing the coin.
void PanelGame::AddSingleCoinWithAnimation(engine::Transform& startTransform) {
  Game* game = Game::Instance.get();
  if (game) game->AddCoins(1);
  RefreshCoins();
  if (game && txtCoins) txtCoins->text = std::to_string(game->Coins());
  PanelGame* hud = MenuManager::PanelGame() ? MenuManager::PanelGame() : this;
  if (UiParticleEffect* fx = hud->singleCoinUIParticle.get()) {
    fx->followTarget = &startTransform.gameObject();
    fx->Play();
  }
}

// Counts the label up from the present balance to the balance plus the reward, changing only the
// text. Call it before the reward is credited, as PanelCompleted does: with 100 coins and a reward
// of 10 it runs from 100 to 110, while after crediting it would run from 110 to 120.
void PanelGame::RefreshCoinsCounterAnimation() {
  Game* game = Game::Instance.get();
  if (!game || !txtCoins) return;
  const int32_t from = game->Coins();
  const int32_t reward = Game::properties ? Game::properties->constantReward : 0;
  // The callback holds a Ref and tests it, since the label may be destroyed during the 1.5 s
  // count.
  engine::Ref<engine::Text> label = txtCoins;
  engine::Tweens(scene()).FromTo<int>(label.get(), from, from + reward, kCounterSeconds, [label](int value) {
    if (label) label->text = std::to_string(value);
  });
}

void PanelGame::InitLevelsUi(int32_t levelIndex, int32_t sublevelCount, int32_t sublevelIndex) {
  if (txtLevel) txtLevel->text = "Day " + std::to_string(levelIndex + 1);
  // Everything is hidden first, so the early returns below leave no dots from the previous level
  // on screen.
  for (SubLevelsUi& group : subLevelsUi) {
    for (auto& dot : group.subLevelDot)
      if (dot) dot->SetActive(false);
    if (group.subLevelsContainer) group.subLevelsContainer->SetActive(false);
  }
  if (sublevelCount <= 1) return;
  // Entry 0 serves levels of two sub-levels, entry 1 those of three, and so on; a single sub-level
  // needs no dots.
  const int32_t entry = sublevelCount - 2;
  if (entry >= static_cast<int32_t>(subLevelsUi.size())) {
    engine::log::Warning("PanelGame: no sub-level dots for a level of " + std::to_string(sublevelCount) +
                         " sub-levels (subLevelsUi holds " + std::to_string(subLevelsUi.size()) + ")");
    return;
  }
  SubLevelsUi& group = subLevelsUi[static_cast<size_t>(entry)];
  if (group.subLevelsContainer) group.subLevelsContainer->SetActive(true);
  const int32_t dots = static_cast<int32_t>(group.subLevelDot.size());
  // Lights the dots up to and including the current one: sublevelIndex 1 lights two. The second
  // bound covers a group with fewer dots than sub-levels.
  for (int32_t i = 0; i <= sublevelIndex && i < dots; ++i)
    if (group.subLevelDot[static_cast<size_t>(i)]) group.subLevelDot[static_cast<size_t>(i)]->SetActive(true);
}

void PanelGame::SetCustomersText(int32_t count, int32_t maxCount) {
  if (customerImage && !ReducedMotion()) {
    // The running bounce ends first: its completion puts the icon back at scale 1.
    if (customerBounce_.IsActive()) customerBounce_.Complete();
    engine::Ref<engine::Image> icon = customerImage;
    // This tween only grows the icon to double size; the completion handler snaps it back to 1.
    customerBounce_ = engine::DOScale(icon->transform(), kCustomerBounceScale, kCustomerBounceSeconds)
                          .OnComplete([icon] {
                            if (icon) icon->transform().SetLocalScale(glm::vec3(1.0f));
                          });
  }
  if (customerText) customerText->text = std::to_string(count) + " / " + std::to_string(maxCount);
}

void PanelGame::ResetHearts(int32_t count) {
  if (heartsHolder) {
    for (engine::Transform* child : heartsHolder->transform().children()) engine::Destroy(&child->gameObject());
  }
  // Cleared before the holder is tested, so the list never keeps hearts of the previous board,
  // even without a holder.
  hearts.clear();
  if (!heartsHolder) return;
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene(), heartPrefab, heartsHolder.get());
    UI_Heart* heart = object ? object->GetComponent<UI_Heart>() : nullptr;
    if (!heart) {
      engine::log::Warning("PanelGame: heart template '" + heartPrefab + "' gives no UI_Heart");
      if (object) engine::Destroy(object);
      // Gives up at the first failure, as the same template would be used for the rest; hearts
      // already made stay in the list.
      return;
    }
    heart->SwitchHeartFull(true);
    hearts.push_back(heart);
  }
}

// Only switches hearts that ResetHearts has made. With three hearts and a count of 2, indexes 0
// and 1 are full and 2 is empty; a count above the list's size fills them all.
void PanelGame::UpdateHearts(int32_t count) {
  for (size_t i = 0; i < hearts.size(); ++i)
    if (UI_Heart* heart = hearts[i].get()) heart->SwitchHeartFull(static_cast<int32_t>(i) < count);
}

void PanelGame::OnFastForwardButtonPressed() {
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  // Applies the stored multiplier first and doubles it afterwards, so the label names the speed
  // the next press will give. Starting from 2, the presses set x2, x4 and x8; the third doubles to
  // 16, which resets the multiplier to 2 and swaps in the normal speed button.
  engine::clock().SetTimeScale(static_cast<float>(timeMultiplier));
  timeMultiplier *= 2;
  // Tested by equality, so timeMultiplier must start at a power of two below 16 to land on it.
  if (timeMultiplier == kFastForwardWrap) {
    timeMultiplier = 2;
    SetShown(fastSpeedButton, false);
    SetShown(normalSpeedButton, true);
  }
  if (timeMultiplyText) timeMultiplyText->text = "x" + std::to_string(timeMultiplier);
}

void PanelGame::OnNormalSpeedButtonPressed() {
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  engine::clock().SetTimeScale(1.0f);
  SetShown(fastSpeedButton, true);
  SetShown(normalSpeedButton, false);
}

void PanelGame::OnBtnSettingsClicked() {
  if (::PanelSettings* settings = MenuManager::PanelSettings()) settings->SetEnabled(true, true, true);
}

void PanelGame::OnBtnRestartLevelClicked() {
  Game* game = Game::Instance.get();
  Level* board = Game::currentLevel.get();
  // A restart is accepted only during play on a board that is ready; clicks while paused or while
  // the board is still being set up are ignored.
  if (game && Game::state == GameState::play && board && board->ready) game->RestartLevel();
}

void PanelGame::OpenCookBook() {
  if (cookBook) cookBook->gameObject().SetActive(true);
  // Stops scaled time whatever speed was chosen before, in addition to the pause in the game's own
  // state.
  engine::clock().SetTimeScale(0.0f);
  Game::Pause();
}

void PanelGame::BounceCookBook() {
  // The flag keeps repeated calls from stacking bounces, which would start from a half-scaled
  // button.
  if (cookBookBouncing || !cookBookButton) return;
  cookBookBouncing = true;
  // The end handler can run after this panel is gone, so it holds a Ref and tests it instead of
  // using this.
  engine::Ref<PanelGame> self = this;
  auto done = [self] {
    if (self) self->cookBookBouncing = false;
  };
  // With reduced motion: one small nudge out and back instead of the run of bounces.
  const bool calm = ReducedMotion();
  engine::DOScale(cookBookButton->transform(), calm ? kCookBookCalmScale : kCookBookBounceScale, kCookBookBounceSeconds)
      .SetLoops(calm ? 2 : kCookBookBounceLoops, engine::LoopType::Yoyo)
      .OnKill(done);  // runs after completion too, and when the button goes away mid-bounce
}

void PanelGame::ShowNotification(const std::string& _message) {
  if (notification) notification->ShowNotification(_message);
}
