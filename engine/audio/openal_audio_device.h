// Audio output through OpenAL (OpenAL Soft on the desktop, emscripten's Web Audio bridge in the
// browser). Only core AL 1.1 / ALC 1.1 calls are used so both behave alike. Built only when
// OpenAL is available; CreateAudioDevice (create_audio_device.h) is the usual way in.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// Opens the default output device. Returns null, after logging a warning that says why, when
// no device or context can be opened.
[[nodiscard]] std::unique_ptr<AudioDevice> OpenOpenAlAudioDevice();

}  // namespace engine
