// The level-complete panel: when shown it takes the reward from the tuning, shows it ("+ 10") and
// reports the completion; its continue button credits the reward, sends the reward burst to the
// coin counter while the counter counts up, and moves on to the next sub-level. Relies on game/flow (Game), game/feedback (sound, analytics) and the HUD.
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
