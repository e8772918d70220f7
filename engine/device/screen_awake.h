// Keeping the screen on while the game runs (phones dim and lock an idle screen, and a puzzle
// can sit untouched for a while). The headless one only remembers the request.
#pragma once

namespace engine {

class ScreenAwake {
 public:
  virtual ~ScreenAwake() = default;
  // true: keep the display on while the game is in front; false: let the system dim it.
  virtual void SetKeepAwake(bool keepAwake) = 0;
  [[nodiscard]] virtual bool keepAwake() const = 0;
};

class HeadlessScreenAwake final : public ScreenAwake {
 public:
  void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
  [[nodiscard]] bool keepAwake() const override { return keepAwake_; }

 private:
  bool keepAwake_ = false;
};

}  // namespace engine
