// AudioClip construction and derived sizes.
#include "engine/audio/audio_clip.h"

#include <cassert>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples) {
  assert(sampleRate > 0 && "a clip needs a positive sample rate");
  assert((channels == 1 || channels == 2) && "clips are mono or stereo");
  // Checked after the channel count, so a count of 0 stops there before this modulo could divide
  // by it.
  assert(samples.size() % static_cast<size_t>(channels) == 0 && "samples must fill whole frames");
  // Filled while still mutable, then stored as a pointer to const, so clips sharing it cannot
  // change the samples.
  auto data = std::make_shared<PcmData>();
  data->name = std::move(name);
  data->sampleRate = sampleRate;
  data->channels = channels;
  data->samples = std::move(samples);
  data_ = std::move(data);
}

const std::string& AudioClip::name() const {
  // Static because a reference is returned and must outlive the call.
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

size_t AudioClip::frameCount() const {
  return data_ ? data_->samples.size() / static_cast<size_t>(data_->channels) : 0;
}

float AudioClip::duration() const {
  // Dividing as double keeps the fraction: 22050 frames at 44100 Hz give 0.5, where integers would
  // give 0.
  return data_ ? static_cast<float>(static_cast<double>(frameCount()) / data_->sampleRate) : 0.0f;
}

std::span<const int16_t> AudioClip::samples() const {
  if (!data_) return {};
  return {data_->samples.data(), data_->samples.size()};
}

}  // namespace engine
