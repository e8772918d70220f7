// Sharing in the browser: the clipboard (navigator.clipboard, or the old copy command where that
// is missing or refused) and saved files as downloads. The page script (web/page.js) does the
// work: window.brigade.copyText, shareLink (the Web Share API's sheet where the browser has one,
// else the clipboard) and saveFile. Relies on emscripten (EM_JS); browser builds only.
#pragma once

#include "engine/device/sharing.h"

namespace engine {

class WebSharing final : public Sharing {
 public:
  // True once the page took the text (the asynchronous clipboard may still refuse it later,
  // and the page then tries the copy command).
  bool CopyText(const std::string& text) override;
  // The share sheet (navigator.share) where the browser has one, else the clipboard.
  LinkShared ShareLink(const std::string& url, const std::string& title) override;
  // A download of contents named fileName; where is "Downloads".
  bool SaveFile(const std::string& fileName, const std::string& contents, std::string& where) override;
  // location.origin + location.pathname.
  [[nodiscard]] std::string PageAddress() const override;
};

}  // namespace engine
