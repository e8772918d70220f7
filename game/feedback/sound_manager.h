// Plays the game's sound effects as one-shots on a fixed pool of voices made once at start;
// silent while the player has switched sound off. Clips come from the sound catalogue
// ("Sounds" asset) as content/<clip>.wav. Relies on engine/audio and engine::Audio().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/templates/component_registry.h"
#include "game/flow/singleton.h"

#include "game/config/sounds_scriptable.h"

class SoundManager : public Singleton<SoundManager> {
 public:
  BRIGADE_COMPONENT(SoundManager)

  std::vector<std::unique_ptr<engine::Voice>> audioSources;  // the voice pool
  std::shared_ptr<const SoundsScriptable> Sounds;             // the sound catalogue
  float originalPitch = 1.0f;
  std::string soundsAsset = "Sounds";  // asset name the scene gives for the catalogue

  // Plays the first catalogue clip of the effect on the first free voice; dropped when sound is
  // off, the effect has no clip or every voice is busy.
  void PlaySound(SoundEffectsEnum soundEffect);
  // PlaySound on the registered manager; nothing when there is none (tests, tools).
  static void Play(SoundEffectsEnum soundEffect);
  // First voice not playing, with its pitch reset; null when all are busy.
  engine::Voice* GetAvailableAudioSource();
  void StopAllSounds();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  const engine::AudioClip& ClipNamed(const std::string& name);
};
