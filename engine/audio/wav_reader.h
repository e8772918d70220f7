// Reads RIFF/WAVE files of 16-bit PCM or IMA ADPCM (mono or stereo, any sample rate) into AudioClips.
// Bad files are data errors: they are logged as "audio: <path>: <reason>" and give the
// empty clip, never a crash. Relies on engine/core/log.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Loads the WAV file at path (relative to the working directory). Returns the empty clip and
// logs an error naming the path and the reason when the file is missing or not usable.
[[nodiscard]] AudioClip LoadWavClip(const std::string& path);

// Decodes a WAV file already in memory; sourceName names it in the clip and in messages.
// When reason is given it receives the failure (empty on success) as well as the log.
[[nodiscard]] AudioClip DecodeWav(std::span<const uint8_t> bytes, std::string_view sourceName,
                                  std::string* reason = nullptr);

}  // namespace engine
