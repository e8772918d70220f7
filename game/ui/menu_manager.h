// The panel registry on the root of the game's interface canvas: finds every panel once
// (Init) and offers them program-wide through class-wide getters; DisableAllMenus closes the
// result and settings panels, leaving the HUD and the debug panel alone.
// Relies on game/flow/singleton.h and the panel classes of this folder.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"
#include "engine/templates/component_registry.h"
#include "game/flow/singleton.h"

namespace engine {
class Canvas;
}
class PanelGame;
class PanelFailed;
class PanelCompleted;
class PanelSettings;
class PanelDebug;
class PanelTimesUp;

class MenuManager : public Singleton<MenuManager> {
 public:
  BRIGADE_COMPONENT(MenuManager)

  // Icon kinds of the interface (no operation uses them).
  enum class Icon : int32_t { trash = 0, fish = 1, bag = 2, lock_ = 3, moon = 4, smile = 5, drowning = 6 };

  // Raised when the settings panel is shown; nothing lowers it.
  static inline bool isPanelOpen = false;
  // Cleared by Init; nothing else uses it.
  static inline bool SplashScreenFinished = false;

  // --- the registry: each getter returns null when the panel is absent or was destroyed ---
  [[nodiscard]] static ::PanelGame* PanelGame();
  static void SetPanelGame(::PanelGame* p);
  [[nodiscard]] static ::PanelFailed* PanelFailed();
  static void SetPanelFailed(::PanelFailed* p);
  [[nodiscard]] static ::PanelCompleted* PanelCompleted();
  static void SetPanelCompleted(::PanelCompleted* p);
  [[nodiscard]] static ::PanelSettings* PanelSettings();
  static void SetPanelSettings(::PanelSettings* p);
  [[nodiscard]] static ::PanelDebug* PanelDebug();
  static void SetPanelDebug(::PanelDebug* p);
  [[nodiscard]] static ::PanelTimesUp* PanelTimesUp();
  static void SetPanelTimesUp(::PanelTimesUp* p);
  [[nodiscard]] static engine::Canvas* Canvas();
  static void SetCanvas(engine::Canvas* c);

  // Fills the registry from MenuManager::Instance's object tree (inactive objects included):
  // the first panel of each type, and the canvas on the manager's own object. Without a
  // manager in the scene every getter reads null. Call once per game start, before any panel
  // is used.
  static void Init();
  // Hides, in order, the failed, complete, settings and time's-up panels (absent ones skipped).
  static void DisableAllMenus();

  // The registry's panels, taken away (every getter reads null) and put back: a run played aside
  // from the live game finds its own panels, never the live game's.
  struct Registry {
    engine::ObjectId game, failed, completed, settings, debug, timesUp, canvas;
  };
  [[nodiscard]] static Registry TakeRegistry();
  static void PutBackRegistry(const Registry& registry);

 private:
  // The hidden fields behind the getters (weak handles: a destroyed panel reads null).
  static engine::ObjectId panelGame_, panelFailed_, panelCompleted_, panelSettings_, panelDebug_, panelTimesUp_,
      canvas_;
};
