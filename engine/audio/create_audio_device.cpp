// Backend choice. BRIGADE_AUDIO_OPENAL is defined by the build when OpenAL is linked in.
#include "engine/audio/create_audio_device.h"

#include "engine/audio/silent_audio_device.h"
#include "engine/core/log.h"
#ifdef BRIGADE_AUDIO_OPENAL
#include "engine/audio/openal_audio_device.h"
#endif

namespace engine {

std::unique_ptr<AudioDevice> CreateAudioDevice(AudioBackend backend) {
  if (backend == AudioBackend::System) {
#ifdef BRIGADE_AUDIO_OPENAL
    if (auto device = OpenOpenAlAudioDevice()) return device;
    log::Warning("audio: falling back to silent output");
#else
    log::Warning("audio: this build has no audio output; sound is silent");
#endif
  }
  return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
