// The small platform services bundled, so an app builds them once and hands them on:
// haptics, keeping the screen awake and the quit notification.
#pragma once

#include <memory>

#include "engine/device/haptics.h"
#include "engine/device/quit_notifier.h"
#include "engine/device/screen_awake.h"

namespace engine {

struct DeviceServices {
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<ScreenAwake> screenAwake;
  QuitNotifier quit;
};

// Services that touch no hardware: haptics are recorded, the awake flag is only kept.
[[nodiscard]] std::unique_ptr<DeviceServices> MakeHeadlessDeviceServices();

}  // namespace engine
