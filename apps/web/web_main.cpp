// brigade (browser): starts the game on the page's canvas and hands the frame to the browser.
// The functions below are what web/page.js calls; their names are the page's contract.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "apps/web/web_app.h"
#include "engine/core/log.h"

namespace {

void BrowserFrame() { TheWebApp().Frame(emscripten_get_now() / 1000.0); }

}  // namespace

// Tells the page the game is running (or failed): window.brigade.onGameStarted(ok).
EM_JS(void, brigade_page_started, (int ok), {
  const page = window["brigade"];
  if (page && page["onGameStarted"]) page["onGameStarted"](!!ok);
});

// 1 when the page was opened with its hidden replay switch: no game, only replays (web_replay.cpp).
EM_JS(int, brigade_page_replay_mode, (), {
  const page = window["brigade"];
  return page && page["replayMode"] ? 1 : 0;
});

// Tells the page that replays can be run: window.brigade.onReplayReady().
EM_JS(void, brigade_page_replay_ready, (), {
  const page = window["brigade"];
  if (page && page["onReplayReady"]) page["onReplayReady"]();
});

// The page's hidden switch for measurements: "?stress" in its address plays the stress board.
EM_JS(int, brigade_page_stress_switch, (), { return new URLSearchParams(window.location.search).has("stress") ? 1 : 0; });

// The page's hidden switch for the daily kitchen's check: "?daily=YYYY-MM-DD" makes the board of
// the day of that date (as brigade-sim daily does); YYYYMMDD, or 0 without the switch.
EM_JS(int, brigade_page_daily_switch, (), {
  const date = new URLSearchParams(window.location.search).get("daily") || "";
  return /^[0-9]{4}-[0-9]{2}-[0-9]{2}$/.test(date) ? parseInt(date.replace(/-/g, ""), 10) : 0;
});

extern "C" {

// Pointer events from the page, framebuffer pixels with the origin at the bottom-left.
// kind: 0 press, 1 move, 2 release.
EMSCRIPTEN_KEEPALIVE void brigade_pointer(int kind, float x, float y) {
  using Kind = engine::Pointer::EventKind;
  const Kind k = kind == 0 ? Kind::Press : kind == 2 ? Kind::Release : Kind::Move;
  TheWebApp().QueuePointer(k, {x, y});
}

// A mouse wheel or touchpad scroll over the page: notches (positive: scroll up) at a framebuffer
// pixel, origin bottom-left.
EMSCRIPTEN_KEEPALIVE void brigade_wheel(float x, float y, float notches) { TheWebApp().QueueWheel({x, y}, notches); }

// Safe-area insets in framebuffer pixels (env(safe-area-inset-*) times the pixel ratio).
EMSCRIPTEN_KEEPALIVE void brigade_safe_insets(float left, float top, float right, float bottom) {
  TheWebApp().SetSafeInsets(left, top, right, bottom);
}

// visibilitychange: hidden != 0 when the page went to the background.
EMSCRIPTEN_KEEPALIVE void brigade_visibility(int hidden) {
  if (hidden) {
    TheWebApp().OnPageHidden();
  } else {
    TheWebApp().OnPageShown();
  }
}

// A slice of the work behind the logo (asked for by the app between frames).
EMSCRIPTEN_KEEPALIVE void brigade_background_work() { TheWebApp().BackgroundWork(); }

// pagehide: the player is leaving the page.
EMSCRIPTEN_KEEPALIVE void brigade_page_left() { TheWebApp().OnPageLeft(); }

// 1 while the game, paused by a hide, waits for the player's tap to go on.
EMSCRIPTEN_KEEPALIVE int brigade_waiting_for_tap() { return TheWebApp().waitingForTap() ? 1 : 0; }

// The player's tap after a hide: the game plays on.
EMSCRIPTEN_KEEPALIVE void brigade_go_on() { TheWebApp().GoOn(); }

}  // extern "C"

int main() {
  // The page's console: information (analytics records, progress) as plain lines, not warnings.
  engine::log::SetInfoOnStdout(true);
  if (brigade_page_replay_mode()) {
    engine::log::Info("web: replay mode, no game started");
    brigade_page_replay_ready();
    return 0;
  }
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.antialias = true;
  attributes.depth = true;
  attributes.stencil = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    engine::log::Error("web: this browser gives no WebGL2 context");
    brigade_page_started(0);
    return 1;
  }
  emscripten_webgl_make_context_current(context);
  const bool ok = TheWebApp().Start(brigade_page_stress_switch() != 0, brigade_page_daily_switch());
  brigade_page_started(ok ? 1 : 0);
  if (!ok) return 1;
  // 0 frames per second: the browser's own display rate (requestAnimationFrame).
  emscripten_set_main_loop(BrowserFrame, 0, false);
  return 0;
}
