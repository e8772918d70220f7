// Handing text and files to the world outside the game: the clipboard, and saving a file where
// the player can find it (a download in the browser, a file in the data folder on the desktop).
// The headless one keeps what it was given, so tests and the simulator can read it back.
#pragma once

#include <string>

namespace engine {

class Sharing {
 public:
  virtual ~Sharing() = default;
  // Puts text on the system clipboard; false when the platform refused.
  virtual bool CopyText(const std::string& text) = 0;
  // Saves contents as a file called fileName (a plain name, no folders: anything else is
  // refused); where says where it went, for the player ("Downloads", a folder path).
  virtual bool SaveFile(const std::string& fileName, const std::string& contents, std::string& where) = 0;
};

class HeadlessSharing final : public Sharing {
 public:
  bool CopyText(const std::string& text) override {
    copied = text;
    return true;
  }
  bool SaveFile(const std::string& fileName, const std::string& contents, std::string& where) override {
    savedName = fileName;
    savedContents = contents;
    where = "memory";
    return true;
  }
  std::string copied, savedName, savedContents;
};

}  // namespace engine
