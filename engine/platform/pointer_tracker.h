// Collects button and motion events between frames and turns them into one PointerSample per
// frame, so a click shorter than a frame still reports both its press and its release.
// Independent of any window system: the window feeds it, tests drive it directly.
#pragma once

#include "engine/platform/pointer_sample.h"

namespace engine {

class PointerTracker {
 public:
  // The button went down (true) or up (false) at the last known position.
  void OnButton(bool pressed);
  // The pointer moved to a framebuffer position (pixels, origin bottom-left).
  void OnMove(glm::vec2 position);
  // The events since the previous call as one frame's sample; starts a new frame.
  PointerSample Sample();

 private:
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  glm::vec2 position_{0.0f};
};

}  // namespace engine
