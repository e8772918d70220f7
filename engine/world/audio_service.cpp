// Audio device and clip cache.
#include "engine/world/audio_service.h"

#include <unordered_map>
#include <utility>

#include "engine/audio/create_audio_device.h"
#include "engine/audio/wav_reader.h"
#include "engine/templates/template_library.h"

namespace engine {
namespace {
// Holds the one audio device and the clip cache in function-local statics, each built on first
// use; the device starts silent and a null replacement is ignored.
std::unique_ptr<AudioDevice>& Device() {
  static std::unique_ptr<AudioDevice> device = CreateAudioDevice(AudioBackend::Silent);
  return device;
}
std::unordered_map<std::string, AudioClip>& Clips() {
  static std::unordered_map<std::string, AudioClip> clips;
  return clips;
}
}  // namespace

AudioDevice& Audio() { return *Device(); }
void SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  if (device) Device() = std::move(device);
}

std::unique_ptr<AudioDevice> SwapAudioDevice(std::unique_ptr<AudioDevice> device) {
  // Null leaves the current device in place, since Audio() dereferences it unchecked.
  if (!device) return nullptr;
  std::swap(Device(), device);
  return device;
}

const AudioClip& Clip(const std::string& name) {
  auto& clips = Clips();
  auto it = clips.find(name);
  if (it != clips.end()) return it->second;
  AudioClip clip;
  // An empty name or one containing ".." reads no file and is cached as an empty clip.
  if (!name.empty() && name.find("..") == std::string::npos)
    clip = LoadWavClip(TemplateLibrary::Get().contentRoot() + "/" + name + ".wav");
  // Rehashing does not move the map's elements, so references returned earlier stay valid.
  return clips.emplace(name, std::move(clip)).first->second;
}

}  // namespace engine
