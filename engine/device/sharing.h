// Handing text and files to the world outside the game: the clipboard, and saving a file where
// the player can find it (a download in the browser, a file in the data folder on the desktop).
// The headless one keeps what it was given, so tests and the simulator can read it back.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for a name a shared file may be saved under: 1 to 80 of letters, digits, '_', '-' and
// '.', not starting with a dot and without "..". The name comes from the player, so anything
// that could reach another folder (or hide the file) is refused by every Sharing.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

// Writes contents to folder/fileName (fileName plain, see above), creating the folder; the
// bytes go to a temporary file first and are renamed into place, so a failed save leaves no
// half a file and an older file of the name stays whole. An existing file of the name is
// replaced. True when the file is written.
bool SaveFileInFolder(const std::string& folder, const std::string& fileName, const std::string& contents);

// How a link was handed on: the system's share sheet opened, or the link went to the clipboard.
enum class LinkShared { Failed = 0, Copied = 1, SheetOpened = 2 };

class Sharing {
 public:
  virtual ~Sharing() = default;
  // Puts text on the system clipboard; false when the platform refused.
  virtual bool CopyText(const std::string& text) = 0;
  // Hands a link to the system's share sheet where there is one (a phone's browser), else copies
  // it; title names what is shared.
  virtual LinkShared ShareLink(const std::string& url, const std::string& title) {
    (void)title;
    return CopyText(url) ? LinkShared::Copied : LinkShared::Failed;
  }
  // Saves contents as a file called fileName (a plain name, no folders: anything else is
  // refused); where says where it went, for the player ("Downloads", a folder path).
  virtual bool SaveFile(const std::string& fileName, const std::string& contents, std::string& where) = 0;
  // The address of the page the game runs in, without its fragment ("https://host/brigade/"),
  // which a link for other people starts with; "" where the game is not a page.
  [[nodiscard]] virtual std::string PageAddress() const { return ""; }
};

class HeadlessSharing final : public Sharing {
 public:
  bool CopyText(const std::string& text) override {
    copied = text;
    return true;
  }
  bool SaveFile(const std::string& fileName, const std::string& contents, std::string& where) override {
    if (!IsPlainFileName(fileName)) return false;
    savedName = fileName;
    savedContents = contents;
    where = "memory";
    return true;
  }
  std::string copied, savedName, savedContents;
};

}  // namespace engine
