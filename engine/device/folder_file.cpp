// SaveFileInFolder: a shared file written beside the player's data, never half written.
#include <filesystem>

#include "engine/core/text_file.h"
#include "engine/device/sharing.h"

namespace engine {

// Refuses a bad name before touching the disk, then writes and renames in turn, removing the
// temporary file when either step fails.
bool SaveFileInFolder(const std::string& folder, const std::string& fileName, const std::string& contents) {
  if (!IsPlainFileName(fileName)) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path path = std::filesystem::path(folder) / fileName;
  std::filesystem::path temp = path;
  // Staying in the target's folder lets the rename replace the file without copying; "a.txt" is
  // written as "a.txt.part".
  temp += ".part";
  if (!WriteFile(temp, contents)) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
