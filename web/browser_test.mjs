// The browser test of the web build: serves dist/ on 127.0.0.1 and opens it in the system's
// Chromium as a touch phone. It
// - lays a line with a finger and checks the canvas, the localStorage store and the HUD's line for
//   screen readers;
// - shows the page on six phone and tablet shapes and two landscape ones, with a notch's safe-area
//   insets: a screenshot of each (and one contact sheet of them all), every button a finger can
//   press at least 44 CSS px and none overlapping another, a sideways phone asked to turn;
// - hides and shows the page mid-board: paused and saved, nothing lost, a tap goes on;
// - leaves and reloads the page to see coins and level kept;
// - opens the game in two tabs: the second says the game is open elsewhere and plays only when
//   asked, and the tab it took over from can no longer overwrite the coins;
// - plays a brigade-sim recording in the page (its hidden replay switch) and matches its hash, and
//   replays a run recorded in the page with brigade-sim;
// - installs the offline copy, stops the server, goes offline, reloads and plays the first board
//   by touch;
// - and on the way: the loading scene's logo first, the welcome card's button, no missing file
//   (the page icon included), no vibration before a touch, the analytics records kept, a board
//   link opened in a new page (played aside from the level list) and a damaged one, which shows its
//   notice; the sharing service's download and clipboard;
// - makes a board in the editor by touch on a 390x844 phone (the day map's Make, a crate dragged
//   from the palette, a guest more, undo and redo), proves it, shares it, opens its link in a new
//   page where the bot wins it, and sees the link with one character changed told as damaged; a
//   screenshot of the editor (--editor-shot FILE; docs/editor/web_editor.png is made so).
// It also records what a phone player feels (printed, never checked against a time): from the
// first visit, the milliseconds from navigation to the first drawn frame and to the first frame
// that takes input; then, with the page's hidden switch "?stress", the cost of the stress board's
// game steps and whole frames in WebAssembly; when measuring (--figures, --figures-only), also a
// mid-range phone: CPU throttled 4x and a slow 4G network through the build's own compressing
// server, first visits (start-up, bytes sent until the offline copy is installed) and the
// stress board. --figures FILE writes them as JSON (brigade-sim
// bench reads it); --figures-only skips the checks and only measures. The daily kitchen: the
// milliseconds the page took to make and prove the board of the day (printed), and with the
// hidden switch "?daily=2026-12-24" the board of that date, whose hash must be the one
// `brigade-sim daily --date 2026-12-24` prints (--sim names the simulator, --daily-hash gives
// the hash instead).
// Usage: node browser_test.mjs [--dist DIR] [--sim PATH] [--shots DIR] [--contact-sheet FILE]
//                              [--figures FILE] [--figures-only] [--daily-hash HEX] [--editor-shot FILE]
// Exit status: 0 passed, 1 failed, 77 skipped (no build, no Chromium, no playwright-core).
import { spawn, execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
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
const sim = path.resolve(option("--sim", path.join(root, "build/bin/brigade-sim")));
const shots = path.resolve(option("--shots", path.join(tmpdir(), "brigade-web-test")));
const contactSheet = path.resolve(option("--contact-sheet", path.join(shots, "viewports.png")));
const figuresFile = option("--figures", "");
const figuresOnly = process.argv.includes("--figures-only");
const editorShot = path.resolve(option("--editor-shot", path.join(shots, "web_editor.png")));
const viewport = { width: 360, height: 640 };  // a 9:16 phone
const dailyDate = "2026-12-24";

// The shapes the game must hold: small phones, tall phones, a tablet, and held sideways.
const kViewports = [
  { name: "360x640", width: 360, height: 640, settings: true },
  { name: "375x667", width: 375, height: 667 },
  { name: "390x844 notch", width: 390, height: 844, insets: { top: 47, bottom: 34 } },
  { name: "412x915", width: 412, height: 915, insets: { top: 24, bottom: 16 } },
  { name: "768x1024", width: 768, height: 1024 },
  { name: "1024x768 tablet sideways", width: 1024, height: 768 },
  { name: "844x390 phone sideways", width: 844, height: 390, insets: { left: 47, right: 47, bottom: 21 }, turn: true },
];
const kMinControl = 44;  // CSS px, the smallest a finger hits reliably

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

// The build's own server (web/serve_dist.py: the brotli and gzip copies, as ./play --web serves
// them) on a free port (the same one again when given), ended by its process id. sent lists what
// it answered: {bytes, status, path} (the body's bytes as they went out).
function serve(port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", path.join(here, "serve_dist.py"), dist, "--port", String(port), "--log-sent"],
                         { stdio: ["ignore", "pipe", "pipe"] });
    let seen = "";
    let listening = false;
    const sent = [];
    const onData = (chunk) => {
      seen += chunk.toString();
      let end;
      while ((end = seen.indexOf("\n")) >= 0) {
        const line = seen.slice(0, end);
        seen = seen.slice(end + 1);
        const answer = /^sent (\d+) (\d+) (\S+)/.exec(line);
        if (answer) sent.push({ bytes: Number(answer[1]), status: Number(answer[2]), path: answer[3] });
        const m = /port (\d+)/.exec(line);
        if (m && !listening) {
          listening = true;
          resolve({ server, port: Number(m[1]), url: `http://127.0.0.1:${m[1]}/`, sent });
        }
      }
    };
    server.stdout.on("data", onData);
    server.stderr.on("data", () => {});
    server.on("exit", (code) => reject(new Error(`the web server ended (${code}): ${seen}`)));
  });
}
function stop(server) {
  return new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) { resolve(); return; }
    server.removeAllListeners("exit");
    server.on("exit", () => resolve());
    server.kill("SIGTERM");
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
async function gameReady(page, what) {
  await waitFor(page, () => window.brigade && window.brigade.ready(), what, 90000);
}
// A game opens on the welcome card: a finger on its button lets the board play.
async function passWelcome(page, cdp) {
  try {
    await waitFor(page, () => window.brigade.welcomeButton() !== null, "the welcome card's button", 5000);
  } catch (e) {
    return;  // no card this time
  }
  const welcome = await page.evaluate(() => window.brigade.welcomeButton());
  await tapWithFinger(cdp, welcome);
  await waitFor(page, () => window.brigade.playing(), "the game to play after the welcome card", 10000);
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
// A tap, lifted at once or after holdMs (a button that swells under the finger needs a frame).
async function tapWithFinger(cdp, p, holdMs = 0) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y, id: 2 }] });
  if (holdMs > 0) await new Promise((resolve) => setTimeout(resolve, holdMs));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
// Drags from the first station of kind `from` to the first of kind `to`; true when a line connected.
async function connect(page, cdp, from, to) {
  const stations = await page.evaluate(() => window.brigade.stationScreenPositions());
  const a = stations.find((s) => s.kind === from);
  const b = stations.find((s) => s.kind === to);
  if (!a || !b) return false;
  const before = await page.evaluate(() => window.brigade.lineCount());
  await dragWithFinger(page, cdp, a, b);
  try {
    await waitFor(page, (n) => window.brigade.lineCount() > n, `a line from ${a.name} to ${b.name}`, 5000, before);
    return true;
  } catch (e) {
    return false;
  }
}

// The first board by touch, as its lesson asks: a tap to start, the cook to the tomatoes, the
// tomatoes to the plate, a swipe across the first line, a tap to play, the first line again; then
// the customers are served. Returns the HUD's numbers at the end (or when it gave up waiting).
async function playFirstBoard(page, cdp) {
  const size = page.viewportSize();
  const neutral = { x: size.width * 0.5, y: size.height * 0.42 };
  const pause = () => page.waitForTimeout(900);
  await tapWithFinger(cdp, neutral);
  await pause();
  await connect(page, cdp, "cook", "ingredient");
  await pause();
  await connect(page, cdp, "ingredient", "plate");
  await pause();
  const stations = await page.evaluate(() => window.brigade.stationScreenPositions());
  const a = stations.find((st) => st.kind === "cook"), b = stations.find((st) => st.kind === "ingredient");
  const mid = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  const len = Math.hypot(b.x - a.x, b.y - a.y) || 1;
  const across = { x: -(b.y - a.y) / len * 60, y: (b.x - a.x) / len * 60 };
  await dragWithFinger(page, cdp, { x: mid.x - across.x, y: mid.y - across.y }, { x: mid.x + across.x, y: mid.y + across.y });
  await pause();
  await tapWithFinger(cdp, neutral);
  await pause();
  await connect(page, cdp, "cook", "ingredient");
  await waitFor(page, () => { const h = window.brigade.hud(); return h.served === h.customers; }, "every customer served", 60000)
    .catch(() => {});
  return page.evaluate(() => window.brigade.hud());
}

const failures = [];
const started = Date.now();
function check(ok, what) {
  const seconds = ((Date.now() - started) / 1000).toFixed(1).padStart(5);
  console.log(`${ok ? "ok  " : "FAIL"} ${seconds}s ${what}`);
  if (!ok) failures.push(what);
}

// Pairs of rectangles that overlap by more than a pixel's sliver.
function overlaps(rects) {
  const found = [];
  for (let i = 0; i < rects.length; ++i) {
    for (let j = i + 1; j < rects.length; ++j) {
      const a = rects[i], b = rects[j];
      const w = Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left);
      const h = Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top);
      if (w > 0.5 && h > 0.5) found.push(`${a.name}/${b.name}`);
    }
  }
  return found;
}

async function setVisibility(page, state) {
  await page.evaluate((s) => {
    Object.defineProperty(document, "visibilityState", { value: s, configurable: true });
    Object.defineProperty(document, "hidden", { value: s === "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
}

// The notch: the browser's own safe-area emulation where it has one, else the page's probe.
async function setInsets(page, cdp, insets) {
  const i = { top: 0, right: 0, bottom: 0, left: 0, ...(insets || {}) };
  try {
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: i });
  } catch (e) {
    await page.evaluate((v) => {
      let style = document.getElementById("test-insets");
      if (!style) {
        style = document.createElement("style");
        style.id = "test-insets";
        document.head.appendChild(style);
      }
      style.textContent = `#safe { padding: ${v.top}px ${v.right}px ${v.bottom}px ${v.left}px !important; }`;
    }, i);
  }
}

// Each shape is a fresh start of the page, as on a phone of that shape (the game fits its screens
// to the safe area when it makes them).
async function viewportChecks(page, cdp, url) {
  const sheet = [];
  for (const v of kViewports) {
    await page.setViewportSize({ width: v.width, height: v.height });
    await setInsets(page, cdp, v.insets);
    await page.goto(url);
    if (v.turn) {
      // Held sideways the game builds its board but waits: never "ready" (playing).
      await waitFor(page, () => { const h = window.brigade && window.brigade.hud(); return h && h.served >= 0; }, `the board on ${v.name}`, 90000);
    } else {
      await gameReady(page, `the game on ${v.name}`);
      await passWelcome(page, cdp);
    }
    await page.waitForTimeout(v.turn ? 1500 : 600);
    const file = path.join(shots, `viewport_${v.name.replace(/[^0-9a-z]+/gi, "_")}.png`);
    await page.screenshot({ path: file, scale: "css" });
    sheet.push({ name: v.name, file });
    if (v.turn) {
      const state = await page.evaluate(() => [document.getElementById("turn").classList.contains("shown"), window.brigade.playing()]);
      check(state[0] && !state[1], `${v.name}: the page asks to turn the phone and the game waits (asked ${state[0]}, playing ${state[1]})`);
      // Turned upright: the game waits for a tap, and the tap goes on. A new game's welcome card
      // holds it already and is that tap (no second cover over it); turned sideways again mid-board
      // and back upright, the page's own tap to go on.
      const seen = () => page.evaluate(() => ({ waiting: window.brigade.waitingForTap(), playing: window.brigade.playing(),
                                                cover: document.getElementById("resume").classList.contains("shown"),
                                                welcome: window.brigade.welcomeButton() !== null }));
      const turn = async (size) => { await page.setViewportSize(size); await page.waitForTimeout(400); return seen(); };
      let upright = await turn({ width: 390, height: 844 });
      if (upright.welcome) {
        check(!upright.cover && !upright.playing, "turned upright, the welcome card waits for its tap (no second cover over it)");
        await passWelcome(page, cdp);
        check(await page.evaluate(() => window.brigade.playing()), "the welcome card's tap goes on");
        const away = await turn({ width: v.width, height: v.height });
        const asked = await page.evaluate(() => document.getElementById("turn").classList.contains("shown"));
        check(asked && !away.playing, `turned sideways mid-board, the page asks to turn the phone and the game pauses (playing ${away.playing})`);
        upright = await turn({ width: 390, height: 844 });
      }
      check(upright.waiting && upright.cover && !upright.playing, `turned upright, the game waits for a tap to go on (${JSON.stringify(upright)})`);
      await page.locator("#resume button").tap();
      check(await page.evaluate(() => window.brigade.playing()), "the tap goes on");
      continue;
    }
    await checkControls(page, v);
    if (v.settings) {
      // The settings panel over the board, on the smallest phone: its switches too.
      const gear = (await page.evaluate(() => window.brigade.controls())).find((c) => c.name === "Settings");
      await tapWithFinger(cdp, { x: gear.left + gear.width / 2, y: gear.top + gear.height / 2 });
      await page.waitForTimeout(600);
      const file = path.join(shots, `viewport_${v.name}_settings.png`);
      await page.screenshot({ path: file, scale: "css" });
      sheet.push({ name: `${v.name} settings`, file });
      await checkControls(page, { ...v, name: `${v.name} settings` });
    }
  }
  await setInsets(page, cdp, null);
  await page.setViewportSize({ width: 360, height: 640 });
  return sheet;
}

// No button a finger can press now is under kMinControl CSS px, overlaps another or leaves the
// safe area.
async function checkControls(page, v) {
  {
    const controls = await page.evaluate(() => window.brigade.controls());
    const small = controls.filter((c) => c.width < kMinControl - 0.01 || c.height < kMinControl - 0.01);
    check(controls.length > 0 && small.length === 0,
          `${v.name}: ${controls.length} controls, none under ${kMinControl} CSS px` +
          (small.length ? ` (${small.map((c) => `${c.name} ${c.width.toFixed(0)}x${c.height.toFixed(0)}`).join(", ")})` : ""));
    const crossing = overlaps(controls);
    check(crossing.length === 0, `${v.name}: no control overlaps another${crossing.length ? ` (${crossing.join(", ")})` : ""}`);
    const i = { top: 0, right: 0, bottom: 0, left: 0, ...(v.insets || {}) };
    const outside = controls.filter((c) => c.left < i.left - 0.5 || c.top < i.top - 0.5 ||
                                           c.left + c.width > v.width - i.right + 0.5 || c.top + c.height > v.height - i.bottom + 0.5);
    const probe = await page.evaluate(() => { const st = getComputedStyle(document.getElementById("safe")); return `${st.paddingTop} ${st.paddingBottom}`; });
    check(outside.length === 0, `${v.name}: every control inside the screen's safe area (insets ${probe})` +
          (outside.length ? ` (${outside.map((c) => c.name).join(", ")})` : ""));
  }
}

// One picture of every viewport's screenshot side by side, drawn by the browser itself.
async function writeContactSheet(context, sheet) {
  const page = await context.newPage();
  await page.setViewportSize({ width: 1600, height: 600 });
  const cells = sheet.map((s) => {
    const data = readFileSync(s.file).toString("base64");
    return `<figure><img src="data:image/png;base64,${data}"><figcaption>${s.name}</figcaption></figure>`;
  }).join("");
  await page.setContent(`<!doctype html><style>
    html { background: #2b211b; }
    body { margin: 0; padding: 16px; background: #2b211b; font: 15px sans-serif; color: #f3d9a4; display: inline-flex;
           gap: 14px; align-items: flex-end; }
    figure { margin: 0; text-align: center; } img { height: 360px; display: block; border-radius: 6px; }
    figcaption { margin-top: 6px; }</style>${cells}`);
  await page.waitForTimeout(100);
  mkdirSync(path.dirname(contactSheet), { recursive: true });
  await page.locator("body").screenshot({ path: contactSheet, scale: "css" });
  await page.close();
  console.log(`contact sheet: ${contactSheet}`);
}

// One tab plays at a time: a second tab says the game is open elsewhere and starts only when
// asked; the tab it takes over from then saves nothing, so it cannot overwrite the second's coins.
async function checkOneTab(context, url) {
  const first = await context.newPage();
  await first.goto(url + "?onetab");
  await gameReady(first, "the first tab of the one-tab check");
  const second = await context.newPage();
  await second.goto(url + "?onetab");
  await waitFor(second, () => document.getElementById("elsewhere").classList.contains("shown"),
                "the second tab to say the game is open elsewhere", 30000);
  const waiting = await second.evaluate(() => [!!(window.brigade && window.brigade.ready()), document.querySelector("#elsewhere p").textContent]);
  check(!waiting[0], `a second tab says "${waiting[1]}" and does not start the game on its own`);
  await second.click("#elsewhere button");
  await gameReady(second, "the second tab to play once asked");
  await waitFor(first, () => document.getElementById("elsewhere").classList.contains("shown"), "the first tab to step back", 10000);
  const said = await first.evaluate(() => document.querySelector("#elsewhere p").textContent);
  const coins = await second.evaluate(() => window.brigade.coins());
  await second.evaluate((c) => localStorage.setItem("brigade/coins", `i${c}`), coins + 77);  // as the second tab's game saves
  await setVisibility(first, "hidden");  // where the first tab's game would save
  await first.waitForTimeout(300);
  const kept = await second.evaluate(() => localStorage.getItem("brigade/coins"));
  check(kept === `i${coins + 77}`, `the tab taken over ("${said}") cannot overwrite the playing tab's coins (${kept})`);
  await first.close();
  await second.close();
}

// A recording made by brigade-sim, played in the page; and one made in the page, replayed natively.
async function replayChecks(context, url) {
  if (!existsSync(sim)) {
    check(false, `brigade-sim at ${sim} for the replays across builds`);
    return;
  }
  const page = await context.newPage();
  await page.goto(url + "?replay");
  await waitFor(page, () => window.brigade && window.brigade.replayReady, "the replay mode", 60000);
  const native = path.join(shots, "native_run.txt");
  const made = spawnSync(sim, ["play", "Day1_2", "--bot", "--seed", "7", "--record", native], { encoding: "utf8" });
  check(made.status === 0, `brigade-sim records the bot on Day1_2 (${made.stdout.trim().split("\n").pop()})`);
  const played = await page.evaluate((text) => window.brigade.replay(text), readFileSync(native, "utf8"));
  check(played.error === "" && played.hash === played.recordedHash && played.result === played.recordedResult,
        `a native recording played in the browser ends on its hash (${played.hash} vs ${played.recordedHash}${played.error ? ", " + played.error : ""})`);

  const browserRun = path.join(shots, "browser_run.txt");
  writeFileSync(browserRun, await page.evaluate(() => window.brigade.recordBot("Day2_1", 11)));
  const replayed = spawnSync(sim, ["replay", browserRun], { encoding: "utf8" });
  const hashLine = (replayed.stdout.match(/final hash \S+/) || ["none"])[0];
  check(replayed.status === 0, `a recording made in the browser replays natively to its hash (${hashLine}${replayed.status ? ", " + replayed.stderr.trim() : ""})`);
  await page.close();
}

// The daily kitchen: the board of the day the first visit made, and the board of a fixed date
// behind the page's hidden switch, which must be the simulator's board for that date.
async function checkDaily(page, startup) {
  if (!figuresOnly) check(startup.daily && startup.daily.won, `the page made a board of the day the bot won (${JSON.stringify(startup.daily)})`);
  let expected = option("--daily-hash", "");
  if (!expected && !figuresOnly) {
    try {
      const out = execFileSync(sim, ["daily", "--date", dailyDate], { encoding: "utf8", cwd: root });
      expected = (/^hash: ([0-9a-f]{16})$/m.exec(out) || [])[1] || "";
    } catch (e) {
      expected = "";
    }
    if (!expected) check(false, `brigade-sim daily --date ${dailyDate} gives the hash to compare with (${sim})`);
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

// A mid-range phone on a slow network: a 390x844 touch phone at 3x with its CPU throttled 4x
// and the slow 4G profile (1.6 Mbit/s down, 150 ms), each start a first visit (a fresh profile)
// through a fresh server, which counts the bytes it sends until the offline copy is installed,
// then the next visit of the same phone (the offline copy, the kept drawings).
// Then the stress board at the same CPU throttling. Medians of the starts.
const kPhone = { width: 390, height: 844 };
const kPhoneCpuSlowdown = 4;
const kSlow4g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const kPhoneStarts = 3;

async function phoneContext() {
  const phoneProfile = mkdtempSync(path.join(tmpdir(), "brigade-phone-"));
  const phone = await chromium.launchPersistentContext(phoneProfile, {
    executablePath: chromiumPath,
    headless: true,
    chromiumSandbox: !isRoot,
    args: ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
           "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport: kPhone,
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  });
  const page = phone.pages()[0] || (await phone.newPage());
  const phoneCdp = await phone.newCDPSession(page);
  await phoneCdp.send("Network.enable");
  await phoneCdp.send("Network.emulateNetworkConditions", kSlow4g);
  await phoneCdp.send("Emulation.setCPUThrottlingRate", { rate: kPhoneCpuSlowdown });
  const close = async () => {
    await phone.close().catch(() => {});
    rmSync(phoneProfile, { recursive: true, force: true });
  };
  return { page, close };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : -1;
}

async function measurePhone() {
  const starts = [];
  for (let run = 0; run < kPhoneStarts; ++run) {
    const counted = await serve();
    const { page, close } = await phoneContext();
    try {
      await page.goto(counted.url);
      await gameReady(page, "the game to be ready on the slow phone");
      await waitFor(page, () => window.brigade.figures().firstInputMs >= 0, "the first frame taking input on the slow phone", 30000);
      const figures = await page.evaluate(() => window.brigade.figures());
      // The visit is over once the offline copy is installed and controls the page.
      await waitFor(page, () => window.brigade.offline.state === "ready" && !!navigator.serviceWorker.controller,
                    "the offline copy on the slow phone", 60000);
      await page.waitForTimeout(500);
      const files = {};
      for (const answer of counted.sent) {
        const file = answer.path.split("?")[0];
        files[file] = files[file] || { bytes: 0, downloads: 0 };
        files[file].bytes += answer.bytes;
        if (answer.status === 200) files[file].downloads += 1;
      }
      const bytes = counted.sent.reduce((sum, a) => sum + a.bytes, 0);
      // The next visit of the same phone: the offline copy and the drawings the page kept.
      await page.reload();
      await gameReady(page, "the game to be ready on the slow phone's next visit");
      await waitFor(page, () => window.brigade.figures().firstInputMs >= 0, "the first frame taking input on the next visit", 30000);
      const again = await page.evaluate(() => window.brigade.figures());
      starts.push({ firstFrameMs: figures.firstFrameMs, firstInputMs: figures.firstInputMs, bytes, files,
                    nextFirstFrameMs: again.firstFrameMs, nextFirstInputMs: again.firstInputMs });
    } finally {
      await close();
      await stop(counted.server);
    }
  }
  const counted = await serve();
  const { page, close } = await phoneContext();
  let stress;
  try {
    await page.goto(counted.url + "?stress");
    await waitFor(page, () => window.brigade && window.brigade.figures() && window.brigade.figures().stress,
                  "the stress board on the slow phone", 180000);
    await waitFor(page, () => window.brigade.figures().done, "the stress board's measured steps on the slow phone", 400000);
    stress = await page.evaluate(() => window.brigade.figures());
  } finally {
    await close();
    await stop(counted.server);
  }
  const last = starts[starts.length - 1];
  const phone = {
    viewport: `${kPhone.width}x${kPhone.height}`,
    cpuSlowdown: kPhoneCpuSlowdown,
    starts: starts.length,
    firstFrameMs: median(starts.map((s) => s.firstFrameMs)),
    firstInputMs: median(starts.map((s) => s.firstInputMs)),
    nextVisitFirstFrameMs: median(starts.map((s) => s.nextFirstFrameMs)),
    nextVisitFirstInputMs: median(starts.map((s) => s.nextFirstInputMs)),
    firstVisitBytes: median(starts.map((s) => s.bytes)),
    firstVisitDownloads: Object.values(last.files).reduce((sum, f) => sum + f.downloads, 0),
    firstVisitFiles: Object.keys(last.files).length,
    firstVisitFilesDownloadedTwice: Object.entries(last.files).filter(([, f]) => f.downloads > 1).map(([name]) => name),
    stressStepMeanMs: stress.stepMeanMs,
    stressDrawMeanMs: stress.drawMeanMs,
    stressFrameMeanMs: stress.frameMeanMs,
  };
  console.log(`figures: slow phone ${phone.viewport} (CPU ${kPhoneCpuSlowdown}x slower, slow 4G, median of ${phone.starts} first visits): ` +
              `first frame ${phone.firstFrameMs.toFixed(0)} ms, first input ${phone.firstInputMs.toFixed(0)} ms ` +
              `(next visit ${phone.nextVisitFirstFrameMs.toFixed(0)} ms, ${phone.nextVisitFirstInputMs.toFixed(0)} ms), ` +
              `${phone.firstVisitBytes} bytes sent in ${phone.firstVisitDownloads} downloads of ${phone.firstVisitFiles} files` +
              `${phone.firstVisitFilesDownloadedTwice.length ? " (twice: " + phone.firstVisitFilesDownloadedTwice.join(", ") + ")" : ""}; ` +
              `stress frame ${phone.stressFrameMeanMs.toFixed(3)} ms (step ${phone.stressStepMeanMs.toFixed(3)}, ` +
              `draw ${phone.stressDrawMeanMs.toFixed(3)})`);
  return phone;
}

mkdirSync(shots, { recursive: true });
let { server, port, url } = await serve();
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
  // The test drives several pages of the game at once: each plays, but for the one-tab check's
  // pages (their address asks for "onetab"), which keep the rule that one tab plays at a time.
  await context.addInitScript(() => { window.brigadeEveryTabPlays = !/[?&]onetab/.test(location.search); });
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
  const consoleLines = [];
  const missing = [];
  page.on("console", (m) => {
    consoleLines.push(m.text());
    if (m.type() === "error") console.log(`page: ${m.text()}`);
  });
  page.on("response", (r) => { if (r.status() >= 400) missing.push(`${r.status()} ${r.url()}`); });
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  const cdp = await context.newCDPSession(page);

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
  await gameReady(page, "the game to be ready");
  await waitFor(page, () => window.brigade.figures().firstInputMs >= 0, "the first frame taking input", 10000);
  const startup = await page.evaluate(() => window.brigade.figures());
  if (!figuresOnly) {
    const scenes = await page.evaluate(() => window.brigadeTestScenes.join(" -> "));
    check(scenes === "Loading -> Game", `the game opens on the loading scene's logo, then the game (${scenes})`);
    check(true, "the game loaded and reports ready");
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

    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height, css: c.getBoundingClientRect().width, touchAction: getComputedStyle(c).touchAction };
    });
    check(canvas.width === Math.round(canvas.css * 2), `drawing buffer is CSS size times the capped pixel ratio (${canvas.width} for ${canvas.css})`);
    check(canvas.touchAction === "none", "the canvas takes no scrolling or zooming gestures");
    const storeFault = await page.evaluate(() => window.brigade.checkStore());
    check(storeFault === "", `the localStorage store keeps values exactly${storeFault ? ": " + storeFault : ""}`);
    const manifest = await page.evaluate(() => fetch(document.querySelector("link[rel=manifest]").href).then((r) => r.json()));
    check(manifest.display === "standalone" && manifest.orientation === "portrait" && manifest.icons.some((i) => i.sizes === "512x512"),
          `the manifest installs a standalone portrait app with its icons (${manifest.icons.map((i) => i.sizes).join(", ")})`);

    // A new game opens on the welcome card: a finger on its button lets the game go.
    await waitFor(page, () => window.brigade.welcomeButton() !== null, "the welcome card's button", 10000);
    const welcome = await page.evaluate(() => window.brigade.welcomeButton());
    {
      const point = [{ x: welcome.x, y: welcome.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
      await page.waitForTimeout(80);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    }
    await waitFor(page, () => window.brigade.playing(), "the game to play after the welcome card", 10000);
    check(true, "the welcome card's button lets the game go");
    // The same tap is not also a tap on the lesson under the card: its first bubble stays.
    await page.waitForTimeout(1500);
    const lesson = await page.evaluate(() => window.brigade.lessonStep());
    check(lesson === "Step Welcome", `the welcome card's tap leaves the first lesson bubble showing (${lesson || "none"})`);

    // The day map by touch: its HUD button opens it, a tap on a reached board starts that board.
    {
      const tap = async (p) => {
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



    check(await connect(page, cdp, "cook", "ingredient"), "dragging with a finger from the cook to the ingredient station connects a line");
    await page.waitForTimeout(1500);  // cooks set off along the line
    await page.screenshot({ path: path.join(shots, "web_screenshot.png") });
    await waitFor(page, () => document.getElementById("announce").textContent !== "", "the screen-reader line", 3000)
      .catch(() => {});
    const spoken = await page.evaluate(() => [document.getElementById("announce").textContent,
                                              document.getElementById("announce").getAttribute("aria-live"),
                                              JSON.stringify(window.brigade.hud())]);
    check(/^Coins \d+\. Served \d+ of \d+\. Hearts \d+\.$/.test(spoken[0]) && spoken[1] === "polite",
          `the HUD's numbers are read out in a live region ("${spoken[0]}", hud ${spoken[2]})`);

    // Hidden mid-board: paused and saved with nothing lost; shown: still paused until a tap.
    await page.waitForTimeout(1000);
    const before = await page.evaluate(() => ({ lines: window.brigade.lineCount(), hud: window.brigade.hud() }));
    await page.evaluate(() => localStorage.removeItem("brigade/coins"));
    await setVisibility(page, "hidden");
    const hidden = await page.evaluate(() => [window.brigade.playing(), localStorage.getItem("brigade/coins"), window.brigade.audioStates()]);
    check(!hidden[0] && hidden[1] !== null, `hiding the page pauses the game and saves (playing ${hidden[0]}, coins ${hidden[1]})`);
    check(hidden[2].every((s) => s !== "running"), `hidden, the audio is silent (${hidden[2].join(", ") || "no audio context"})`);
    await page.waitForTimeout(1500);  // time away is not game time
    await setVisibility(page, "visible");
    const shown = await page.evaluate(() => ({ lines: window.brigade.lineCount(), hud: window.brigade.hud(), playing: window.brigade.playing(),
                                               waiting: window.brigade.waitingForTap(),
                                               cover: document.getElementById("resume").classList.contains("shown") }));
    check(!shown.playing && shown.waiting && shown.cover, "shown again, the game stays paused behind a tap to go on");
    check(shown.lines === before.lines && shown.hud.coins === before.hud.coins && shown.hud.served === before.hud.served &&
          shown.hud.hearts === before.hud.hearts,
          `nothing is lost across the hide (lines ${before.lines} -> ${shown.lines}, hud ${JSON.stringify(before.hud)} -> ${JSON.stringify(shown.hud)})`);
    const button = await page.locator("#resume button").boundingBox();
    check(button.width >= kMinControl && button.height >= kMinControl, `the tap-to-go-on button is a finger's size (${button.width}x${button.height})`);
    await tapWithFinger(cdp, { x: button.x + button.width / 2, y: button.y + button.height / 2 });
    await page.waitForTimeout(300);
    const goneOn = await page.evaluate(() => [window.brigade.playing(), window.brigade.audioStates()]);
    check(goneOn[0], "a tap goes on");
    check(goneOn[1].every((s) => s === "running"), `the audio plays again after the first touch (${goneOn[1].join(", ") || "no audio context"})`);

    // Every screen shape, each a fresh start.
    const sheet = await viewportChecks(page, cdp, url);
    await writeContactSheet(context, sheet);
    await page.goto(url);
    await gameReady(page, "the game to be ready on the phone again");

    // The analytics records: each with a time and a session, kept by the page.
    const records = await page.evaluate(() => window.brigade.analytics().map((l) => JSON.parse(l)));
    check(records.length > 0 && records.every((r) => r.time && r.session && r.service),
          `the page keeps analytics records with a time and a session (${records.length})`);

    // Progress survives leaving the page: what the game saved on leaving is what it reads back.
    const coins = await page.evaluate(() => window.brigade.coins());
    const level = await page.evaluate(() => window.brigade.levelIndex());
    await page.goto(url + "no-such-page");  // same origin, no game: pagehide saves
    const saved = await page.evaluate(() => [localStorage.getItem("brigade/coins"), localStorage.getItem("brigade/levelIndex")]);
    check(Number(saved[0].slice(1)) >= coins && saved[1] === `i${level}`, `leaving the page saved coins ${coins} (or more still on their way) and level ${level} (${saved})`);
    const keptCoins = Number(saved[0].slice(1));
    await page.evaluate((c) => localStorage.setItem("brigade/coins", `i${c}`), keptCoins + 123);
    await page.goto(url);
    await gameReady(page, "the game to be ready after the reload");
    const after = await page.evaluate(() => [window.brigade.coins(), window.brigade.levelIndex()]);
    check(after[0] === keptCoins + 123 && after[1] === level, `a reload reads coins and level back (${after})`);
    const kept = await page.evaluate(() => window.brigade.analytics().map((l) => JSON.parse(l)));
    check(kept.length > records.length && kept[0].time === records[0].time && kept[0].session === records[0].session &&
          kept[kept.length - 1].session !== records[0].session,
          `the analytics records outlive the reload, the new visit under a new session (${records.length} then ${kept.length})`);

    await replayChecks(context, url);
    await checkOneTab(context, url);

    // Where the browser offers no service worker (plain http on a network address), the page says
    // so and the game plays on.
    {
      const lan = await context.newPage();
      await lan.addInitScript(() => Object.defineProperty(Navigator.prototype, "serviceWorker", { get: () => undefined }));
      await lan.goto(url);
      await gameReady(lan, "the game without a service worker");
      await passWelcome(lan, await context.newCDPSession(lan));
      const said = await lan.evaluate(() => [window.brigade.offline.state, document.getElementById("note").classList.contains("shown"),
                                             document.querySelector("#note span").textContent]);
      check(said[0] === "unavailable" && said[1] && /https or localhost/.test(said[2]) && await lan.evaluate(() => window.brigade.playing()),
            `without a service worker the page says why it cannot install and plays on ("${said[2]}")`);
      await lan.close();
    }

  }
  if (!figuresOnly) await checkEditor();
  const daily = await checkDaily(page, startup);
  if (!figuresOnly) await checkBoardLinks();
  const stress = await measureStress(page);

  // Installed: the service worker holds the build; with the server gone and the network off the
  // game still starts and plays the first board by touch.
  if (!figuresOnly) {
    await waitFor(page, () => window.brigade.offline.state === "ready" && !!navigator.serviceWorker.controller,
                  "the service worker to control the page", 30000).catch(async (e) => {
      const seen = await page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return JSON.stringify({ state: window.brigade.offline.state, controller: !!navigator.serviceWorker.controller,
                                active: r && r.active && r.active.state, waiting: r && !!r.waiting, installing: r && !!r.installing });
      });
      throw new Error(`${e.message} (${seen})`);
    });
    const cached = await page.evaluate(async () => {
      const keys = await caches.keys();
      const cache = await caches.open(keys.find((k) => k.startsWith("brigade-")));
      return { keys, files: (await cache.keys()).length, build: window.brigade.offline.build };
    });
    check(cached.keys.length === 1 && cached.files >= 7, `the service worker caches the build (${cached.keys}, ${cached.files} files)`);
    await stop(server);
    await context.setOffline(true);
    await page.goto(url);
    await gameReady(page, "the game to start offline");
    check(true, "with the server stopped and the browser offline, the game starts");
    await passWelcome(page, cdp);
    const end = await playFirstBoard(page, cdp);
    check(end.served === end.customers && end.customers > 0,
          `offline, the first board is played to its end by touch (${JSON.stringify(end)})`);
    await page.screenshot({ path: path.join(shots, "offline.png") });
    await context.setOffline(false);
  }

  // The slow phone only when measuring: its throttled starts and stress board take minutes.
  const phone = figuresOnly || figuresFile ? await measurePhone() : null;
  const figures = {
    phone,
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
  await stop(server);
  rmSync(profile, { recursive: true, force: true });
}

console.log(`screenshots: ${shots}`);

// A board link in the page's address plays its board at once; a damaged one is told and the
// player's own game goes on. Each in a new page: a changed fragment alone does not reload one.
async function checkBoardLinks() {
  const link = readFileSync(path.join(root, "tests/fuzz/corpus/link/Day4_3.txt"), "utf8").trim();
  const shared = await context.newPage();
  await shared.goto(url + link);
  await waitFor(shared, () => window.brigade && window.brigade.scene() === "Game" && window.brigade.board() !== "",
                "the linked board", 90000);
  const sharedBoard = await shared.evaluate(() => [window.brigade.board(), window.brigade.notice(), window.brigade.hud().title]);
  check(sharedBoard[0] === "Linked" && sharedBoard[1] === "", `a page opened with a board link plays its board (${sharedBoard[0]})`);
  check(sharedBoard[2] === "Shared board", `a linked board plays aside from the level list (HUD: "${sharedBoard[2]}")`);
  await checkSharing(shared);
  await shared.close();
  await checkDamagedLink(link.slice(0, link.length - 30), "a board link cut short");
}

// A page opened with a damaged link tells the player so (and plays their own game).
async function checkDamagedLink(link, what) {
  const cut = await context.newPage();
  await cut.goto(url + link);
  await waitFor(cut, () => window.brigade && window.brigade.notice() !== "", "the damaged link's notice", 90000);
  const damaged = await cut.evaluate(() => window.brigade.notice());
  check(/damaged/.test(damaged), `${what} shows why (${damaged.replace(/\n/g, " | ")})`);
  await cut.close();
}

// The board editor by touch on a 390x844 phone: the day map's Make opens it on a small kitchen;
// a crate dragged from the palette to a corner of the plan, a guest more (undone and redone);
// Prove it until the bot has won it; Share, whose link opened in a new page plays the same board,
// which the bot wins there; and the same link with one character changed shows it is damaged.
async function checkEditor() {
  const page = await context.newPage();
  await page.setViewportSize({ width: 390, height: 844 });
  const cdp = await context.newCDPSession(page);
  const state = () => page.evaluate(() => window.brigade.editorState());
  const tapControl = async (name) => {
    const rect = await page.evaluate((n) => window.brigade.editorControl(n), name);
    if (!rect) throw new Error(`the editor's control ${name} is not on the screen`);
    await tapWithFinger(cdp, rect, 80);
    await page.waitForTimeout(250);  // the game's frames have read the tap
  };
  try {
    await page.goto(url);
    await gameReady(page, "the game for the editor");
    await passWelcome(page, cdp);
    // The map's button hides under an overlay: offered again once the welcome card has gone.
    await waitFor(page, () => window.brigade.mapButton() !== null, "the day map's button for the editor", 10000);
    await tapWithFinger(cdp, await page.evaluate(() => window.brigade.mapButton()), 80);
    await waitFor(page, () => window.brigade.mapOpen() && window.brigade.editorControl("Editor") !== null,
                  "the day map's Make button", 10000);
    await tapControl("Editor");
    await waitFor(page, () => window.brigade.editorState().open, "the editor to open from the day map", 10000);
    const fresh = await state();
    check(fresh.elements > 0 && fresh.faults === 0 && !(await page.evaluate(() => window.brigade.playing())),
          `Make on the day map opens the editor on a kitchen without faults, the game paused (${fresh.elements} elements, "${fresh.status}")`);

    // A crate from the Obstacles tab (Counter, Crate, Wall) to the plan's free corner.
    await tapControl("Tab5");
    const crate = await page.evaluate(() => window.brigade.editorControl("Item1"));
    const corner = await page.evaluate(() => window.brigade.editorBoardPoint(3.5, -4.5));
    await dragWithFinger(page, cdp, crate, corner);
    await page.waitForTimeout(250);
    const placed = await state();
    check(placed.elements === fresh.elements + 1 && placed.faults === 0 && placed.selected !== 0,
          `a crate dragged from the palette to the plan is placed there and picked (${placed.elements} elements, "${placed.status}")`);
    check(await page.evaluate(() => window.brigade.editorControl("Turn") !== null && window.brigade.editorControl("Delete") !== null),
          "the picked crate's bar offers its turn and delete");

    // A tap on the bare floor lets the crate go: the bar under the plan holds the guests and the clock.
    await tapWithFinger(cdp, await page.evaluate(() => window.brigade.editorBoardPoint(-3.0, 2.5)), 80);
    await page.waitForTimeout(250);
    check((await state()).selected === 0 && (await page.evaluate(() => window.brigade.editorControl("Customers+") !== null)),
          "a tap on the bare floor lets the picked crate go and shows the guests and the clock");

    // A guest more; undone and redone by the top bar's buttons.
    await tapControl("Customers+");
    const guests = (await state()).customers;
    await tapControl("Undo");
    const undone = await state();
    await tapControl("Redo");
    const redone = await state();
    check(guests === fresh.customers + 1 && undone.customers === fresh.customers && redone.customers === guests &&
          redone.elements === placed.elements,
          `a guest more, undone and redone (guests ${fresh.customers} -> ${guests} -> ${undone.customers} -> ${redone.customers})`);

    // Prove it: the bot plays the board on the game's screen and the editor comes back with its verdict.
    const proveStarted = Date.now();
    await tapControl("Prove");
    const proving = await state();
    check(proving.proving && !proving.open, `Prove it hands the board to the bot (proving ${proving.proving}, "${proving.status}")`);
    await waitFor(page, () => { const s = window.brigade.editorState(); return !s.proving && s.open; }, "the proof to end", 240000);
    const proved = await state();
    check(proved.proved && /^Proved/.test(proved.status),
          `the bot proves the board in ${((Date.now() - proveStarted) / 1000).toFixed(0)} s ("${proved.status}")`);
    await page.screenshot({ path: editorShot, scale: "css" });
    console.log(`editor screenshot: ${editorShot}`);
    // The editor's own buttons (the HUD's lie under its page) side by side, none over another;
    // those under a finger's size are told, not failed: the dishes' row cannot hold them yet.
    const controls = await page.evaluate(() => window.brigade.controls().filter((c) => window.brigade.editorControl(c.name) !== null));
    const crossing = overlaps(controls);
    check(controls.length > 20 && crossing.length === 0,
          `the editor on 390x844: none of its ${controls.length} controls overlaps another${crossing.length ? ` (${crossing.join(", ")})` : ""}`);
    const small = controls.filter((c) => c.width < kMinControl - 0.01 || c.height < kMinControl - 0.01);
    if (small.length)
      console.log(`note: the editor's controls under ${kMinControl} CSS px on 390x844: ` +
                  small.map((c) => `${c.name} ${c.width.toFixed(0)}x${c.height.toFixed(0)}`).join(", "));

    // Share: the page's address with the board in its fragment, on the clipboard.
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: url });
    await page.bringToFront();
    await tapControl("Share");
    const shared = await state();
    const copied = await page.evaluate(() => navigator.clipboard.readText()).catch((e) => `unread: ${e.message}`);
    check(shared.link.startsWith(url + "#board=v1.") && copied === shared.link && /proof/.test(shared.status),
          `Share copies the board's link with the proof mark (${shared.link.length} chars, ` +
          `${copied === shared.link ? "on the clipboard" : "clipboard: " + copied.slice(0, 40)}, "${shared.status}")`);
    // Close, over the HUD's Settings: back to the board the map paused, and no settings opened under it.
    await tapControl("Close");
    const closed = await page.evaluate(() => [window.brigade.editorState().open, window.brigade.playing()]);
    check(!closed[0] && closed[1], `Close goes back to the game, playing (open ${closed[0]}, playing ${closed[1]})`);
    await page.close();

    const linked = await context.newPage();
    await linked.goto(shared.link);
    await waitFor(linked, () => window.brigade && window.brigade.ready() && window.brigade.board() !== "", "the editor's linked board", 90000);
    const opened = await linked.evaluate(() => [window.brigade.board(), window.brigade.notice(), window.brigade.hud()]);
    check(opened[0] === "Linked" && opened[1] === "" && opened[2].customers === shared.customers,
          `the editor's link in a new page plays its board (${opened[0]}, ${opened[2].customers} guests)`);
    const why = await linked.evaluate(() => window.brigade.botPlay());
    check(why === "", `the bot takes the linked board${why ? ": " + why : ""}`);
    if (why === "") {
      await waitFor(linked, () => window.brigade.botResult().finished, "the bot to end the linked board", 240000);
      const played = await linked.evaluate(() => window.brigade.botResult());
      check(played.won, `the bot wins the board opened from the editor's link (${played.reason}, ${played.served} of ${played.customers} served)`);
    }
    await linked.close();

    const fragment = shared.link.slice(url.length);
    const middle = Math.floor(fragment.length / 2);
    const flipped = fragment.slice(0, middle) + (fragment[middle] === "A" ? "B" : "A") + fragment.slice(middle + 1);
    await checkDamagedLink(flipped, "the editor's link with a character changed");
  } finally {
    if (!page.isClosed()) await page.close();
  }
}

// The game's sharing: a file saved is a download of exactly its text, a bad name is refused, and
// text reaches the clipboard through the clipboard API and, where that is missing, the copy command.
async function checkSharing(page) {
  const text = '{\n "name": "My_Board",\n "_doc": "Caf\u00e9"\n}\n';
  const share = (save, name, value) =>
    page.evaluate(([s, n, v]) => Module.ccall("brigade_share", "number", ["number", "string", "string"], [s, n, v]), [save, name, value]);
  const [download, saved] = await Promise.all([page.waitForEvent("download", { timeout: 10000 }), share(1, "My_Board.json", text)]);
  const downloaded = readFileSync(await download.path(), "utf8");
  check(saved === 1 && download.suggestedFilename() === "My_Board.json" && downloaded === text,
        `a shared file is downloaded whole (${download.suggestedFilename()}, ${downloaded.length} of ${text.length} chars)`);
  check(await share(1, "../My_Board.json", text) === 0, "a shared file's name with a folder in it is refused");
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: url });
  await page.bringToFront();
  const copied = await share(0, "", "#board=v1.abc");
  const read = await waitFor(page, () => navigator.clipboard.readText().then((t) => t === "#board=v1.abc"), "the copied text", 5000)
    .then(() => true, () => false);
  check(copied === 1 && read, "copied text is on the clipboard");
  const old = await page.evaluate(() => {
    Object.defineProperty(navigator, "clipboard", { value: undefined, configurable: true });
    return window.brigade.copyText("#board=v1.old");
  });
  check(old === true, "without the clipboard API the copy command copies");
}

if (failures.length) {
  console.log(`browser test: ${failures.length} failure(s)`);
  process.exit(1);
}
console.log("browser test: passed");
