// Range rules shared by every voice backend.
#include "engine/audio/voice.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

float Voice::ClampPitch(float pitch) {
  assert(std::isfinite(pitch) && "pitch must be a finite number");
  return std::clamp(pitch, kMinPitch, kMaxPitch);
}

float Voice::ClampUnit(float value) {
  assert(std::isfinite(value) && "volume must be a finite number");
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
