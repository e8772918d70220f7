// The player's reading and motion settings: fewer shakes and bounces, and larger text. Saved
// under keys of their own beside the player's configuration ("reduceMotion", "largeText"), so
// the configuration's four keys keep their meaning. Relies on DataManager's store.
#pragma once

#include <cstdint>

struct AccessibilitySettings {
  // How much larger texts are drawn with largeText on (where they still fit their boxes).
  static constexpr float kLargeTextScale = 1.25f;

  int32_t reduceMotion = 0;  // 1: effects skip their shakes and bounces
  int32_t largeText = 0;     // 1: texts drawn kLargeTextScale larger

  // Reads both keys (absent: 0).
  void Load();
  // Writes "reduceMotion" and "largeText".
  void Save() const;
  // Sets the screen's text scale from largeText.
  void ApplyTextScale() const;
};

// True when the player asked for fewer shakes and bounces (false without a game).
[[nodiscard]] bool ReducedMotion();
