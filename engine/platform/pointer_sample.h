// The primary pointer's state for one frame, as the game's input dispatch reads it.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct PointerSample {
  bool down = false;  // went down this frame
  bool held = false;  // is down at the end of the frame
  bool up = false;    // went up this frame (a press and release within one frame sets down and up)
  glm::vec2 position{0.0f};  // framebuffer pixels, origin bottom-left
  float wheel = 0.0f;        // wheel notches turned this frame (positive: scroll up)
};

}  // namespace engine
