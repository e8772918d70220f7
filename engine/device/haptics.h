// Haptic feedback: a short list of preset patterns played by the platform's vibration motor.
// HeadlessHaptics plays nothing and records every preset, for tests and the simulator.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Rigid, Soft };

// The preset's name as written above ("LightImpact"), for logs and test messages.
[[nodiscard]] std::string_view HapticPresetName(HapticPreset preset);

class Haptics {
 public:
  virtual ~Haptics() = default;
  // Plays preset at once; a device without a motor ignores it. Never blocks.
  virtual void Play(HapticPreset preset) = 0;
};

class HeadlessHaptics final : public Haptics {
 public:
  void Play(HapticPreset preset) override { played_.push_back(preset); }
  // Every preset played since creation or Clear, oldest first.
  [[nodiscard]] const std::vector<HapticPreset>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<HapticPreset> played_;
};

}  // namespace engine
