// SaveFileInFolder: a shared file written beside the player's data, never half written.
#include <filesystem>
#include <fstream>

#include "engine/device/sharing.h"

namespace engine {

bool SaveFileInFolder(const std::string& folder, const std::string& fileName, const std::string& contents) {
  if (!IsPlainFileName(fileName)) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path path = std::filesystem::path(folder) / fileName;
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
