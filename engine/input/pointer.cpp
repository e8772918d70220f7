// Folding queued pointer events into one frame's state.
#include "engine/input/pointer.h"

namespace engine {

// Folds queued events into one frame's state, while diverted events wait in their own list until
// taken or dropped. Edges are set only when held changes: Press then Release in one queue gives
// down and up true, held false.
void Pointer::BeginFrame() {
  state_.down = false;
  state_.up = false;
  state_.wheel = pendingWheel_;
  state_.wheelPosition = wheelPosition_;
  pendingWheel_ = 0.0f;
  // The swap keeps this frame's events for lastEvents(); the clear then discards the previous
  // frame's.
  applied_.swap(queue_);
  queue_.clear();
  for (const Event& e : applied_) {
    state_.position = e.position;
    switch (e.kind) {
      case EventKind::Press:
        if (!state_.held) state_.down = true;
        state_.held = true;
        break;
      case EventKind::Release:
        if (state_.held) state_.up = true;
        state_.held = false;
        break;
      case EventKind::Move: break;
    }
  }
}

void Pointer::SetDiverted(bool on) {
  diverted_ = on;
  if (!on) divertedQueue_.clear();
}

std::vector<Pointer::Event> Pointer::TakeDiverted() {
  std::vector<Event> out;
  out.swap(divertedQueue_);
  return out;
}

std::vector<Pointer::Event> Pointer::TakeQueued() {
  std::vector<Event> out;
  // Events taken here never reach BeginFrame, so they leave state_ and applied_ untouched.
  out.swap(queue_);
  return out;
}

}  // namespace engine
