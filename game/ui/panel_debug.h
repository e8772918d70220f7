// The developer menu: a run of presses on its opener reveals the debug menu, only on a device
// listed in "TestDevices". The menu moves between sub-levels, adds coins and shows a HUD
// notification. Nothing in the game shows or hides this panel. Relies on game/flow, game/feedback
// and the HUD.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/templates/component_registry.h"
#include "game/ui/base_panel.h"
#include "game/ui/test_devices_scriptable.h"

class PanelDebug : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelDebug)

  engine::Ref<engine::GameObject> debugMenu;
  int32_t btnToggleDebugMenuRequiredClicks = 5;
  int32_t _btnToggleDebugMenuClickCount = 0;
  int32_t addCoinAmount = 500;
  std::shared_ptr<const Tarvo::TestDevice::TestDevicesScriptable> testDevices;  // loaded when shown
  std::string idfa;  // this device's identifier once known; empty until then

  void VisitFields(engine::FieldVisitor& v) override;

  void SetIDFA(const std::string& _value) { idfa = _value; }
  // Counts a press; a full run toggles the debug menu on a listed device, then starts again.
  void OnOpenDebugMenuButtonPressed();
  void OnCloseDebugMenuPressed();
  void OnPreviosLevelButtonPressed();
  void OnNextLevelButtonPressed();
  // Coins + addCoinAmount, saved, and the HUD refreshed.
  void OnAddCoinsButtonPressed();
  void OnShowNotification(const std::string& _message);

 protected:
  void OnEnable() override;
};
