// Base of every menu panel: a panel is open exactly while its object is active, and it is shown
// or hidden through SetEnabled, which can close the other result panels first. Relies on
// engine/scene and MenuManager (menu_manager.h) for the closing of the others.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/templates/component_registry.h"

class BasePanel : public engine::Component {
 public:
  BRIGADE_COMPONENT(BasePanel)

  // Shows (value true) or hides the panel's object. With value and disableOther both true,
  // MenuManager::DisableAllMenus() runs first. withDebug changes nothing (kept for the callers).
  virtual void SetEnabled(bool value, bool disableOther, bool withDebug);
  // Whether the panel's own object is set active.
  [[nodiscard]] bool IsEnabled() const { return gameObject().activeSelf(); }
};
