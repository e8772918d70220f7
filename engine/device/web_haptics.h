// Haptics in the browser: each preset becomes a short pattern for the Vibration API
// (navigator.vibrate). Browsers without it, or refusing it before the first touch, play nothing
// and say nothing. Relies on emscripten (EM_JS); browser builds only.
#pragma once

#include "engine/device/haptics.h"

namespace engine {

class WebHaptics final : public Haptics {
 public:
  void Play(HapticPreset preset) override;
};

}  // namespace engine
