// The process-wide platform services, with headless stand-ins for whatever is not plugged in.
#include "game/flow/game_services.h"

#include "engine/audio/silent_audio_device.h"
#include "engine/save/memory_store.h"
#include "engine/world/audio_service.h"

GameServices& GameServices::Get() {
  static GameServices services;
  return services;
}

GameServices::GameServices() { ResetToHeadless(); }

void GameServices::ResetToHeadless() {
  store_ = nullptr;
  haptics_ = nullptr;
  screenAwake_ = nullptr;
  quit_ = nullptr;
  sharing_ = nullptr;
  ownStore_ = std::make_unique<engine::MemoryStore>();
  engine::SetAudioDevice(std::make_unique<engine::SilentAudioDevice>());
  ownHaptics_ = std::make_unique<engine::HeadlessHaptics>();
  ownScreenAwake_ = std::make_unique<engine::HeadlessScreenAwake>();
  ownQuit_ = std::make_unique<engine::QuitNotifier>();
  ownSharing_ = std::make_unique<engine::HeadlessSharing>();
}

GameServices::Plugged GameServices::Unplug() {
  const Plugged plugged{store_, haptics_, screenAwake_, quit_, sharing_};
  store_ = nullptr;
  haptics_ = nullptr;
  screenAwake_ = nullptr;
  quit_ = nullptr;
  sharing_ = nullptr;
  return plugged;
}

void GameServices::PlugBack(const Plugged& plugged) {
  store_ = plugged.store;
  haptics_ = plugged.haptics;
  screenAwake_ = plugged.screenAwake;
  quit_ = plugged.quit;
  sharing_ = plugged.sharing;
}

engine::KeyValueStore& GameServices::store() { return store_ ? *store_ : *ownStore_; }
engine::Haptics& GameServices::haptics() { return haptics_ ? *haptics_ : *ownHaptics_; }
engine::ScreenAwake& GameServices::screenAwake() { return screenAwake_ ? *screenAwake_ : *ownScreenAwake_; }
engine::QuitNotifier& GameServices::quit() { return quit_ ? *quit_ : *ownQuit_; }
engine::Sharing& GameServices::sharing() { return sharing_ ? *sharing_ : *ownSharing_; }
