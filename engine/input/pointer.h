// The primary pointer (mouse button, first touch or a script) as the game reads it each frame:
// went down, is held, went up, and where, in screen pixels with the origin at the bottom-left.
// Sources queue raw events at any time; the input phase of the frame turns the queue into the
// frame's state, so a press and a release inside one frame report both.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct PointerState {
  bool down = false;  // pressed during this frame
  bool held = false;  // pressed at the end of this frame's input
  bool up = false;    // released during this frame
  glm::vec2 position{0.0f};
  // A mouse wheel or a touchpad's scroll this frame, in wheel notches (positive: away from the
  // user, "scroll up"), and where the cursor stood. Not a press: replays do not carry it.
  float wheel = 0.0f;
  glm::vec2 wheelPosition{0.0f};
};

class Pointer {
 public:
  enum class EventKind { Press, Move, Release };
  struct Event {
    EventKind kind;
    glm::vec2 position;
  };

  // The state of the current frame.
  [[nodiscard]] const PointerState& state() const { return state_; }
  [[nodiscard]] bool GetDown() const { return state_.down; }
  [[nodiscard]] bool GetHeld() const { return state_.held; }
  [[nodiscard]] bool GetUp() const { return state_.up; }
  [[nodiscard]] glm::vec2 position() const { return state_.position; }

  // Raw events from a platform or a script, applied at the next input phase.
  void Press(glm::vec2 p) { Queue({EventKind::Press, p}); }
  void Move(glm::vec2 p) { Queue({EventKind::Move, p}); }
  void Release(glm::vec2 p) { Queue({EventKind::Release, p}); }
  void Queue(const Event& e) { (diverted_ ? divertedQueue_ : queue_).push_back(e); }
  // A wheel turn of `notches` with the cursor at p, summed into the next frame's state.
  void Wheel(glm::vec2 p, float notches) {
    pendingWheel_ += notches;
    wheelPosition_ = p;
  }

  // While diverted, the events of every source go aside instead of into the frames, where the
  // caller reads them (TakeDiverted); QueueDiverting's events reach the frames meanwhile. A
  // playback that must not be disturbed by the finger uses it. Turning it off drops the aside.
  void SetDiverted(bool on);
  [[nodiscard]] bool diverted() const { return diverted_; }
  // Feeds the frames while diverted (and like Queue otherwise).
  void QueueDiverting(const Event& e) { queue_.push_back(e); }
  // The events set aside since the last call, oldest first.
  std::vector<Event> TakeDiverted();
  // The events queued for the next frame and not applied yet, oldest first; the queue is left
  // empty. A source that plays into a scratch pointer hands its events on this way.
  std::vector<Event> TakeQueued();

  // Turns the queued events into this frame's state (the scene's input phase calls it).
  void BeginFrame();
  // Events applied in the last BeginFrame (recorders of replays read them).
  [[nodiscard]] const std::vector<Event>& lastEvents() const { return applied_; }

 private:
  PointerState state_;
  std::vector<Event> queue_;
  std::vector<Event> applied_;
  bool diverted_ = false;
  std::vector<Event> divertedQueue_;
  float pendingWheel_ = 0.0f;
  glm::vec2 wheelPosition_{0.0f};
};

}  // namespace engine
