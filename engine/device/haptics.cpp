// Preset names.
#include "engine/device/haptics.h"

namespace engine {

// Gives each preset's name as a string literal, so the returned view stays valid for the whole
// run.
std::string_view HapticPresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Warning: return "Warning";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::MediumImpact: return "MediumImpact";
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::Rigid: return "Rigid";
    case HapticPreset::Soft: return "Soft";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "Unknown";
}

}  // namespace engine
