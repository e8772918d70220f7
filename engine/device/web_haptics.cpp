// Preset patterns: on and off times in milliseconds, starting with "on". Phones cannot vary the
// strength through this API, so "heavier" presets simply buzz longer.
#include "engine/device/web_haptics.h"

#include <emscripten/emscripten.h>

// Vibrates with the pattern of count millisecond values at pattern; silent where unsupported and
// until the player has touched the game (browsers block, and log, a vibration asked for before a
// touch: the board's start buzz comes on load). page.js sets window.brigadeTouched on the first.
EM_JS(void, brigade_vibrate, (const int* pattern, int count), {
  if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return;
  if (!window["brigadeTouched"]) return;
  const times = [];
  for (let i = 0; i < count; ++i) times.push(HEAP32[(pattern >> 2) + i]);
  try {
    navigator.vibrate(times);
  } catch (e) {
  }
});

namespace {

struct Pattern {
  int times[5];
  int count;
};

Pattern PatternOf(engine::HapticPreset preset) {
  using engine::HapticPreset;
  switch (preset) {
    case HapticPreset::Selection: return {{8}, 1};
    case HapticPreset::LightImpact: return {{12}, 1};
    case HapticPreset::MediumImpact: return {{22}, 1};
    case HapticPreset::HeavyImpact: return {{40}, 1};
    case HapticPreset::Rigid: return {{16}, 1};
    case HapticPreset::Soft: return {{30}, 1};
    case HapticPreset::Success: return {{18, 70, 28}, 3};
    case HapticPreset::Warning: return {{30, 90, 30}, 3};
    case HapticPreset::Failure: return {{40, 60, 40, 60, 60}, 5};
  }
  return {{10}, 1};
}

}  // namespace

namespace engine {

void WebHaptics::Play(HapticPreset preset) {
  const Pattern pattern = PatternOf(preset);
  brigade_vibrate(pattern.times, pattern.count);
}

}  // namespace engine
