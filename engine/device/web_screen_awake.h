// Keeping the phone's screen on in the browser through the Screen Wake Lock API. The browser
// drops the lock whenever the page is hidden, so it is asked for again each time the page comes
// back while the game still wants it. Browsers without the API keep the flag and do nothing.
// Relies on emscripten (EM_JS); browser builds only.
#pragma once

#include "engine/device/screen_awake.h"

namespace engine {

class WebScreenAwake final : public ScreenAwake {
 public:
  void SetKeepAwake(bool keepAwake) override;
  [[nodiscard]] bool keepAwake() const override { return keepAwake_; }

 private:
  bool keepAwake_ = false;
};

}  // namespace engine
