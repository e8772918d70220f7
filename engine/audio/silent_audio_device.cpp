// Silent voices: playback is a count-down of clip time, advanced by Update at the voice's pitch.
#include "engine/audio/silent_audio_device.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
// Time left below this counts as finished, so float frame steps that add up to a clip's length
// free the voice on that frame rather than one later.
constexpr double kFinishedBelow = 1e-6;
}  // namespace

class SilentVoice final : public Voice {
 public:
  SilentVoice(SilentAudioDevice* device, int index) : device_(device), index_(index) {}
  ~SilentVoice() override {
    if (device_) device_->Forget(this);
  }

  void SetPitch(float pitch) override { pitch_ = ClampPitch(pitch); }
  [[nodiscard]] float pitch() const override { return pitch_; }
  void SetVolume(float volume) override { volume_ = ClampUnit(volume); }
  [[nodiscard]] float volume() const override { return volume_; }

  void Play(const AudioClip& clip) override {
    assignedLeft_ = 0;
    if (!device_ || clip.empty()) return;
    assignedLeft_ = clip.duration();
    device_->Record({clip.name(), index_, false, pitch_, volume_});
  }

  void PlayOneShot(const AudioClip& clip, float volumeScale) override {
    const float scale = ClampUnit(volumeScale);
    if (!device_ || clip.empty()) return;
    oneShotsLeft_.push_back(clip.duration());
    device_->Record({clip.name(), index_, true, pitch_, volume_ * scale});
  }

  void Stop() override {
    assignedLeft_ = 0;
    oneShotsLeft_.clear();
  }

  [[nodiscard]] bool IsPlaying() const override { return assignedLeft_ > 0 || !oneShotsLeft_.empty(); }

  // Consumes realDt seconds: pitch p gets through p seconds of clip per second.
  void Advance(double realDt) {
    const double clipTime = realDt * pitch_;
    assignedLeft_ -= clipTime;
    if (assignedLeft_ < kFinishedBelow) assignedLeft_ = 0;
    for (double& left : oneShotsLeft_) left -= clipTime;
    oneShotsLeft_.erase(std::remove_if(oneShotsLeft_.begin(), oneShotsLeft_.end(),
                                       [](double left) { return left < kFinishedBelow; }),
                        oneShotsLeft_.end());
  }

  // The device is going away: fall silent and ignore further plays.
  void Detach() {
    device_ = nullptr;
    Stop();
  }

 private:
  SilentAudioDevice* device_;       // null once the device is gone
  int index_;                       // creation order, for the play record
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  double assignedLeft_ = 0;         // seconds of the assigned clip still to play, at pitch 1
  std::vector<double> oneShotsLeft_;  // the same for each sounding one-shot
};

SilentAudioDevice::~SilentAudioDevice() {
  for (SilentVoice* v : voices_) v->Detach();
}

std::unique_ptr<Voice> SilentAudioDevice::CreateVoice() {
  auto voice = std::make_unique<SilentVoice>(this, nextVoiceIndex_++);
  voices_.push_back(voice.get());
  return voice;
}

void SilentAudioDevice::Update(float realDt) {
  assert(realDt >= 0 && "audio time runs forward");
  for (SilentVoice* v : voices_) v->Advance(realDt);
}

size_t SilentAudioDevice::playingVoiceCount() const {
  return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](const SilentVoice* v) { return v->IsPlaying(); }));
}

void SilentAudioDevice::Forget(SilentVoice* voice) {
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void SilentAudioDevice::Record(PlayedSound sound) {
  if (played_.size() == kPlayedHistory) played_.pop_front();
  played_.push_back(std::move(sound));
}

}  // namespace engine
