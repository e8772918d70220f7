// HUD and result-panel calls of the service code, through the MenuManager's registry.
#include "game/service/hud_calls.h"

#include "engine/ui/text.h"
#include "game/board/level.h"
#include "game/service/coin.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"

namespace service_hud {


void SetCustomersText(int count, int maxCount) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->SetCustomersText(count, maxCount);
}

void ResetHearts(int count) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->ResetHearts(count);
}

void UpdateHearts(int count) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->UpdateHearts(count);
}

void SpawnFoodServedParticle(engine::Transform& coin, int amount) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->SpawnFoodServedParticle(coin, amount);
}

namespace {

engine::Text* TimerLabel() {
  PanelGame* hud = MenuManager::PanelGame();
  return hud ? hud->timerText.get() : nullptr;
}

// The clock's colours: white while there is time, red in the last seconds.
const glm::vec4 kTimerNormal{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kTimerWarning{1.0f, 0.36f, 0.3f, 1.0f};

}  // namespace

int CoinsNotYetCounted() {
  int coins = 0;
  if (Level* level = Level::current.get())
    for (const engine::Ref<Coin>& coin : level->coins)
      if (coin && !coin->collected()) coins += coin->amount;
  if (PanelGame* hud = MenuManager::PanelGame()) coins += hud->CoinsInFlight();
  return coins;
}

namespace {

// The label showing a caption, and its own font size to go back to.
engine::Ref<engine::Text> captioned;
float captionedNormalSize = 0.0f;
constexpr float kCaptionScale = 0.5f;

void EndCaption() {
  if (engine::Text* label = captioned.get()) label->fontSize = captionedNormalSize;
  captioned.reset();
}

}  // namespace

Caption TakeCaption() {
  Caption caption{captioned, captionedNormalSize};
  captioned.reset();
  return caption;
}

void PutBackCaption(const Caption& caption) {
  captioned = caption.label;
  captionedNormalSize = caption.normalSize;
}

void SetTimerText(const std::string& text) {
  EndCaption();
  if (engine::Text* label = TimerLabel()) label->text = text;
}

void SetTimerCaption(const std::string& text) {
  engine::Text* label = TimerLabel();
  if (!label) return;
  if (captioned.get() != label) {
    EndCaption();
    captioned = label;
    captionedNormalSize = label->fontSize;
    label->fontSize = captionedNormalSize * kCaptionScale;
  }
  label->text = text;
}

void SetTimerShown(bool shown) {
  // The label sits on the timer's plate; the plate is what shows or hides.
  if (engine::Text* label = TimerLabel())
    if (engine::Transform* plate = label->transform().parent()) plate->gameObject().SetActive(shown);
}

void SetTimerWarning(bool warning) {
  if (engine::Text* label = TimerLabel()) label->color = warning ? kTimerWarning : kTimerNormal;
}

void BounceCookBook() {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->BounceCookBook();
}

void SetPanelFailed(bool visible) {
  if (PanelFailed* panel = MenuManager::PanelFailed()) panel->SetEnabled(visible, true, true);
}


}  // namespace service_hud
