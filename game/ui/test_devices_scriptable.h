// The list of device identifiers allowed to open the debug menu (data asset "TestDevices":
// content/TestDevices.json, {"IDs": ["..."]}). Relies on engine/assets DataErrors for faults.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {
class DataErrors;
}

namespace Tarvo::TestDevice {

struct TestDevicesScriptable {
  std::vector<std::string> IDs;

  // Whether IDs holds exactly _id (case-sensitive).
  [[nodiscard]] bool CheckIfContains(const std::string& _id) const;

  void VisitFields(engine::FieldVisitor& v) { BRIGADE_FIELD(v, IDs); }

  // The data asset of that name through the asset database; a missing or broken file is
  // reported and gives an empty list (never null).
  static std::shared_ptr<const TestDevicesScriptable> Load(const std::string& name, engine::DataErrors& errors);
};

// This device's identifier: the setting BRIGADE_DEVICE_ID, "brigade-desktop" when unset. It
// never leaves the device.
std::string DeviceIdentifier();

}  // namespace Tarvo::TestDevice
