// A blocking welcome card (title, icon, description, close button): while entered it holds the
// game in pause every frame, and its close button stays locked for the first 0.5 s. It shows
// itself only while the saved day counter equals the saved level index.
// Relies on game/flow (Game, DataManager) and engine/ui widgets.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class PanelBlockerWelcome : public engine::Component {
 public:
  BRIGADE_COMPONENT(PanelBlockerWelcome)

  static constexpr float kCloseLockSeconds = 0.5f;

  std::string title;
  std::string icon;  // sprite name
  std::string description;
  engine::Ref<engine::Text> blockerTitleText;
  engine::Ref<engine::Image> blockerIcon;
  engine::Ref<engine::Text> blockerDescriptionText;
  engine::Ref<engine::Button> closeButton;
  bool entered = false;

  void VisitFields(engine::FieldVisitor& v) override;

  // Copies title, icon and description into their widgets (authoring).
  void Set();
  void OnEnter();
  void OnStay();
  void OnExit();
  // Lets the game go (OnExit) and hides the card: a board opened directly skips the welcome.
  void Close();
  // Locks the close button for kCloseLockSeconds of game time.
  engine::Routine ToggleButton();

 protected:
  void OnEnable() override;
  void Update() override;
};
