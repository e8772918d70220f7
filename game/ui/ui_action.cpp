// The table of operations that interface controls can name in templates.
#include "game/ui/ui_action.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/flow/game.h"
#include "game/ui/custom_action_button.h"
#include "game/util/destroy_game_object.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_debug.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"
#include "game/ui/ui_cook_book.h"

namespace ui_actions {
namespace {

// Maps text names from templates to calls on components. Add and AddWithText wrap member functions
// as type-checked operations, Register stores them in this table, and MakeListener turns a
// UiAction into a click listener whose Run looks the name up again at each click. Run then picks
// the component: one on the target object or, with no target, the manager that a second table
// supplies for the type. Both tables are function-local statics, built on first use, so
// registration works however early it is called.
std::map<std::string, Operation, std::less<>>& Table() {
  static std::map<std::string, Operation, std::less<>> table;
  return table;
}

// Holds functions, not pointers, so a manager is looked up at the moment of the click and may be
// created or replaced after registration.
std::map<std::string, std::function<engine::Component*()>, std::less<>>& Instances() {
  static std::map<std::string, std::function<engine::Component*()>, std::less<>> instances;
  return instances;
}

// An operation of component type T without arguments.
template <class T>
void Add(const std::string& name, void (T::*op)()) {
  // Only the member pointer is captured; the component arrives with each call. The cast makes the
  // operation do nothing on a component that is not a T.
  Register(name, [op](engine::Component& c, const std::string&) {
    if (auto* t = dynamic_cast<T*>(&c)) (t->*op)();
  });
}

// An operation of component type T taking the action's text argument.
template <class T>
void AddWithText(const std::string& name, void (T::*op)(const std::string&)) {
  Register(name, [op](engine::Component& c, const std::string& arg) {
    if (auto* t = dynamic_cast<T*>(&c)) (t->*op)(arg);
  });
}

}  // namespace

// A name registered twice keeps the later operation, so filling the table again replaces entries
// instead of doubling them.
void Register(const std::string& name, Operation op) { Table()[name] = std::move(op); }

void RegisterInstance(const std::string& type, std::function<engine::Component*()> instance) {
  Instances()[type] = std::move(instance);
}

bool Has(std::string_view name) { return Table().find(name) != Table().end(); }

engine::Callback<> MakeListener(const void* owner, const UiAction& action) {
  // An unknown name only warns; the listener is still made, and works if the operation is
  // registered before the click.
  if (!Has(action.action)) engine::log::Warning("UiAction: unknown operation '" + action.action + "'");
  // The listener owns its copy, so it does not depend on the caller's action staying alive.
  UiAction copy = action;
  // The key joins operation and argument: "PanelGame.ShowNotification" with the text "Hi" gives
  // "UiAction:PanelGame.ShowNotification:Hi".
  return engine::Callback<>::Keyed(owner, "UiAction:" + action.action + ":" + action.argument,
                                   [copy] { copy.Run(); });
}

void RegisterUiActions() {
  Add<PanelGame>("PanelGame.OnFastForwardButtonPressed", &PanelGame::OnFastForwardButtonPressed);
  Add<PanelGame>("PanelGame.OnNormalSpeedButtonPressed", &PanelGame::OnNormalSpeedButtonPressed);
  Add<PanelGame>("PanelGame.OpenCookBook", &PanelGame::OpenCookBook);
  Add<PanelGame>("PanelGame.OnBtnSettingsClicked", &PanelGame::OnBtnSettingsClicked);
  Add<PanelGame>("PanelGame.OnBtnRestartLevelClicked", &PanelGame::OnBtnRestartLevelClicked);
  AddWithText<PanelGame>("PanelGame.ShowNotification", &PanelGame::ShowNotification);
  Add<UI_CookBook>("UI_CookBook.CloseCookBook", &UI_CookBook::CloseCookBook);
  Add<PanelCompleted>("PanelCompleted.PlayCoinFX", &PanelCompleted::PlayCoinFX);
  Add<PanelTimesUp>("PanelTimesUp.OnEnter", &PanelTimesUp::OnEnter);
  Add<PanelTimesUp>("PanelTimesUp.OnExit", &PanelTimesUp::OnExit);
  Add<PanelSettings>("PanelSettings.OnBtnCloseClicked", &PanelSettings::OnBtnCloseClicked);
  Add<PanelDebug>("PanelDebug.OnOpenDebugMenuButtonPressed", &PanelDebug::OnOpenDebugMenuButtonPressed);
  Add<PanelDebug>("PanelDebug.OnCloseDebugMenuPressed", &PanelDebug::OnCloseDebugMenuPressed);
  Add<PanelDebug>("PanelDebug.OnPreviosLevelButtonPressed", &PanelDebug::OnPreviosLevelButtonPressed);
  Add<PanelDebug>("PanelDebug.OnNextLevelButtonPressed", &PanelDebug::OnNextLevelButtonPressed);
  Add<PanelDebug>("PanelDebug.OnAddCoinsButtonPressed", &PanelDebug::OnAddCoinsButtonPressed);
  AddWithText<PanelDebug>("PanelDebug.OnShowNotification", &PanelDebug::OnShowNotification);
  // The game controller's operations, for scene wiring (the timer's time-up, the debug panel).
  RegisterInstance("Game", [] { return static_cast<engine::Component*>(Game::Instance.get()); });
  Add<Game>("Game.PreGameFail", &Game::PreGameFail);
  Add<Game>("Game.GameFail", &Game::GameFail);
  Add<Game>("Game.GameWin", &Game::GameWin);
  Add<Game>("Game.RestartLevel", &Game::RestartLevel);
  Add<PanelBlockerWelcome>("PanelBlockerWelcome.OnEnter", &PanelBlockerWelcome::OnEnter);
  Add<PanelBlockerWelcome>("PanelBlockerWelcome.OnStay", &PanelBlockerWelcome::OnStay);
  Add<PanelBlockerWelcome>("PanelBlockerWelcome.OnExit", &PanelBlockerWelcome::OnExit);
  Add<DestroyGameObject>("DestroyGameObject.Die", &DestroyGameObject::Die);
  // These two use the component only to reach its object. Run accepts any component for the type
  // "GameObject", so the first one on the target serves.
  Register("GameObject.SetActiveTrue", [](engine::Component& c, const std::string&) { c.gameObject().SetActive(true); });
  Register("GameObject.SetActiveFalse", [](engine::Component& c, const std::string&) { c.gameObject().SetActive(false); });
}

}  // namespace ui_actions

bool UiAction::Run() const {
  const size_t dot = action.find('.');
  // For "PanelGame.OpenCookBook" the dot is at 9 and the type is "PanelGame". The view points into
  // action, so it is valid only while that string is unchanged. Without a dot the type is empty
  // and the action is refused below.
  const std::string_view type = dot == std::string::npos ? std::string_view() : std::string_view(action).substr(0, dot);
  const auto& table = ui_actions::Table();
  auto it = table.find(action);
  // Tests the id rather than get(): a target that was set but no longer resolves must not fall
  // through to a manager, and ends in the "has no target" warning instead.
  if (dot != std::string::npos && it != table.end() && !target.id()) {
    // No target: a manager's operation, run on its registered instance.
    const auto& instances = ui_actions::Instances();
    if (auto found = instances.find(type); found != instances.end()) {
      engine::Component* manager = found->second();
      // A registered type whose manager does not exist at the moment, such as "Game" while
      // Game::Instance is null.
      if (!manager) {
        engine::log::Warning("UiAction: '" + action + "': there is no " + std::string(type) + " running");
        return false;
      }
      it->second(*manager, argument);
      return true;
    }
  }
  engine::GameObject* object = target.get();
  // Also reached with no target when the type has no registered instance or the operation is
  // unknown, so the warning is then about the target, not the name.
  if (!object || dot == std::string::npos) {
    engine::log::Warning("UiAction: '" + action + "' has no target");
    return false;
  }
  if (it == table.end()) {
    engine::log::Warning("UiAction: unknown operation '" + action + "'");
    return false;
  }
  // Stops at the first match: of two components of the same type on one object, only the first
  // runs the operation.
  for (const auto& component : object->components()) {
    if (type == "GameObject" || component->TypeName() == type) {
      it->second(*component, argument);
      return true;
    }
  }
  engine::log::Warning("UiAction: '" + object->name + "' has no " + std::string(type) + " for '" + action + "'");
  return false;
}
