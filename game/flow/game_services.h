// The platform services the game reaches: the key-value store, haptics, keeping the screen
// awake and the quit notification (audio is the engine's: engine::Audio()). The app plugs in the real ones at start;
// anything not plugged in is a headless stand-in owned here (memory store, recorded
// haptics, a sharing stand-in that keeps what it was given), so tests and the simulator need no set-up. Main thread only.
#pragma once

#include <memory>

#include "engine/device/haptics.h"
#include "engine/device/quit_notifier.h"
#include "engine/device/screen_awake.h"
#include "engine/device/sharing.h"
#include "engine/save/key_value_store.h"

class GameServices {
 public:
  // The process-wide services.
  static GameServices& Get();

  [[nodiscard]] engine::KeyValueStore& store();
  [[nodiscard]] engine::Haptics& haptics();
  [[nodiscard]] engine::ScreenAwake& screenAwake();
  [[nodiscard]] engine::QuitNotifier& quit();
  [[nodiscard]] engine::Sharing& sharing();

  // Each setter uses the given service from now on (not owned; it must outlive its use);
  // null goes back to the headless stand-in.
  void SetStore(engine::KeyValueStore* store) { store_ = store; }
  void SetHaptics(engine::Haptics* haptics) { haptics_ = haptics; }
  void SetScreenAwake(engine::ScreenAwake* screenAwake) { screenAwake_ = screenAwake; }
  void SetQuit(engine::QuitNotifier* quit) { quit_ = quit; }
  void SetSharing(engine::Sharing* sharing) { sharing_ = sharing; }

  // Drops every plugged-in service and renews the stand-ins, and gives the engine a fresh
  // silent audio device (a fresh run in tests).
  void ResetToHeadless();

  // The services plugged in, unplugged (the stand-ins answer meanwhile) and plugged back: a run
  // played aside from the live game touches none of the player's.
  struct Plugged {
    engine::KeyValueStore* store = nullptr;
    engine::Haptics* haptics = nullptr;
    engine::ScreenAwake* screenAwake = nullptr;
    engine::QuitNotifier* quit = nullptr;
    engine::Sharing* sharing = nullptr;
  };
  [[nodiscard]] Plugged Unplug();
  void PlugBack(const Plugged& plugged);

 private:
  GameServices();
  engine::KeyValueStore* store_ = nullptr;
  engine::Haptics* haptics_ = nullptr;
  engine::ScreenAwake* screenAwake_ = nullptr;
  engine::QuitNotifier* quit_ = nullptr;
  engine::Sharing* sharing_ = nullptr;
  std::unique_ptr<engine::KeyValueStore> ownStore_;
  std::unique_ptr<engine::Haptics> ownHaptics_;
  std::unique_ptr<engine::ScreenAwake> ownScreenAwake_;
  std::unique_ptr<engine::QuitNotifier> ownQuit_;
  std::unique_ptr<engine::Sharing> ownSharing_;
};
