// The page around the game: sizes the canvas (CSS size times the pixel ratio, at most 2), feeds
// the first touch (or the mouse) to the game as its pointer, passes the safe-area insets, shows
// the loading bar (the program and data downloads together), wakes the audio on the first touch,
// and tells the game when the page is hidden or left: the game then waits, paused, for a tap to
// go on. It asks to turn a phone held sideways, keeps an offline copy through the service worker
// (sw.js) where the browser allows, and mirrors the HUD's numbers into a line for screen readers.
// window.brigade is also what the browser test reads. Hidden switches in the address: "?stress"
// plays the stress board; "?replay" opens no game, the page then only plays and records replays
// (window.brigade.replay, recordBot).
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.querySelector("#bar div");
  const statusLine = document.getElementById("status");
  const safeProbe = document.getElementById("safe");
  const resumeCover = document.getElementById("resume");
  const turnCover = document.getElementById("turn");
  const note = document.getElementById("note");
  const announce = document.getElementById("announce");
  const kMaxPixelRatio = 2;
  const replayMode = new URLSearchParams(window.location.search).has("replay");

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
  // Silent while away; the first touch after (the tap to go on, or any other) wakes it again.
  function suspendAudio() {
    audioContexts.forEach(function (c) {
      if (c.state === "running") c.suspend().catch(function () {});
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
    if (running) sendInsets(rect, ratio);
  }
  function sendInsets(rect, ratio) {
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

  // --- a phone held sideways: the portrait board would be too small to play, so ask to turn ---
  const sideways = window.matchMedia("(orientation: landscape) and (max-height: 540px)");
  function turnedAway() { return sideways.matches; }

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
  // The mouse wheel scrolls the list under it (the day map): a notch is about 100 CSS pixels.
  canvas.addEventListener("wheel", function (event) {
    if (!running) return;
    event.preventDefault();
    const p = toGame(event);
    const pixels = event.deltaMode === 1 ? event.deltaY * 33 : event.deltaMode === 2 ? event.deltaY * 800 : event.deltaY;
    Module._brigade_wheel(p[0], p[1], -pixels / 100);
  }, {passive: false});
  canvas.addEventListener("pointerup", lift);
  canvas.addEventListener("pointercancel", lift);
  // No scrolling, zooming or long-press menus while dragging lines.
  ["touchstart", "touchmove", "touchend", "gesturestart"].forEach(function (name) {
    canvas.addEventListener(name, function (event) { event.preventDefault(); }, {passive: false});
  });
  document.addEventListener("touchend", resumeAudio, {passive: true});

  // --- page life: hidden, left, turned sideways -> paused and saved; back -> a tap to go on ---
  function away() {
    return document.visibilityState === "hidden" || turnedAway();
  }
  function showCovers() {
    turnCover.classList.toggle("shown", turnedAway());
    resumeCover.classList.toggle("shown", running && !away() && Module._brigade_waiting_for_tap() === 1);
  }
  function pageLife() {
    if (running) {
      if (away()) {
        Module._brigade_visibility(1);
        suspendAudio();
      } else {
        Module._brigade_visibility(0);
      }
    }
    showCovers();
  }
  document.addEventListener("visibilitychange", pageLife);
  sideways.addEventListener("change", function () { layout(); pageLife(); });
  window.addEventListener("pagehide", function () {
    if (!running) return;
    Module._brigade_visibility(1);
    Module._brigade_page_left();
    suspendAudio();
  });
  // Back from the browser's page cache: the same game, still paused.
  window.addEventListener("pageshow", function (event) {
    if (event.persisted) pageLife();
  });
  resumeCover.addEventListener("click", function () {
    resumeAudio();
    if (running) Module._brigade_go_on();
    showCovers();
  });

  // --- the HUD's numbers for screen readers (read when they change) ---
  function hudNumbers() {
    return running ? JSON.parse(Module.UTF8ToString(Module._brigade_hud())) : null;
  }
  let spoken = "";
  function speakHud() {
    const hud = hudNumbers();
    if (!hud || hud.served < 0) return;
    const text = "Coins " + hud.coins + ". Served " + hud.served + " of " + hud.customers + ". Hearts " + hud.hearts + ".";
    if (text !== spoken) {
      spoken = text;
      announce.textContent = text;
    }
  }

  // --- a passing note at the bottom, closed by its button or after a while ---
  let noteTimer = 0;
  function showNote(text) {
    note.querySelector("span").textContent = text;
    note.classList.add("shown");
    clearTimeout(noteTimer);
    noteTimer = setTimeout(function () { note.classList.remove("shown"); }, 8000);
  }
  note.querySelector("button").addEventListener("click", function () { note.classList.remove("shown"); });

  // --- the offline copy: a service worker where the browser offers one (https or localhost) ---
  const offline = {state: "off", build: ""};
  function keepOffline() {
    if (!navigator.serviceWorker || !window.isSecureContext) {
      offline.state = "unavailable";
      showNote("Installing the game and playing offline need https or localhost; it plays on here.");
      return;
    }
    offline.state = "registering";
    navigator.serviceWorker.addEventListener("message", function (event) {
      if (event.data && event.data.build) offline.build = event.data.build;
    });
    // Ready once a worker of this build or an earlier one is active: the next start runs offline.
    navigator.serviceWorker.ready.then(function (registration) {
      offline.state = "ready";
      if (registration.active) registration.active.postMessage("build");
    });
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      offline.state = "error";
      console.warn("brigade: no offline copy: " + e);
    });
  }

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
    notice: function () { return running ? Module.UTF8ToString(Module._brigade_notice()) : ""; },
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
    // The board editor: a control by name (its entries "Editor" on the map and "OpenEditor" in
    // the settings too) or a point of its plan in CSS pixels, and its state.
    editorControl: function (name) {
      return running ? cssRect(Module.ccall("brigade_editor_control", "string", ["string"], [name])) : null;
    },
    editorBoardPoint: function (x, z) {
      return running ? cssRect(Module.UTF8ToString(Module._brigade_editor_board_point(x, z))) : null;
    },
    editorState: function () { return running ? JSON.parse(Module.UTF8ToString(Module._brigade_editor_state())) : null; },
    // The human-handed bot plays the board on the screen, as "Prove it" does: "" when it
    // started, else why not; then how it went, {running, finished, won, reason, served, customers}.
    botPlay: function () { return running ? Module.UTF8ToString(Module._brigade_bot_play()) : "not running"; },
    botResult: function () { return running ? JSON.parse(Module.UTF8ToString(Module._brigade_bot_result())) : null; },
    mapOpen: function () { return running && Module._brigade_map_open() === 1; },
    // The lesson step whose bubble shows now, or "" (test hook).
    lessonStep: function () { return running ? Module.UTF8ToString(Module._brigade_lesson_step()) : ""; },
    board: function () { return running ? Module.UTF8ToString(Module._brigade_board()) : ""; },
    lineCount: function () { return running ? Module._brigade_line_count() : 0; },
    playing: function () { return running && Module._brigade_playing() === 1; },
    coins: function () { return running ? Module._brigade_coins() : -1; },
    levelIndex: function () { return running ? Module._brigade_level_index() : -1; },
    // The game reads the insets once before it lays its screens out (they fit the safe area once).
    sendSafeInsets: function () { sendInsets(canvas.getBoundingClientRect(), pixelRatio()); },
    checkStore: function () { return running ? Module.UTF8ToString(Module._brigade_check_store()) : "not running"; },
    // The HUD's numbers and title: {coins, served, customers, hearts, title}.
    hud: hudNumbers,
    // The buttons a finger can press now, in CSS pixels of the page: [{name, left, top, width, height}].
    controls: function () {
      if (!running) return [];
      const rect = canvas.getBoundingClientRect();
      const sx = rect.width / Math.max(canvas.width, 1);
      const sy = rect.height / Math.max(canvas.height, 1);
      return JSON.parse(Module.UTF8ToString(Module._brigade_controls())).map(function (c) {
        return {name: c.name, left: rect.left + c.x * sx, top: rect.bottom - (c.y + c.h) * sy, width: c.w * sx, height: c.h * sy};
      });
    },
    waitingForTap: function () { return running && Module._brigade_waiting_for_tap() === 1; },
    audioStates: function () { return audioContexts.map(function (c) { return c.state; }); },
    offline: offline,
    replayMode: replayMode,
    replayReady: false,
    // Replay mode only: plays a brigade-sim recording, {error, hash, result, recordedHash, recordedResult}.
    replay: function (text) {
      return JSON.parse(Module.ccall("brigade_replay", "string", ["string"], [text]));
    },
    // Replay mode only: the recording of the bot playing board from seed, as brigade-sim reads it.
    recordBot: function (board, seed) {
      return Module.ccall("brigade_record_bot", "string", ["string", "number"], [board, seed]);
    },
    onReplayReady: function () {
      hooks.replayReady = true;
      showProgress(1);
      showStatus("Replay mode: no game runs here.");
    },
    // What the game measured: first drawn frame, first frame taking input (ms since navigation),
    // and with "?stress" in the address the cost of the stress board's steps and frames.
    figures: function () { return running ? JSON.parse(Module.UTF8ToString(Module._brigade_figures())) : null; },
    // The analytics records this browser kept (the last 500, across reloads), oldest first.
    analytics: function () {
      try { return JSON.parse(localStorage.getItem("brigade.analytics") || "[]"); } catch (e) { return []; }
    },
    // Saves those records as brigade-analytics.jsonl (one JSON report per line).
    exportAnalytics: function () {
      hooks.saveFile("brigade-analytics.jsonl", hooks.analytics().map(function (l) { return l + "\n"; }).join(""));
    },
    // The game's sharing (engine/device/web_sharing.cpp). A download of data (text or bytes) named name.
    saveFile: function (name, data) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([data], {type: /\.json$/.test(name) ? "application/json" : "text/plain"}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
      return true;
    },
    // Text to the clipboard; the old copy command where the clipboard API is missing or refuses.
    copyText: function (text) {
      function byCommand() {
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("readonly", "");
        area.style.cssText = "position:fixed;top:0;opacity:0";
        document.body.appendChild(area);
        area.select();
        area.setSelectionRange(0, text.length);
        let copied = false;
        try { copied = document.execCommand("copy"); } catch (e) {}
        area.remove();
        return copied;
      }
      if (!navigator.clipboard || !navigator.clipboard.writeText) return byCommand();
      navigator.clipboard.writeText(text).catch(byCommand);
      return true;
    },
    // The system's share sheet where the browser has one (phones): 2; the player may still close
    // it, and a refusal falls back to the clipboard. Elsewhere the link is copied: 1 (0: refused).
    shareLink: function (url, title) {
      const data = { title: title, url: url };
      if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        navigator.share(data).catch(function (e) {
          if (!e || e.name !== "AbortError") hooks.copyText(url);
        });
        return 2;
      }
      return hooks.copyText(url) ? 1 : 0;
    },
    onGameStarted: function (ok) {
      if (!ok) { fail("This browser cannot run the game (WebGL2 is needed)."); return; }
      running = true;
      ready = true;
      layout();
      showProgress(1);
      loading.classList.add("done");
      pageLife();
      setInterval(speakHud, 500);
      // After the game's own downloads, so a new build never mixes with this one mid-load.
      keepOffline();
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
  // Counts the program's bytes for the bar as they arrive, passing them on unchanged.
  function counted(response) {
    // A compressed response gives no length of what it unpacks to: the bar then waits for the data file.
    const length = response.headers.get("Content-Encoding") ? 0 : parseInt(response.headers.get("Content-Length") || "0", 10);
    download.program = [0, length];
    if (!response.body || !length || typeof TransformStream !== "function") return response;
    const counter = new TransformStream({
      transform: function (chunk, controller) {
        download.program[0] += chunk.length;
        showDownload();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), {headers: response.headers});
  }
  function fetchProgram(imports, receive) {
    const streaming = typeof WebAssembly.instantiateStreaming === "function";
    fetch("brigade.wasm", {credentials: "same-origin"}).then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      // Compiled while it downloads where the browser can (a server must send it as application/wasm).
      if (streaming && response.headers.get("Content-Type") === "application/wasm") {
        return WebAssembly.instantiateStreaming(counted(response), imports);
      }
      return counted(response).arrayBuffer().then(function (bytes) {
        return WebAssembly.instantiate(bytes, imports);
      });
    }).then(function (result) {
      download.program = [1, 1];
      showDownload();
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

  // One tab plays at a time, so that no tab's save overwrites another's: the game holds a lock
  // for as long as its page lives. A second tab says the game is open elsewhere and takes the
  // lock only when asked; the tab it is taken from stops saving (engine/save/web_store.cpp) and says so.
  const elsewhere = document.getElementById("elsewhere");
  const elsewhereText = elsewhere.querySelector("p");
  const elsewhereButton = elsewhere.querySelector("button");
  let started = false;
  function startGame() {
    elsewhere.classList.remove("shown");
    if (started) return;
    started = true;
    document.body.appendChild(script);
  }
  function holdLock(options) {
    navigator.locks.request("brigade-game", options, function (lock) {
      if (!lock) {
        elsewhereText.textContent = "Brigade is open in another tab.";
        elsewhere.classList.add("shown");
        return null;
      }
      startGame();
      return new Promise(function () {});  // held until the page goes, or another tab takes it
    }).catch(function (e) {
      if (!e || e.name !== "AbortError") return;
      // Taken by another tab: that tab keeps the progress from now on.
      window.brigadeSavesStopped = true;
      if (running) Module._brigade_visibility(1);
      suspendAudio();
      elsewhereText.textContent = "Brigade is now open in another tab, which keeps your progress.";
      elsewhere.dataset.stepped = "1";
      elsewhere.classList.add("shown");
    });
  }
  elsewhereButton.addEventListener("click", function () {
    if (elsewhere.dataset.stepped) location.reload();  // and ask again from a fresh start
    else holdLock({steal: true});
  });
  // A tool that drives several pages of the game at once (the browser test) sets
  // window.brigadeEveryTabPlays before this script runs.
  if (navigator.locks && navigator.locks.request && !window.brigadeEveryTabPlays) holdLock({ifAvailable: true});
  else startGame();
})();
