// The process's audio: one device (silent unless the app installs a real one) and clips by name,
// "sounds/Win" being <content>/sounds/Win.wav, loaded once. A missing clip is reported once and
// plays as silence.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

// The device every game voice is made from.
AudioDevice& Audio();
// Replaces the device (the desktop and web apps install OpenAL); voices made before go silent.
void SetAudioDevice(std::unique_ptr<AudioDevice> device);
// Puts device in place and hands back the one it replaces (kept alive, to be put back later).
[[nodiscard]] std::unique_ptr<AudioDevice> SwapAudioDevice(std::unique_ptr<AudioDevice> device);
// The clip of a name (empty clip when missing).
const AudioClip& Clip(const std::string& name);

}  // namespace engine
