// WebSharing (see web_sharing.h): the text and bytes handed to the page's hooks.
#include "engine/device/web_sharing.h"

#include <emscripten/emscripten.h>

// 1 when the page took the text for the clipboard.
EM_JS(int, brigade_page_copy_text, (const char* text), {
  const page = window["brigade"];
  return page && page["copyText"] && page["copyText"](UTF8ToString(text)) ? 1 : 0;
});

// 2 when the page opened the system's share sheet, 1 when it copied the link instead, 0 when neither.
EM_JS(int, brigade_page_share_link, (const char* url, const char* title), {
  const page = window["brigade"];
  return page && page["shareLink"] ? page["shareLink"](UTF8ToString(url), UTF8ToString(title)) : 0;
});

// 1 when the page started the download of size bytes at data named name.
EM_JS(int, brigade_page_save_file, (const char* name, const char* data, int size), {
  const page = window["brigade"];
  return page && page["saveFile"] && page["saveFile"](UTF8ToString(name), HEAPU8.slice(data, data + size)) ? 1 : 0;
});

// The page's address without its query or fragment, written into out (size bytes); its length.
EM_JS(int, brigade_page_address, (char* out, int size), {
  const text = location.origin + location.pathname;
  stringToUTF8(text, out, size);
  return lengthBytesUTF8(text);
});

namespace engine {

std::string WebSharing::PageAddress() const {
  char text[2048];
  const int length = brigade_page_address(text, static_cast<int>(sizeof text));
  // An address longer than the buffer is cut; the link then goes without it (a fragment alone).
  return length > 0 && length < static_cast<int>(sizeof text) ? std::string(text, static_cast<size_t>(length)) : std::string();
}

bool WebSharing::CopyText(const std::string& text) { return brigade_page_copy_text(text.c_str()) != 0; }

LinkShared WebSharing::ShareLink(const std::string& url, const std::string& title) {
  switch (brigade_page_share_link(url.c_str(), title.c_str())) {
    case 2: return LinkShared::SheetOpened;
    case 1: return LinkShared::Copied;
    default: return LinkShared::Failed;
  }
}

bool WebSharing::SaveFile(const std::string& fileName, const std::string& contents, std::string& where) {
  if (!IsPlainFileName(fileName)) return false;
  if (!brigade_page_save_file(fileName.c_str(), contents.data(), static_cast<int>(contents.size()))) return false;
  where = "Downloads";
  return true;
}

}  // namespace engine
