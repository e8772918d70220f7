// A voice: one place a sound plays from. It has an assigned clip (Play) and can layer
// one-shots on top (PlayOneShot), with a pitch and a volume that apply to both.
// Voices are made by an AudioDevice (audio_device.h) and owned by whoever asked for them.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class Voice {
 public:
  // Pitch is a playback-speed factor: 2 plays an octave up and twice as fast.
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;

  virtual ~Voice() = default;

  // Sets the playback-speed factor (1 = as recorded), clamped to [kMinPitch, kMaxPitch];
  // it also changes what is playing right now.
  virtual void SetPitch(float pitch) = 0;
  [[nodiscard]] virtual float pitch() const = 0;
  // Sets the gain, clamped to 0..1, for the assigned clip and the one-shots.
  virtual void SetVolume(float volume) = 0;
  [[nodiscard]] virtual float volume() const = 0;
  // Makes clip the voice's assigned clip and plays it from the start, cutting the one assigned
  // before. The empty clip stops the assigned clip and plays nothing.
  virtual void Play(const AudioClip& clip) = 0;
  // Plays clip once at volume() * volumeScale (volumeScale clamped to 0..1), on top of whatever
  // the voice plays; the assigned clip is left alone. The empty clip plays nothing.
  virtual void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f) = 0;
  // Stops the assigned clip and every one-shot.
  virtual void Stop() = 0;
  // True while the assigned clip or any one-shot is still sounding.
  [[nodiscard]] virtual bool IsPlaying() const = 0;

 protected:
  // Clamping shared by the backends.
  [[nodiscard]] static float ClampPitch(float pitch);
  [[nodiscard]] static float ClampUnit(float value);
};

}  // namespace engine
