// The audio device of tests and the simulator: nothing is heard, but every voice keeps time.
// A clip keeps its voice busy for duration / pitch seconds of Update time, so callers see
// voices fill up and free again exactly as they would with real output. It also keeps a
// record of what was started, for tests that check which sound played.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// One clip started on a voice of a SilentAudioDevice.
struct PlayedSound {
  std::string clip;    // the clip's name (its path)
  int voice = 0;       // index of the voice in creation order, from 0
  bool oneShot = false;
  float pitch = 1.0f;  // the voice's pitch when it started
  float volume = 1.0f; // the effective gain: voice volume times the one-shot scale
};

class SilentVoice;

class SilentAudioDevice final : public AudioDevice {
 public:
  // How many starts played() keeps; older ones are dropped first.
  static constexpr size_t kPlayedHistory = 1024;

  SilentAudioDevice() = default;
  ~SilentAudioDevice() override;
  SilentAudioDevice(const SilentAudioDevice&) = delete;
  SilentAudioDevice& operator=(const SilentAudioDevice&) = delete;

  [[nodiscard]] std::unique_ptr<Voice> CreateVoice() override;
  void Update(float realDt) override;
  [[nodiscard]] std::string_view backendName() const override { return "silent"; }

  // Every clip started since creation or ClearPlayed, oldest first (at most kPlayedHistory).
  [[nodiscard]] const std::deque<PlayedSound>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // Voices alive now, and how many of them are playing.
  [[nodiscard]] size_t voiceCount() const { return voices_.size(); }
  [[nodiscard]] size_t playingVoiceCount() const;

 private:
  friend class SilentVoice;
  void Forget(SilentVoice* voice);
  void Record(PlayedSound sound);

  std::vector<SilentVoice*> voices_;  // not owned: voices unregister when destroyed
  std::deque<PlayedSound> played_;
  int nextVoiceIndex_ = 0;
};

}  // namespace engine
