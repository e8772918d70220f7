// The level-complete panel: when shown it takes the reward from the tuning, shows it ("+ 10") and
// reports the completion; its continue button credits the reward, sends the reward burst to the
// coin counter while the counter counts up, and moves on to the next sub-level. A board that pays
// nothing (the player's balance put aside: a made board tried, a daily board played again) offers
// no reward and shows none. Relies on game/flow (Game, BalanceAside), game/feedback (sound,
// analytics) and the HUD.
#pragma once

#include <cstdint>

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class PanelCompleted : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelCompleted)

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Button> btnNextLevel;
  int32_t levelReward = 0;  // set when shown
  engine::Ref<engine::Text> txtReward;  // shows "+ " and levelReward; optional
  engine::Ref<engine::GameObject> rewardRow;  // the coin and txtReward, hidden when nothing is paid

  void VisitFields(engine::FieldVisitor& v) override;

  // After 0.1 s of real time: the HUD's reward burst and the coin-collect sound.
  void PlayCoinFX();
  // txtTitle = "LEVEL " + (Index + 1) + " COMPLETED".
  void SetLevel(int32_t Index);
  // Credits levelReward, creates the next sub-level's board and closes the panel.
  void OnNextLevelClicked();

 protected:
  void Start() override;
  void OnEnable() override;
};
