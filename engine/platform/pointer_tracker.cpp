// Per-frame pointer phases from raw events.
#include "engine/platform/pointer_tracker.h"

namespace engine {

void PointerTracker::OnButton(bool pressed) {
  if (pressed == held_) return;  // repeated edges (focus changes) carry no new phase
  held_ = pressed;
  if (pressed) {
    wentDown_ = true;
  } else {
    wentUp_ = true;
  }
}

void PointerTracker::OnMove(glm::vec2 position) { position_ = position; }

PointerSample PointerTracker::Sample() {
  PointerSample sample;
  sample.down = wentDown_;
  sample.up = wentUp_;
  sample.held = held_;
  sample.position = position_;
  wentDown_ = wentUp_ = false;
  return sample;
}

}  // namespace engine
