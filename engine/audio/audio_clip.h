// A sound held in memory: interleaved 16-bit PCM samples, mono or stereo, at any rate.
// Copies share the samples, so clips are cheap to pass around; backends key their own
// buffers on the shared data. Clips come from LoadWavClip (wav_reader.h) or from code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The samples behind a clip, shared by every copy of it.
struct PcmData {
  std::string name;  // where the clip came from (its path), for logs
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved, samples.size() == frames * channels
};

class AudioClip {
 public:
  // The empty clip: no samples, duration 0; playing it plays nothing.
  AudioClip() = default;
  // Wraps interleaved samples; sampleRate > 0 Hz, channels 1 or 2 and a whole number of
  // frames are asserted (they are the caller's to check).
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  [[nodiscard]] bool empty() const { return data_ == nullptr || data_->samples.empty(); }
  // The path or name given at creation; empty for the empty clip.
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] int sampleRate() const { return data_ ? data_->sampleRate : 0; }
  [[nodiscard]] int channels() const { return data_ ? data_->channels : 0; }
  // Sample frames (one sample per channel each).
  [[nodiscard]] size_t frameCount() const;
  // Length in seconds at pitch 1.
  [[nodiscard]] float duration() const;
  [[nodiscard]] std::span<const int16_t> samples() const;
  // The shared samples (null for the empty clip); backends hold it while a clip plays.
  [[nodiscard]] const std::shared_ptr<const PcmData>& data() const { return data_; }

 private:
  std::shared_ptr<const PcmData> data_;
};

}  // namespace engine
