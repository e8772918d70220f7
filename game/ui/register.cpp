// Registration of the HUD and menu component types and of their scene-set actions.
#include "game/ui/register.h"

#include "engine/templates/component_registry.h"
#include "game/ui/custom_action_button.h"
#include "game/ui/menu_manager.h"
#include "game/ui/notification_ui.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_debug.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"
#include "game/ui/safe_area.h"
#include "game/ui/ui_action.h"
#include "game/ui/ui_button_actions.h"
#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_cook_book_food.h"
#include "game/ui/ui_cook_book_ingredient.h"
#include "game/ui/ui_cook_book_item.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_particle_effect.h"
#include "game/ui/ui_presentation.h"
#include "game/ui/ui_toggle_button.h"

// Binds each HUD and menu component type to the name it goes by in the registry, then fills the
// table of actions that buttons can name. An action such as "PanelGame.OpenCookBook" finds its
// component by comparing the part before the dot with the component's type name, so the two sets
// of names have to agree. A new panel with clickable operations therefore needs an entry here and
// another in RegisterUiActions.
void RegisterUiComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<MenuManager>("MenuManager");
  r.Register<BasePanel>("BasePanel");
  r.Register<PanelGame>("PanelGame");
  r.Register<UI_Heart>("UI_Heart");
  r.Register<NotificationUI>("NotificationUI");
  r.Register<PanelCompleted>("PanelCompleted");
  r.Register<PanelFailed>("PanelFailed");
  r.Register<PanelTimesUp>("PanelTimesUp");
  r.Register<PanelSettings>("PanelSettings");
  r.Register<UIToggleButton>("UIToggleButton");
  r.Register<SafeArea>("SafeArea");
  r.Register<UI_CookBook>("UI_CookBook");
  r.Register<UI_CookBook_Food>("UI_CookBook_Food");
  r.Register<UI_CookBook_Ingredient>("UI_CookBook_Ingredient");
  r.Register<UI_CookBook_Item>("UI_CookBook_Item");
  // The registered names of these two types leave out the Tarvo::UI namespace.
  r.Register<Tarvo::UI::CustomButtonBase>("CustomButtonBase");
  r.Register<Tarvo::UI::CustomActionButton>("CustomActionButton");
  r.Register<PanelDebug>("PanelDebug");
  r.Register<PanelBlockerWelcome>("PanelBlockerWelcome");
  r.Register<UiParticleEffect>("UiParticleEffect");
  r.Register<UiButtonActions>("UiButtonActions");
  r.Register<UiPresentation>("UiPresentation");
  // Has to run before any UiButtonActions wakes: binding a button checks its action names against
  // this table and warns about those not yet in it.
  ui_actions::RegisterUiActions();
}
