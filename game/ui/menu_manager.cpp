// The panel registry: filled once from the manager's object tree, read program-wide.
#include "game/ui/menu_manager.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_debug.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"

// Keeps the interface panels reachable program-wide as object ids rather than pointers. Init fills
// the ids through the setters, the getters turn an id back into a pointer at the moment of the
// call, and TakeRegistry and PutBackRegistry swap the whole set out and in. All of it is shared
// static state, so a change made by one caller is seen by the others.
engine::ObjectId MenuManager::panelGame_, MenuManager::panelFailed_, MenuManager::panelCompleted_,
    MenuManager::panelSettings_, MenuManager::panelDebug_, MenuManager::panelTimesUp_, MenuManager::canvas_;

namespace {
// Looks the object up afresh on each call. Use the result at once and test it for null instead of
// storing it, since the object can be destroyed later.
template <class T>
T* Read(engine::ObjectId id) {
  return engine::Ref<T>::FromId(id).get();
}
// Null is accepted: Init passes it for a missing panel, and the stored id then reads back as null.
template <class T>
engine::ObjectId IdOf(T* p) {
  return engine::Ref<T>(p).id();
}
}  // namespace

::PanelGame* MenuManager::PanelGame() { return Read<::PanelGame>(panelGame_); }
// The leading :: is needed because inside this class plain PanelGame names the getter, not the
// panel type.
void MenuManager::SetPanelGame(::PanelGame* p) { panelGame_ = IdOf(p); }
::PanelFailed* MenuManager::PanelFailed() { return Read<::PanelFailed>(panelFailed_); }
void MenuManager::SetPanelFailed(::PanelFailed* p) { panelFailed_ = IdOf(p); }
::PanelCompleted* MenuManager::PanelCompleted() { return Read<::PanelCompleted>(panelCompleted_); }
void MenuManager::SetPanelCompleted(::PanelCompleted* p) { panelCompleted_ = IdOf(p); }
::PanelSettings* MenuManager::PanelSettings() { return Read<::PanelSettings>(panelSettings_); }
void MenuManager::SetPanelSettings(::PanelSettings* p) { panelSettings_ = IdOf(p); }
::PanelDebug* MenuManager::PanelDebug() { return Read<::PanelDebug>(panelDebug_); }
void MenuManager::SetPanelDebug(::PanelDebug* p) { panelDebug_ = IdOf(p); }
::PanelTimesUp* MenuManager::PanelTimesUp() { return Read<::PanelTimesUp>(panelTimesUp_); }
void MenuManager::SetPanelTimesUp(::PanelTimesUp* p) { panelTimesUp_ = IdOf(p); }
engine::Canvas* MenuManager::Canvas() { return Read<engine::Canvas>(canvas_); }
void MenuManager::SetCanvas(engine::Canvas* c) { canvas_ = IdOf(c); }

MenuManager::Registry MenuManager::TakeRegistry() {
  // Positional, so the order must match the fields of Registry; they share one type, and a swapped
  // pair would still compile. The copy must be made before the next line clears the ids.
  const Registry registry{panelGame_, panelFailed_, panelCompleted_, panelSettings_, panelDebug_, panelTimesUp_, canvas_};
  PutBackRegistry({});
  return registry;
}

// Overwrites every entry and merges nothing: panels registered since TakeRegistry are forgotten.
void MenuManager::PutBackRegistry(const Registry& r) {
  panelGame_ = r.game, panelFailed_ = r.failed, panelCompleted_ = r.completed, panelSettings_ = r.settings;
  panelDebug_ = r.debug, panelTimesUp_ = r.timesUp, canvas_ = r.canvas;
}

void MenuManager::Init() {
  SplashScreenFinished = false;
  MenuManager* manager = Instance.get();
  // Clearing each entry keeps ids from an earlier Init from lingering.
  if (!manager) {
    SetPanelGame(nullptr);
    SetPanelFailed(nullptr);
    SetPanelCompleted(nullptr);
    SetPanelSettings(nullptr);
    SetPanelDebug(nullptr);
    SetPanelTimesUp(nullptr);
    SetCanvas(nullptr);
    return;
  }
  engine::GameObject& root = manager->gameObject();
  SetPanelGame(root.GetComponentInChildren<::PanelGame>(true));
  SetPanelFailed(root.GetComponentInChildren<::PanelFailed>(true));
  SetPanelCompleted(root.GetComponentInChildren<::PanelCompleted>(true));
  SetPanelSettings(root.GetComponentInChildren<::PanelSettings>(true));
  SetPanelDebug(root.GetComponentInChildren<::PanelDebug>(true));
  SetPanelTimesUp(root.GetComponentInChildren<::PanelTimesUp>(true));
  SetCanvas(root.GetComponent<engine::Canvas>());
}

void MenuManager::DisableAllMenus() {
  if (auto* p = PanelFailed()) p->SetEnabled(false, true, false);
  if (auto* p = PanelCompleted()) p->SetEnabled(false, true, false);
  if (auto* p = PanelSettings()) p->SetEnabled(false, true, false);
  if (auto* p = PanelTimesUp()) p->SetEnabled(false, true, true);
}
