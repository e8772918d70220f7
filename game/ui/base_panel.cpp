// Showing and hiding a panel by its object's activation.
#include "game/ui/base_panel.h"

#include "game/ui/menu_manager.h"

void BasePanel::SetEnabled(bool value, bool disableOther, bool /*withDebug*/) {
  // Hiding never closes the others, so the hides inside DisableAllMenus do not recurse.
  if (value && disableOther) MenuManager::DisableAllMenus();
  gameObject().SetActive(value);
}
