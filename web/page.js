// The page around the game: sizes the canvas (CSS size times the pixel ratio, at most 2), feeds
// the first touch (or the mouse) to the game as its pointer, passes the safe-area insets, shows
// the loading bar (the program and data downloads together), wakes the audio on the first touch,
// and tells the game when the page is hidden or left. window.brigade is also what the browser
// test reads; "?stress" in the address is a hidden switch that plays the stress board.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.querySelector("#bar div");
  const statusLine = document.getElementById("status");
  const safeProbe = document.getElementById("safe");
  const kMaxPixelRatio = 2;

  let running = false;
  let ready = false;

  // --- audio: browsers start audio contexts suspended until a touch or click ---
  const audioContexts = [];
  ["AudioContext", "webkitAudioContext"].forEach(function (name) {
    const Original = window[name];
    if (!Original) return;
    const Recorded = function (options) {
      const context = new Original(options);
      audioContexts.push(context);
      return context;
    };
    Recorded.prototype = Original.prototype;
    window[name] = Recorded;
  });
  function resumeAudio() {
    audioContexts.forEach(function (c) {
      if (c.state !== "running") c.resume().catch(function () {});
    });
  }

  // --- layout ---
  function pixelRatio() {
    return Math.min(window.devicePixelRatio || 1, kMaxPixelRatio);
  }
  function layout() {
    const rect = canvas.getBoundingClientRect();
    const ratio = pixelRatio();
    const width = Math.max(1, Math.round(rect.width * ratio));
    const height = Math.max(1, Math.round(rect.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (!running) return;
    // The insets are the viewport's; the canvas may stand inside it (wide screens), so only the
    // part of each inset that reaches over the canvas counts.
    const style = getComputedStyle(safeProbe);
    const inset = function (side) { return parseFloat(style["padding" + side]) || 0; };
    const left = Math.max(0, inset("Left") - rect.left);
    const right = Math.max(0, inset("Right") - (window.innerWidth - rect.right));
    const top = Math.max(0, inset("Top") - rect.top);
    const bottom = Math.max(0, inset("Bottom") - (window.innerHeight - rect.bottom));
    Module._brigade_safe_insets(left * ratio, top * ratio, right * ratio, bottom * ratio);
  }
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  layout();

  // --- pointer: the first finger down (or the mouse) is the game's pointer until it lifts ---
  let activePointer = null;
  function toGame(event) {
    const rect = canvas.getBoundingClientRect();
    const sx = canvas.width / Math.max(rect.width, 1);
    const sy = canvas.height / Math.max(rect.height, 1);
    return [(event.clientX - rect.left) * sx, (rect.bottom - event.clientY) * sy];
  }
  function send(kind, event) {
    if (!running) return;
    const p = toGame(event);
    Module._brigade_pointer(kind, p[0], p[1]);
  }
  canvas.addEventListener("pointerdown", function (event) {
    event.preventDefault();
    resumeAudio();
    window.brigadeTouched = true;  // vibration may be asked for from now on (web_haptics.cpp)
    if (activePointer !== null) return;
    if (event.pointerType === "mouse" && event.button !== 0) return;
    activePointer = event.pointerId;
    try { canvas.setPointerCapture(event.pointerId); } catch (e) {}
    send(0, event);
  });
  canvas.addEventListener("pointermove", function (event) {
    if (event.pointerId !== activePointer) return;
    event.preventDefault();
    send(1, event);
  });
  function lift(event) {
    if (event.pointerId !== activePointer) return;
    event.preventDefault();
    send(2, event);
    activePointer = null;
  }
  canvas.addEventListener("pointerup", lift);
  canvas.addEventListener("pointercancel", lift);
  // No scrolling, zooming or long-press menus while dragging lines.
  ["touchstart", "touchmove", "touchend", "gesturestart"].forEach(function (name) {
    canvas.addEventListener(name, function (event) { event.preventDefault(); }, {passive: false});
  });
  document.addEventListener("touchend", resumeAudio, {passive: true});

  // --- page life ---
  document.addEventListener("visibilitychange", function () {
    if (running) Module._brigade_visibility(document.visibilityState === "hidden" ? 1 : 0);
  });
  window.addEventListener("pagehide", function () {
    if (running) Module._brigade_page_left();
  });

  // --- loading ---
  function showStatus(text) {
    statusLine.textContent = text;
  }
  function showProgress(fraction) {
    bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
  }
  function fail(text) {
    showStatus(text);
    loading.classList.remove("done");
  }

  // A widget's JSON {x, y, w, h} in framebuffer pixels (origin bottom-left) as CSS pixels of the
  // page (clientX/clientY of its centre, its size), or null for "".
  function cssRect(text) {
    if (!text) return null;
    const b = JSON.parse(text);
    const rect = canvas.getBoundingClientRect();
    const sx = rect.width / Math.max(canvas.width, 1), sy = rect.height / Math.max(canvas.height, 1);
    return {x: rect.left + b.x * sx, y: rect.bottom - b.y * sy, w: b.w * sx, h: b.h * sy};
  }

  // The test (and anyone curious in the console) reads the game through these.
  const hooks = {
    ready: function () { return ready && running && Module._brigade_ready() === 1; },
    // Stations in CSS pixels of the page (clientX/clientY), where a finger would touch them.
    stationScreenPositions: function () {
      if (!running) return [];
      const rect = canvas.getBoundingClientRect();
      const sx = rect.width / Math.max(canvas.width, 1);
      const sy = rect.height / Math.max(canvas.height, 1);
      const stations = JSON.parse(Module.UTF8ToString(Module._brigade_station_positions()));
      return stations.map(function (s) {
        return {name: s.name, kind: s.kind, x: rect.left + s.x * sx, y: rect.bottom - s.y * sy};
      });
    },
    // The scene the game is in ("Loading" while the logo shows, then "Game").
    scene: function () { return running ? Module.UTF8ToString(Module._brigade_scene()) : ""; },
    // The welcome card's button in CSS pixels once it takes a press, or null.
    welcomeButton: function () {
      if (!running) return null;
      const text = Module.UTF8ToString(Module._brigade_welcome_button());
      if (!text) return null;
      const b = JSON.parse(text);
      const rect = canvas.getBoundingClientRect();
      return {x: rect.left + b.x * rect.width / Math.max(canvas.width, 1),
              y: rect.bottom - b.y * rect.height / Math.max(canvas.height, 1)};
    },
    // The day map's HUD button and, on the open map, a board's tile: {x, y, w, h} in CSS
    // pixels (centre and size), or null when not shown.
    mapButton: function () { return running ? cssRect(Module.UTF8ToString(Module._brigade_map_button())) : null; },
    mapTile: function (level, subLevel) {
      return running ? cssRect(Module.UTF8ToString(Module._brigade_map_tile(level, subLevel))) : null;
    },
    mapOpen: function () { return running && Module._brigade_map_open() === 1; },
    board: function () { return running ? Module.UTF8ToString(Module._brigade_board()) : ""; },
    lineCount: function () { return running ? Module._brigade_line_count() : 0; },
    playing: function () { return running && Module._brigade_playing() === 1; },
    coins: function () { return running ? Module._brigade_coins() : -1; },
    levelIndex: function () { return running ? Module._brigade_level_index() : -1; },
    checkStore: function () { return running ? Module.UTF8ToString(Module._brigade_check_store()) : "not running"; },
    // What the game measured: first drawn frame, first frame taking input (ms since navigation),
    // and with "?stress" in the address the cost of the stress board's steps and frames.
    figures: function () { return running ? JSON.parse(Module.UTF8ToString(Module._brigade_figures())) : null; },
    // The analytics records this browser kept (the last 500, across reloads), oldest first.
    analytics: function () {
      try { return JSON.parse(localStorage.getItem("brigade.analytics") || "[]"); } catch (e) { return []; }
    },
    // Saves those records as brigade-analytics.jsonl (one JSON report per line).
    exportAnalytics: function () {
      const blob = new Blob([hooks.analytics().map(function (l) { return l + "\n"; }).join("")],
                            {type: "application/x-ndjson"});
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = "brigade-analytics.jsonl";
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    },
    onGameStarted: function (ok) {
      if (!ok) { fail("This browser cannot run the game (WebGL2 is needed)."); return; }
      running = true;
      ready = true;
      layout();
      showProgress(1);
      loading.classList.add("done");
    },
  };
  window.brigade = hooks;

  // The bar shows the whole download: the program (fetched here, so its bytes can be counted)
  // and the data file (counted by emscripten). Either may report first, so each has a fixed
  // share of the bar: the program is about three quarters of the bytes.
  const kProgramShare = 0.75;
  const download = {program: [0, 0], data: [0, 0]};
  function part(p) { return p[1] > 0 ? Math.min(1, p[0] / p[1]) : 0; }
  function showDownload() {
    showProgress(kProgramShare * part(download.program) + (1 - kProgramShare) * part(download.data));
  }
  function fetchProgram(imports, receive) {
    fetch("brigade.wasm", {credentials: "same-origin"}).then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      // A compressed response gives no length of what it unpacks to: the bar then waits for the data file.
      const length = response.headers.get("Content-Encoding") ? 0 : parseInt(response.headers.get("Content-Length") || "0", 10);
      download.program = [0, length];
      if (!response.body || !length) {
        return response.arrayBuffer().then(function (bytes) {
          download.program = [1, 1];
          showDownload();
          return bytes;
        });
      }
      const reader = response.body.getReader();
      const parts = [];
      const pump = function () {
        return reader.read().then(function (step) {
          if (step.done) return new Blob(parts).arrayBuffer();
          parts.push(step.value);
          download.program[0] += step.value.length;
          showDownload();
          return pump();
        });
      };
      return pump();
    }).then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }).catch(function (e) {
      fail("The game could not be downloaded (" + e.message + ").");
    });
    return {};  // the exports come later, through receive
  }

  window.Module = {
    canvas: canvas,
    instantiateWasm: fetchProgram,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // emscripten reports the data download as "Downloading data... (loaded/total)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) {
        download.data = [parseInt(m[1], 10), parseInt(m[2], 10)];
        showDownload();
        showStatus("Loading the kitchen…");
      } else if (text) {
        showStatus(text.replace("...", "…"));
      }
    },
    onAbort: function (what) { fail("The game stopped: " + what); },
  };

  const script = document.createElement("script");
  script.src = "brigade.js";
  script.async = true;
  script.onerror = function () { fail("The game could not be downloaded."); };
  document.body.appendChild(script);
})();
