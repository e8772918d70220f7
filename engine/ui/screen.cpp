// The process's one screen reading.
#include "engine/ui/screen.h"

#include <cassert>

namespace engine {

// Holds the display readings in one shared object; SetSize overwrites the safe area, so call
// SetSafeArea after it.
void Screen::SetSize(glm::vec2 pixels) {
  assert(pixels.x > 0 && pixels.y > 0 && "screen size must be positive");
  size_ = pixels;
  safeArea_ = Rect(0, 0, pixels.x, pixels.y);
}

// Assigning a fresh Screen restores the member initialisers, so a field added later is reset too.
void Screen::Reset() {
  *this = Screen();
}

Screen& screen() {
  static Screen s;
  return s;
}

}  // namespace engine
