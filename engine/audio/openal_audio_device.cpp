// OpenAL output. Each voice owns one source for its assigned clip and up to kMaxOneShots more,
// made on first need, for one-shots. Clip samples are uploaded once per clip into a buffer the
// device caches; a voice holds the clip's data while a source refers to it, so a buffer is only
// deleted (in Update) once no clip and no source can use it any more.
#include "engine/audio/openal_audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string AlErrorText(ALenum error) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(error));
  return text;
}

bool SourcePlaying(ALuint source) {
  if (source == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// A source that plays in the listener's own space: effects here are not positioned.
ALuint MakeSource() {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  return source;
}

void DeleteSource(ALuint& source) {
  if (source == 0) return;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
  source = 0;
}

class OpenAlVoice;

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlDevice() override;
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  [[nodiscard]] std::unique_ptr<Voice> CreateVoice() override;
  void Update(float realDt) override;
  [[nodiscard]] std::string_view backendName() const override { return "openal"; }

  // The buffer holding clip's samples, uploaded on first use; 0 (after a warning) if OpenAL refuses it.
  ALuint BufferFor(const AudioClip& clip);
  void Forget(OpenAlVoice* voice) { voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end()); }
  // Logs a source shortage once per device rather than on every play.
  void WarnNoSource();

 private:
  struct CachedBuffer {
    const PcmData* key;                   // identity of the clip's samples
    std::weak_ptr<const PcmData> data;    // expired once every clip and voice let go
    ALuint buffer;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<OpenAlVoice*> voices_;  // not owned: voices unregister when destroyed
  std::vector<CachedBuffer> buffers_;
  bool warnedNoSource_ = false;
};

class OpenAlVoice final : public Voice {
 public:
  static constexpr size_t kMaxOneShots = 4;

  OpenAlVoice(OpenAlDevice* device, ALuint source) : device_(device), assigned_(source) {}
  ~OpenAlVoice() override {
    if (device_) {
      device_->Forget(this);
      Detach();
    }
  }

  void SetPitch(float pitch) override {
    pitch_ = ClampPitch(pitch);
    if (!device_) return;
    if (assigned_) alSourcef(assigned_, AL_PITCH, pitch_);
    for (const OneShot& s : oneShots_) alSourcef(s.source, AL_PITCH, pitch_);
  }
  [[nodiscard]] float pitch() const override { return pitch_; }

  void SetVolume(float volume) override {
    volume_ = ClampUnit(volume);
    if (!device_) return;
    if (assigned_) alSourcef(assigned_, AL_GAIN, volume_);
    for (const OneShot& s : oneShots_) alSourcef(s.source, AL_GAIN, volume_ * s.scale);
  }
  [[nodiscard]] float volume() const override { return volume_; }

  void Play(const AudioClip& clip) override {
    if (!device_ || assigned_ == 0) return;
    alSourceStop(assigned_);
    if (clip.empty()) return;
    const ALuint buffer = device_->BufferFor(clip);
    if (buffer == 0) return;
    alSourcei(assigned_, AL_BUFFER, static_cast<ALint>(buffer));
    assignedClip_ = clip.data();
    alSourcef(assigned_, AL_PITCH, pitch_);
    alSourcef(assigned_, AL_GAIN, volume_);
    alSourcePlay(assigned_);
  }

  void PlayOneShot(const AudioClip& clip, float volumeScale) override {
    const float scale = ClampUnit(volumeScale);
    if (!device_ || clip.empty()) return;
    OneShot* slot = FreeOneShot();
    if (!slot) return;
    const ALuint buffer = device_->BufferFor(clip);
    if (buffer == 0) return;
    alSourceStop(slot->source);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
    slot->clip = clip.data();
    slot->scale = scale;
    alSourcef(slot->source, AL_PITCH, pitch_);
    alSourcef(slot->source, AL_GAIN, volume_ * scale);
    alSourcePlay(slot->source);
  }

  void Stop() override {
    if (!device_) return;
    if (assigned_) alSourceStop(assigned_);
    for (const OneShot& s : oneShots_) alSourceStop(s.source);
  }

  [[nodiscard]] bool IsPlaying() const override {
    if (!device_) return false;
    if (SourcePlaying(assigned_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return SourcePlaying(s.source); });
  }

  // Gives the sources back; the voice stays silent from now on.
  void Detach() {
    DeleteSource(assigned_);
    for (OneShot& s : oneShots_) DeleteSource(s.source);
    oneShots_.clear();
    assignedClip_.reset();
    device_ = nullptr;
  }

 private:
  struct OneShot {
    ALuint source = 0;
    std::shared_ptr<const PcmData> clip;  // keeps the buffer's samples alive while attached
    float scale = 1.0f;
  };

  // A one-shot source that is not sounding; else a new one while under the cap; else the
  // least recently started. Null only when no source can be had at all.
  OneShot* FreeOneShot() {
    for (OneShot& s : oneShots_)
      if (!SourcePlaying(s.source)) return &s;
    if (oneShots_.size() < kMaxOneShots) {
      if (const ALuint source = MakeSource()) {
        oneShots_.push_back({source, nullptr, 1.0f});
        return &oneShots_.back();
      }
      device_->WarnNoSource();
    }
    if (oneShots_.empty()) return nullptr;
    OneShot& oldest = oneShots_[nextReuse_ % oneShots_.size()];
    ++nextReuse_;
    return &oldest;
  }

  OpenAlDevice* device_;  // null once detached
  ALuint assigned_;       // source of the assigned clip; 0 if none could be made
  std::shared_ptr<const PcmData> assignedClip_;
  std::vector<OneShot> oneShots_;
  size_t nextReuse_ = 0;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
};

OpenAlDevice::~OpenAlDevice() {
  for (OpenAlVoice* v : voices_) v->Detach();
  voices_.clear();
  for (CachedBuffer& b : buffers_) alDeleteBuffers(1, &b.buffer);
  buffers_.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<Voice> OpenAlDevice::CreateVoice() {
  const ALuint source = MakeSource();
  if (source == 0) WarnNoSource();
  auto voice = std::make_unique<OpenAlVoice>(this, source);
  voices_.push_back(voice.get());
  return voice;
}

void OpenAlDevice::Update(float /*realDt*/) {
  // OpenAL keeps its own time; all that is left is dropping buffers nobody can play again.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->data.expired()) {
      alDeleteBuffers(1, &it->buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
  const PcmData* key = clip.data().get();
  for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
    if (it->key != key) continue;
    if (!it->data.expired()) return it->buffer;
    // Old samples freed and new ones allocated at the same address: the buffer is stale.
    alDeleteBuffers(1, &it->buffer);
    buffers_.erase(it);
    break;
  }
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto samples = clip.samples();
  alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.sampleRate());
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    log::Warning("audio: " + clip.name() + ": OpenAL refused the samples (error " + AlErrorText(error) + ")");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.push_back({key, clip.data(), buffer});
  return buffer;
}

void OpenAlDevice::WarnNoSource() {
  if (warnedNoSource_) return;
  warnedNoSource_ = true;
  log::Warning("audio: OpenAL has no more sources; some voices will stay silent");
}

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlAudioDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log::Warning("audio: no OpenAL output device could be opened");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    log::Warning("audio: the OpenAL device opened but no context could be made current (error " +
                 AlErrorText(alcGetError(device)) + ")");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  log::Info(std::string("audio: OpenAL output on '") + (name ? name : "default") + "'");
  return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
