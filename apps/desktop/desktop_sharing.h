// Sharing on the desktop: the clipboard through GLFW, and saved files in the player's data folder
// under boards/ (where the save file lives by default), created on the first save.
#pragma once

#include <string>

#include "engine/device/sharing.h"

struct GLFWwindow;

class DesktopSharing final : public engine::Sharing {
 public:
  // window: the game's window (GLFW's clipboard belongs to one); dataFolder: the user's data folder.
  DesktopSharing(GLFWwindow* window, std::string dataFolder);

  bool CopyText(const std::string& text) override;
  // Writes dataFolder/boards/fileName; where is that folder's path.
  bool SaveFile(const std::string& fileName, const std::string& contents, std::string& where) override;

 private:
  GLFWwindow* window_;
  std::string folder_;  // dataFolder/boards
};
