// What the game knows of the display: its size in pixels, the safe area that notches and rounded
// corners leave free (pixels, origin bottom-left) and its pixel density. One per process; the
// window, the browser shell or a test sets the readings, widgets and the game read them.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/rect.h"

namespace engine {

class Screen {
 public:
  // Size in pixels (both > 0).
  [[nodiscard]] glm::vec2 size() const { return size_; }
  [[nodiscard]] float width() const { return size_.x; }
  [[nodiscard]] float height() const { return size_.y; }
  // Sets the size in pixels; the safe area becomes the whole screen until set again.
  void SetSize(glm::vec2 pixels);

  // The part of the screen free of notches and rounded corners, pixels from the bottom-left.
  [[nodiscard]] const Rect& safeArea() const { return safeArea_; }
  void SetSafeArea(const Rect& pixels) { safeArea_ = pixels; }

  // Dots per inch of the display (160 when unknown).
  [[nodiscard]] float dpi() const { return dpi_; }
  void SetDpi(float value) { dpi_ = value; }

  // How much larger than authored every text is drawn (1: as authored; a reading setting).
  [[nodiscard]] float textScale() const { return textScale_; }
  void SetTextScale(float value) { textScale_ = value > 0.0f ? value : 1.0f; }

  // A 1080 x 1920 portrait phone at 160 dpi with no cut-outs and texts as authored (the start
  // state; tests reset to it).
  void Reset();

 private:
  glm::vec2 size_{1080.0f, 1920.0f};
  Rect safeArea_{0, 0, 1080.0f, 1920.0f};
  float dpi_ = 160.0f;
  float textScale_ = 1.0f;
};

// The screen of the process.
Screen& screen();

}  // namespace engine
