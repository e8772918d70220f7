// The bake cache on the page's IndexedDB-backed folder (see web_bake_store.h).
#include "apps/web/web_bake_store.h"

#include <emscripten.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/bake_cache.h"

namespace {

// 1 when the kept folder was read in before the start (web/bake_store.js).
EM_JS(int, brigade_bake_store_ready, (), { return Module["brigadeBakeReady"] === 1 ? 1 : 0; });

// Returns the stamp's full UTF-8 length without the closing NUL, even when stringToUTF8 had to cut
// the copy to fit, so the caller can tell a cut stamp from a whole one.
EM_JS(int, brigade_bake_store_stamp, (char* buffer, int size), {
  const stamp = Module["brigadeProgramStamp"];
  stringToUTF8(stamp, buffer, size);
  return lengthBytesUTF8(stamp);
});

EM_JS(void, brigade_bake_store_flush, (), { brigadeBakeStoreFlush(); });

constexpr const char* kFolder = "/bake";

}  // namespace

bool UseBrowserBakeStore() {
  if (brigade_bake_store_ready() != 1) return false;
  std::string stamp(64, '\0');
  const int length = brigade_bake_store_stamp(stamp.data(), static_cast<int>(stamp.size()));
  // The closing NUL needs a byte too, so 63 bytes is the longest stamp accepted; one of 64 would
  // arrive cut to 63 and is refused, as is an empty one.
  if (length <= 0 || length >= static_cast<int>(stamp.size())) return false;
  stamp.resize(static_cast<std::size_t>(length));
  // Reached only after every check has passed, so a false return leaves the bake cache's settings
  // untouched.
  engine::SetBuildStamp(stamp);
  engine::SetBakeCacheFolder(kFolder);
  engine::log::Info("web: baked drawings kept for build " + stamp);
  return true;
}

void FlushBrowserBakeStore() { brigade_bake_store_flush(); }
