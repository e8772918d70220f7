// The voice pool and effect playback.
#include "game/feedback/sound_manager.h"

#include "engine/world/audio_service.h"
#include "engine/core/log.h"
#include "engine/assets/asset_database.h"
#include "engine/audio/audio_device.h"
#include "game/config/sounds_scriptable.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"

// Turns an effect id into a one-shot on a free voice. Awake fetches the catalogue, Start builds
// the pool and preloads the clips from it, and PlaySound then finds the entry, picks a voice and
// fires. Until Start has filled the pool no voice can be found, so requests are dropped.
void SoundManager::VisitFields(engine::FieldVisitor& v) {
  Singleton<SoundManager>::VisitFields(v);
  BRIGADE_FIELD(v, soundsAsset);
}

void SoundManager::Awake() {
  RegisterSingleton();
  if (isDuplicate()) return;
  // A catalogue that is already set is kept; the named asset only fills the gap.
  if (!Sounds && !soundsAsset.empty()) Sounds = engine::AssetDatabase::Get().Load<SoundsScriptable>(soundsAsset);
}

void SoundManager::Start() {
  if (isDuplicate() || !Sounds) return;
  if (Sounds->maxAudioSources < 1) {
    engine::log::Warning("sound: the sound catalogue allows no voices (maxAudioSources " +
                         std::to_string(Sounds->maxAudioSources) + "); effects stay silent");
    return;
  }
  engine::AudioDevice& device = engine::Audio();
  audioSources.clear();
  audioSources.reserve(static_cast<size_t>(Sounds->maxAudioSources));
  for (int32_t i = 0; i < Sounds->maxAudioSources; ++i) audioSources.push_back(device.CreateVoice());
  // The check above leaves at least one voice, so index 0 exists. GetAvailableAudioSource puts
  // this pitch back on each voice it hands out.
  originalPitch = audioSources[0]->pitch();
  // Load every clip up front so that playing an effect never touches the disk.
  for (const SoundEffect& effect : Sounds->soundEffects) ClipNamed(effect.clip.name);
}

const engine::AudioClip& SoundManager::ClipNamed(const std::string& name) {
  // Static, because the function returns a reference: an entry without a clip name needs an empty
  // clip that outlives the call.
  static const engine::AudioClip none;
  return name.empty() ? none : engine::Clip(name);
}

void SoundManager::PlaySound(SoundEffectsEnum soundEffect) {
  Game* game = Game::Instance.get();
  if (game && game->playerConfiguration.enableSound == 0) return;
  if (!Sounds) return;
  const SoundEffect* entry = nullptr;
  for (const SoundEffect& e : Sounds->soundEffects)
    if (e.soundEffect == soundEffect) {
      entry = &e;
      break;
    }
  if (!entry) return;
  engine::Voice* voice = GetAvailableAudioSource();
  if (!voice) return;
  voice->PlayOneShot(ClipNamed(entry->clip.name));
}

void SoundManager::Play(SoundEffectsEnum soundEffect) {
  if (SoundManager* manager = Instance.get()) manager->PlaySound(soundEffect);
}

// The voice is not reserved: until the caller starts it, a second call can return the same one.
engine::Voice* SoundManager::GetAvailableAudioSource() {
  for (auto& voice : audioSources)
    if (!voice->IsPlaying()) {
      voice->SetPitch(originalPitch);
      return voice.get();
    }
  return nullptr;
}

void SoundManager::StopAllSounds() {
  for (auto& voice : audioSources)
    if (voice->IsPlaying()) voice->Stop();
}
