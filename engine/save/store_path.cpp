// DefaultStorePath: follows the XDG base-directory rules for user data.
#include "engine/save/store_path.h"

#include <cstdlib>

namespace engine {
namespace {
// The variable's value, or empty when it is unset.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}
}  // namespace

std::string DefaultDataFolder() {
  // XDG asks that a relative XDG_DATA_HOME be ignored, as if unset.
  const std::string xdgData = Env("XDG_DATA_HOME");
  if (!xdgData.empty() && xdgData.front() == '/') return xdgData + "/brigade";
  const std::string home = Env("HOME");
  if (!home.empty()) return home + "/.local/share/brigade";
  return ".";
}

std::string DefaultStorePath() {
  const std::string overridden = Env("BRIGADE_SAVE");
  if (!overridden.empty()) return overridden;
  const std::string folder = DefaultDataFolder();
  return folder == "." ? "save.db" : folder + "/save.db";
}

}  // namespace engine
