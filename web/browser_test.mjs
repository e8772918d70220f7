// The browser test of the web build: serves dist/ on 127.0.0.1, opens it in the system's
// Chromium as a touch phone, waits for the game, drags a line with a finger from a cook station
// to an ingredient station, and checks the game holds a connected line; checks that loading asks
// for no missing file (the page icon included) and logs no blocked vibration; checks the localStorage
// store, takes a screenshot, then leaves and reloads the page to see coins and level kept.
// It also records what a phone player feels (printed, never checked against a time): from the
// first visit, the milliseconds from navigation to the first drawn frame and to the first frame
// that takes input; then, with the page's hidden switch "?stress", the cost of the stress board's
// game steps and whole frames in WebAssembly. --figures FILE writes them as JSON (brigade-sim
// bench reads it); --figures-only skips the checks and only measures. The daily kitchen: the
// milliseconds the page took to make and prove the board of the day (printed), and with the
// hidden switch "?daily=2026-12-24" the board of that date, whose hash must be the one
// `brigade-sim daily --date 2026-12-24` prints (--sim names the simulator, --daily-hash gives
// the hash instead).
// Usage: node browser_test.mjs [--dist DIR] [--screenshot FILE] [--figures FILE] [--figures-only]
//                              [--sim FILE] [--daily-hash HEX]
// Exit status: 0 passed, 1 failed, 77 skipped (no build, no Chromium, no playwright-core).
import { spawn, execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, mkdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..");
const SKIP = 77;

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const dist = path.resolve(option("--dist", path.join(root, "build/web/dist")));
const screenshot = path.resolve(option("--screenshot", path.join(tmpdir(), "brigade_web_screenshot.png")));
const figuresFile = option("--figures", "");
const figuresOnly = process.argv.includes("--figures-only");
const viewport = { width: 360, height: 640 };  // a 9:16 phone
const dailyDate = "2026-12-24";
const simPath = path.resolve(option("--sim", path.join(root, "build/bin/brigade-sim")));

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIP);
}
function findChromium() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) {
      // not this one
    }
  }
  return "";
}

if (!existsSync(path.join(dist, "brigade.wasm"))) skip(`no web build in ${dist} (cmake --preset web)`);
const chromiumPath = findChromium();
if (!chromiumPath) skip("no chromium on PATH (apt-get install -y chromium)");
let chromium;
try {
  ({ chromium } = await import("playwright-core"));
} catch (e) {
  skip("playwright-core is not installed in web/node_modules (tools/setup/web.sh)");
}

// A static server on a free port, ended by its process id.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dist],
                         { stdio: ["ignore", "pipe", "pipe"] });
    let seen = "";
    const onData = (chunk) => {
      seen += chunk.toString();
      const m = /port (\d+)/.exec(seen);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    };
    server.stdout.on("data", onData);
    server.stderr.on("data", () => {});
    server.on("exit", (code) => reject(new Error(`the web server ended (${code}): ${seen}`)));
  });
}

async function waitFor(page, test, what, timeoutMs, arg) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await page.evaluate(test, arg)) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

// One finger from a to b (CSS pixels), in small steps with time for the game's frames between.
async function dragWithFinger(page, cdp, a, b) {
  const touch = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: touch(a.x, a.y) });
  await page.waitForTimeout(150);
  const steps = 24;
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await cdp.send("Input.dispatchTouchEvent",
                   { type: "touchMove", touchPoints: touch(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t) });
    await page.waitForTimeout(40);
  }
  await page.waitForTimeout(150);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const failures = [];
const consoleLines = [];  // what the page logged
const missing = [];       // responses of 400 and above
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

const { server, url } = await serve();
const profile = mkdtempSync(path.join(tmpdir(), "brigade-chromium-"));
const isRoot = typeof process.getuid === "function" && process.getuid() === 0;
let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    chromiumSandbox: !isRoot,
    args: ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
           "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport,
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  });
  // Counts the vibrations the page asks for before its first touch (browsers block and log them).
  await context.addInitScript(() => {
    window.brigadeTestVibrationsBeforeTouch = 0;
    let touched = false;
    addEventListener("pointerdown", () => { touched = true; }, true);
    if (typeof navigator.vibrate !== "function") return;
    const vibrate = navigator.vibrate.bind(navigator);
    navigator.vibrate = (pattern) => {
      if (!touched) window.brigadeTestVibrationsBeforeTouch += 1;
      return vibrate(pattern);
    };
  });
  const page = context.pages()[0] || (await context.newPage());
  page.on("console", (m) => {
    consoleLines.push(m.text());
    if (m.type() === "error") console.log(`page: ${m.text()}`);
  });
  page.on("response", (r) => { if (r.status() >= 400) missing.push(`${r.status()} ${r.url()}`); });
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));

  await page.goto(url);
  // The scenes seen on the way in: the loading scene's logo first, then the game.
  await page.evaluate(() => {
    window.brigadeTestScenes = [];
    const poll = setInterval(() => {
      const scene = window.brigade && window.brigade.scene ? window.brigade.scene() : "";
      const seen = window.brigadeTestScenes;
      if (scene && seen[seen.length - 1] !== scene) seen.push(scene);
      if (scene === "Game") clearInterval(poll);
    }, 20);
  });
  await waitFor(page, () => window.brigade && window.brigade.ready(), "the game to be ready", 90000);
  if (!figuresOnly) check(true, "the game loaded and reports ready");
  await waitFor(page, () => window.brigade.figures().firstInputMs >= 0, "the first frame taking input", 10000);
  const startup = await page.evaluate(() => window.brigade.figures());
  if (!figuresOnly) await checkGame(page);
  const daily = await checkDaily(page, startup);
  const stress = await measureStress(page);
  const figures = {
    viewport: `${viewport.width}x${viewport.height}`,
    firstFrameMs: startup.firstFrameMs,
    firstInputMs: startup.firstInputMs,
    dailyTodayMs: startup.daily ? startup.daily.ms : -1,
    dailyFixedMs: daily ? daily.ms : -1,
    stressStepMeanMs: stress.stepMeanMs,
    stressStepMedianMs: stress.stepMedianMs,
    stressSteps: stress.measuredSteps,
    stressDrawMeanMs: stress.drawMeanMs,
    stressFrameMeanMs: stress.frameMeanMs,
    stressFrames: stress.measuredFrames,
    stressFrameIntervalMedianMs: stress.frameIntervalMedianMs,
  };
  console.log(`figures: phone ${figures.viewport}: first frame ${figures.firstFrameMs.toFixed(0)} ms, first input ` +
              `${figures.firstInputMs.toFixed(0)} ms after navigation; stress step ${figures.stressStepMeanMs.toFixed(3)} ms ` +
              `(mean of ${figures.stressSteps}), draw ${figures.stressDrawMeanMs.toFixed(3)} ms, frame ` +
              `${figures.stressFrameMeanMs.toFixed(3)} ms (display frame every ${figures.stressFrameIntervalMedianMs.toFixed(1)} ms)`);
  if (figuresFile) writeFileSync(figuresFile, JSON.stringify(figures, null, 1) + "\n");
} catch (e) {
  failures.push(e.message);
  console.log(`FAIL ${e.message}`);
} finally {
  if (context) await context.close().catch(() => {});
  server.kill("SIGTERM");
  rmSync(profile, { recursive: true, force: true });
}

// The daily kitchen: the board of the day the first visit made, and the board of a fixed date
// behind the page's hidden switch, which must be the simulator's board for that date.
async function checkDaily(page, startup) {
  if (!figuresOnly) check(startup.daily && startup.daily.won, `the page made a board of the day the bot won (${JSON.stringify(startup.daily)})`);
  let expected = option("--daily-hash", "");
  if (!expected && !figuresOnly) {
    try {
      const out = execFileSync(simPath, ["daily", "--date", dailyDate], { encoding: "utf8", cwd: root });
      expected = (/^hash: ([0-9a-f]{16})$/m.exec(out) || [])[1] || "";
    } catch (e) {
      expected = "";
    }
    if (!expected) check(false, `brigade-sim daily --date ${dailyDate} gives the hash to compare with (${simPath})`);
  }
  await page.goto(url + "?daily=" + dailyDate);
  await waitFor(page, () => window.brigade && window.brigade.ready(), "the game to be ready with the daily switch", 90000);
  const daily = await page.evaluate(() => window.brigade.figures().daily);
  if (!figuresOnly && expected)
    check(daily && daily.hash === expected,
          `the board of ${dailyDate} in the browser is the simulator's (${daily ? daily.hash : "none"}, brigade-sim ${expected})`);
  console.log(`figures: the board of the day made and proved in ${startup.daily ? startup.daily.ms.toFixed(0) : "-"} ms ` +
              `(today, the player's dishes); ${dailyDate}: ${daily ? daily.ms.toFixed(0) : "-"} ms, ${daily ? daily.tries : 0} seeds`);
  return daily;
}

// The stress board behind the page's hidden switch, until its measured steps are in.
async function measureStress(page) {
  await page.goto(url + "?stress");
  await waitFor(page, () => window.brigade && window.brigade.figures() && window.brigade.figures().stress,
                "the stress board", 90000);
  await waitFor(page, () => window.brigade.figures().done, "the stress board's measured steps", 150000);
  return page.evaluate(() => window.brigade.figures());
}

// The game as a player meets it: drawing buffer, touch, store, hiding, leaving and coming back.
async function checkGame(page) {
  const scenes = await page.evaluate(() => window.brigadeTestScenes.join(" -> "));
  check(scenes === "Loading -> Game", `the game opens on the loading scene's logo, then the game (${scenes})`);
  await page.waitForTimeout(1000);  // the board's start (and its haptic) has run
  check(missing.length === 0, `loading asks for no missing file${missing.length ? ": " + missing.join(", ") : ""}`);
  // The page names its own icon (else the browser asks for a /favicon.ico that is not there).
  const icon = await page.evaluate(() => new Promise((resolve) => {
    const link = document.querySelector('link[rel~="icon"]');
    if (!link) return resolve("no icon link");
    const image = new Image();
    image.onload = () => resolve(image.naturalWidth > 0 ? "" : "an empty icon");
    image.onerror = () => resolve("the icon does not load");
    image.src = link.href;
  }));
  check(icon === "", `the page has an icon of its own${icon ? ": " + icon : ""}`);
  const early = await page.evaluate(() => window.brigadeTestVibrationsBeforeTouch);
  const vibration = consoleLines.filter((line) => /vibrat/i.test(line));
  check(early === 0 && vibration.length === 0,
        `no vibration is asked for before a touch (${early} asked${vibration.length ? ", " + vibration[0] : ""})`);
  if (process.env.BRIGADE_WEB_TEST_DEBUG) {
    await page.screenshot({ path: screenshot.replace(/\.png$/, "_ready.png") });
    console.log(JSON.stringify(await page.evaluate(() => window.brigade.stationScreenPositions())));
  }

  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().width, touchAction: getComputedStyle(c).touchAction };
  });
  check(canvas.width === Math.round(canvas.css * 2), `drawing buffer is CSS size times the capped pixel ratio (${canvas.width} for ${canvas.css})`);
  check(canvas.touchAction === "none", "the canvas takes no scrolling or zooming gestures");

  const storeFault = await page.evaluate(() => window.brigade.checkStore());
  check(storeFault === "", `the localStorage store keeps values exactly${storeFault ? ": " + storeFault : ""}`);

  // A new game opens on the welcome card: a finger on its button lets the game go.
  await waitFor(page, () => window.brigade.welcomeButton() !== null, "the welcome card's button", 10000);
  const welcome = await page.evaluate(() => window.brigade.welcomeButton());
  {
    const cdp = await context.newCDPSession(page);
    const point = [{ x: welcome.x, y: welcome.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await page.waitForTimeout(80);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  await waitFor(page, () => window.brigade.playing(), "the game to play after the welcome card", 10000);
  check(true, "the welcome card's button lets the game go");

  const stations = await page.evaluate(() => window.brigade.stationScreenPositions());
  const cook = stations.find((s) => s.kind === "cook");
  const ingredient = stations.find((s) => s.kind === "ingredient");
  check(cook && ingredient, `the board has a cook and an ingredient station (${stations.map((s) => s.kind).join(", ")})`);
  if (cook && ingredient) {
    const before = await page.evaluate(() => window.brigade.lineCount());
    const cdp = await context.newCDPSession(page);
    await dragWithFinger(page, cdp, cook, ingredient);
    let connected = false;
    try {
      await waitFor(page, (n) => window.brigade.lineCount() > n, "a connected line", 10000, before);
      connected = true;
    } catch (e) {
      connected = (await page.evaluate(() => window.brigade.lineCount())) > before;
    }
    check(connected, `dragging from ${cook.name} to ${ingredient.name} connects a line`);
    await page.waitForTimeout(1500);  // cooks set off along the line
  }
  mkdirSync(path.dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot });
  console.log(`screenshot: ${screenshot}`);

  // Hiding the page pauses the game and saves; showing it again plays on.
  const setVisibility = (state) => page.evaluate((s) => {
    Object.defineProperty(document, "visibilityState", { value: s, configurable: true });
    Object.defineProperty(document, "hidden", { value: s === "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
  await page.evaluate(() => localStorage.removeItem("brigade/coins"));
  await setVisibility("hidden");
  const hidden = await page.evaluate(() => [window.brigade.playing(), localStorage.getItem("brigade/coins")]);
  check(!hidden[0] && hidden[1] !== null, `hiding the page pauses the game and saves (playing ${hidden[0]}, coins ${hidden[1]})`);
  await setVisibility("visible");
  check(await page.evaluate(() => window.brigade.playing()), "showing the page again plays on");

  // The analytics records: each with a time and a session, kept by the page.
  const records = await page.evaluate(() => window.brigade.analytics().map((l) => JSON.parse(l)));
  check(records.length > 0 && records.every((r) => r.time && r.session && r.service),
        `the page keeps analytics records with a time and a session (${records.length})`);

  // The day map by touch: its HUD button opens it, a tap on a reached board starts that board.
  {
    const tap = async (p) => {
      const cdp = await context.newCDPSession(page);
      const point = [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
      await page.waitForTimeout(80);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    await waitFor(page, () => window.brigade.mapButton() !== null, "the day map's button", 10000);
    const button = await page.evaluate(() => window.brigade.mapButton());
    check(button.w >= 44 && button.h >= 44, `the day map's button is at least 44 CSS pixels (${Math.round(button.w)}x${Math.round(button.h)})`);
    await tap(button);
    await waitFor(page, () => window.brigade.mapOpen(), "the day map to open", 10000);
    check(!(await page.evaluate(() => window.brigade.playing())), "a touch on the map button opens the day map and holds the game");
    const tile = await page.evaluate(() => window.brigade.mapTile(0, 0));
    check(tile !== null, "the map shows the first board");
    if (tile) {
      const linesBefore = await page.evaluate(() => window.brigade.lineCount());
      await page.waitForTimeout(100);  // the scroll to its day has been laid out
      await tap(await page.evaluate(() => window.brigade.mapTile(0, 0)));
      await waitFor(page, () => !window.brigade.mapOpen() && window.brigade.playing(), "the board from the map to play", 10000);
      await page.waitForTimeout(1000);  // the board's start has run
      const started = await page.evaluate(() => [window.brigade.board(), window.brigade.lineCount()]);
      check(started[0] === "Day1_1" && started[1] < Math.max(linesBefore, 1),
            `a touch on a board of the map starts it afresh (${started[0]}, lines ${linesBefore} then ${started[1]})`);
    }
  }

  // Progress survives leaving the page: what the game saved on leaving is what it reads back.
  const coins = await page.evaluate(() => window.brigade.coins());
  const level = await page.evaluate(() => window.brigade.levelIndex());
  await page.goto(url + "no-such-page");  // same origin, no game: pagehide saves
  const saved = await page.evaluate(() => [localStorage.getItem("brigade/coins"), localStorage.getItem("brigade/levelIndex")]);
  check(saved[0] === `i${coins}` && saved[1] === `i${level}`, `leaving the page saved coins ${coins} and level ${level} (${saved})`);
  await page.evaluate((c) => localStorage.setItem("brigade/coins", `i${c}`), coins + 123);
  await page.goto(url);
  await waitFor(page, () => window.brigade && window.brigade.ready(), "the game to be ready after the reload", 90000);
  const after = await page.evaluate(() => [window.brigade.coins(), window.brigade.levelIndex()]);
  check(after[0] === coins + 123 && after[1] === level, `a reload reads coins and level back (${after})`);
  const kept = await page.evaluate(() => window.brigade.analytics().map((l) => JSON.parse(l)));
  check(kept.length > records.length && kept[0].time === records[0].time && kept[0].session === records[0].session &&
        kept[kept.length - 1].session !== records[0].session,
        `the analytics records outlive the reload, the new visit under a new session (${records.length} then ${kept.length})`);
}

if (failures.length) {
  console.log(`browser test: ${failures.length} failure(s)`);
  process.exit(1);
}
console.log("browser test: passed");
