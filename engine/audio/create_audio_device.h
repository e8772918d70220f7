// Picks the audio backend: the silent one for tests and the simulator, or the platform's
// output, which falls back to silence (with a warning) when no device opens.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

enum class AudioBackend {
  Silent,  // SilentAudioDevice: voices keep time, nothing is heard
  System,  // OpenAL output where it was built in, else silent
};

// The device for backend; never null (System falls back to Silent and says so in a warning).
[[nodiscard]] std::unique_ptr<AudioDevice> CreateAudioDevice(AudioBackend backend);

}  // namespace engine
