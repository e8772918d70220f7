// DesktopSharing (see desktop_sharing.h).
#include "apps/desktop/desktop_sharing.h"

#include <utility>

#include <GLFW/glfw3.h>

#include "engine/core/log.h"

DesktopSharing::DesktopSharing(GLFWwindow* window, std::string dataFolder)
    : window_(window), folder_(std::move(dataFolder) + "/boards") {}

bool DesktopSharing::CopyText(const std::string& text) {
  if (!window_) return false;
  glfwSetClipboardString(window_, text.c_str());
  // GLFW reports a refused clipboard through its error callback only: read the text back.
  const char* now = glfwGetClipboardString(window_);
  return now && text == now;
}

bool DesktopSharing::SaveFile(const std::string& fileName, const std::string& contents, std::string& where) {
  if (!engine::SaveFileInFolder(folder_, fileName, contents)) {
    engine::log::Warning("sharing: could not save " + fileName + " in " + folder_);
    return false;
  }
  where = folder_;
  return true;
}
