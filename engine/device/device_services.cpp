// The headless set of device services.
#include "engine/device/device_services.h"

namespace engine {

std::unique_ptr<DeviceServices> MakeHeadlessDeviceServices() {
  auto services = std::make_unique<DeviceServices>();
  services->haptics = std::make_unique<HeadlessHaptics>();
  services->screenAwake = std::make_unique<HeadlessScreenAwake>();
  return services;
}

}  // namespace engine
