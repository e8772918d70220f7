// The audio output: makes voices and moves their playback on once per frame.
// Backends: SilentAudioDevice (tests, simulator) and OpenAL output; CreateAudioDevice
// (create_audio_device.h) picks one. Everything runs on the main thread.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/voice.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // A new silent voice at pitch 1 and volume 1, owned by the caller. A voice may outlive its
  // device: it then falls silent for good and ignores every call.
  [[nodiscard]] virtual std::unique_ptr<Voice> CreateVoice() = 0;
  // Moves playback on by realDt seconds of unscaled time (>= 0); call once per frame.
  virtual void Update(float realDt) = 0;
  // Short backend name for logs: "silent" or "openal".
  [[nodiscard]] virtual std::string_view backendName() const = 0;
};

}  // namespace engine
