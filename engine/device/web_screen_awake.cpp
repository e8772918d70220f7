// The lock's state lives on the page (window.brigadeWakeLock) because the browser hands it back
// through promises and events, long after the C++ call returned.
#include "engine/device/web_screen_awake.h"

#include <emscripten/emscripten.h>

EM_JS(void, brigade_set_wake_lock, (int wanted), {
  // Names of the page and of the newer browser interfaces are quoted: the program's script is
  // minified with its own names renamed, and these must stay as the browser spells them.
  const wakeLock = typeof navigator === "undefined" ? null : navigator["wakeLock"];
  if (!wakeLock) return;
  let lock = window["brigadeWakeLock"];
  if (!lock) {
    lock = window["brigadeWakeLock"] = {wanted: false, sentinel: null};
    lock.acquire = function() {
      if (!lock.wanted || lock.sentinel || document.visibilityState !== "visible") return;
      wakeLock["request"]("screen").then(function(sentinel) {
        if (!lock.wanted) { sentinel["release"](); return; }
        lock.sentinel = sentinel;
        sentinel.addEventListener("release", function() { lock.sentinel = null; });
      }).catch(function() {});
    };
    document.addEventListener("visibilitychange", lock.acquire);
  }
  lock.wanted = !!wanted;
  if (lock.wanted) {
    lock.acquire();
  } else if (lock.sentinel) {
    lock.sentinel["release"]().catch(function() {});
    lock.sentinel = null;
  }
});

namespace engine {

void WebScreenAwake::SetKeepAwake(bool keepAwake) {
  keepAwake_ = keepAwake;
  brigade_set_wake_lock(keepAwake ? 1 : 0);
}

}  // namespace engine
