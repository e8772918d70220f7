// The test-device list and this device's identifier.
#include "game/ui/test_devices_scriptable.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"

namespace Tarvo::TestDevice {

// Answers whether a device identifier is on a list loaded from a data asset.
bool TestDevicesScriptable::CheckIfContains(const std::string& _id) const {
  return std::find(IDs.begin(), IDs.end(), _id) != IDs.end();
}

std::shared_ptr<const TestDevicesScriptable> TestDevicesScriptable::Load(const std::string& name,
                                                                         engine::DataErrors& errors) {
  auto asset = engine::AssetDatabase::Get().Load<TestDevicesScriptable>(name, errors);
  // An empty list stands in for a null asset, so callers can use the result untested and no
  // identifier matches.
  if (!asset) asset = std::make_shared<const TestDevicesScriptable>();
  return asset;
}

std::string DeviceIdentifier() {
  const char* id = std::getenv("BRIGADE_DEVICE_ID");
  // A variable set to an empty text counts as unset, so the identifier is never empty.
  return id && *id ? std::string(id) : std::string("brigade-desktop");
}

}  // namespace Tarvo::TestDevice
