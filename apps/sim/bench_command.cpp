// `brigade-sim bench`: the performance figures of this build on this machine, each with its
// target. The frame figures come from the stress board (bench/boards/) played busy in-process;
// draw calls from one offscreen frame of the largest shipped board; start-up and resident memory
// from running the desktop program (next to this one) under a private Xvfb display until its
// first frame; the game's own memory from this process's counting allocator while it holds what
// the desktop game holds; size from build/web/dist; the browser figures from the browser test
// run in measuring mode (web/browser_test.mjs --figures-only), in the same run as the native ones.
#include "apps/sim/bench_command.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// This program's operator new counts allocations (one relaxed atomic add each).
#include "bench/counting_allocator.h"
#include "bench/frame_sampler.h"
#include "bench/hint_sampler.h"
#include "bench/stress_world.h"
#include <nlohmann/json.hpp>

#include "engine/audio/wav_reader.h"
#include "engine/render/font.h"
#include "engine/ui/screen.h"
#include "engine/present/offscreen_shot.h"
#include "engine/render/sprite_atlas.h"
#include "game/art/icons.h"
#include "game/art/look.h"

namespace {

namespace fs = std::filesystem;

// The length of one frame at 60 Hz. MeasureHint's time is also printed as a share of it, so the
// stress figure and the hint figure can be compared directly.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;  // 16.7 ms
// The wording of the targets in Lines ("target 1.2%", "targets 50, 100000", "target 0.3 s") is
// plain text and not built from these constants, so a changed target has to be changed in both
// places.
constexpr double kTargetFrameShare = 0.012;        // of the budget (0.2 ms)
constexpr int kTargetDrawCalls = 50;
constexpr long long kTargetTriangles = 100000;
constexpr double kTargetStartupSeconds = 0.3;
// An odd count gives the median a true middle: with five sorted times, index 5 / 2 = 2 has two on
// either side.
constexpr int kStartupRuns = 5;  // starts measured after the one that fills the bake cache
constexpr double kTargetOwnMemoryMb = 40.0;
constexpr double kTargetWebKiB = 450.0;
constexpr double kTargetChurnAllocations = 5.0;  // mean, frames that make or free objects
// The slow phone (browser test, CPU 4x slower, slow 4G, first visit).
constexpr double kTargetPhoneFirstFrameMs = 2000.0;
constexpr double kTargetPhoneFirstInputMs = 2500.0;
constexpr double kTargetPhoneStressFrameMs = 8.0;
constexpr double kTargetWasmNativeRatio = 3.0;

// Bytes in one MB as this report uses it (1024 squared). The resident size divides KiB by 1024 and
// so lands in the same unit, which lets the two be subtracted in Lines.
constexpr double kMb = 1024.0 * 1024.0;

// What the game itself holds, in bytes (heap blocks counted by operator new).
struct OwnMemory {
  // What stays live after the scene has been destroyed, less what was live before it was made.
  int64_t content = 0;  // templates and data assets as loaded and kept
  // What goes away when the scene is destroyed, so nothing cached by the loading is counted here a
  // second time.
  int64_t scene = 0;    // the game scene with the largest board playing (objects, components, services)
  int64_t atlases = 0;  // the sprite atlas and the font's distance field, CPU side
  int64_t audio = 0;    // every clip the sound catalogue names, decoded
  // Read from the file's size on disk and not from the allocator; 0 when the size cannot be read.
  int64_t program = 0;  // the desktop program's file (code and static data)
  [[nodiscard]] int64_t total() const { return content + scene + atlases + audio + program; }
};

// The browser test's figures (web/browser_test.mjs --figures).
struct PhoneFigures {  // the slow phone: CPU throttled, slow 4G, first visits
  std::string viewport;
  // The zeros here and below are also what a key absent from the browser test's JSON reads as.
  double cpuSlowdown = 0;
  int starts = 0;
  double firstFrameMs = 0, firstInputMs = 0;
  // Lines prints the next visit only when nextFirstFrameMs is above 0, so a report without it
  // gives no line instead of a start of 0 s.
  double nextFirstFrameMs = 0, nextFirstInputMs = 0;  // the same phone's next visit (kept drawings, offline copy)
  long long firstVisitBytes = 0;
  int downloads = 0, files = 0;
  // File names joined with ", "; empty means that the report named none, which is printed as "each
  // file once".
  std::string downloadedTwice;
  double stepMeanMs = 0, drawMeanMs = 0, frameMeanMs = 0;
};

// The unthrottled page's figures, with the slow phone's nested inside because both come from one
// run of the browser test. The step, draw and frame times are means; frameIntervalMs is a median.
struct BrowserFigures {
  std::optional<PhoneFigures> phone;
  std::string viewport;
  double firstFrameMs = 0, firstInputMs = 0;
  double stepMeanMs = 0, drawMeanMs = 0, frameMeanMs = 0, frameIntervalMs = 0;
  int steps = 0, frames = 0;
};

// Filled by the Measure functions one after another, then read by Lines and Markdown. An empty
// optional means "not measured", and the note beside it holds the reason to print, so a
// measurement that gives up should set its note and leave the optional alone.
struct Figures {
  bench::FrameSummary stress;
  bench::BoardLoad stressLoad;
  double steadyAllocMedian = 0;
  std::string largestBoard;
  // Set as a pair from one rendered frame, so the two targets are judged on the same picture.
  std::optional<std::pair<int, long long>> draw;  // draw calls, triangles
  std::string drawNote;
  // MeasureStartup sets both or neither, which is why the two share startupNote.
  std::optional<double> startupSeconds, residentMb;
  std::string startupNote;
  // webBrotliBytes is set only when every counted file was packed by brotli, so it covers the same
  // files as webBytes.
  std::optional<long long> webBytes, webBrotliBytes;
  std::string webFiles;
  std::optional<OwnMemory> own;
  std::string ownNote;
  std::optional<BrowserFigures> browser;
  std::string browserNote;
  std::optional<double> hintMs;  // one hint on the largest shipped board, median
  int hintPresses = 0;
};

// Formats with a set number of decimals, e.g. Fixed(16.6667, 1) gives "16.7". snprintf cuts
// anything longer than 63 characters instead of running past the buffer.
std::string Fixed(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// Takes the first "model name" entry, as /proc/cpuinfo repeats it for each logical processor.
// Without such an entry, or when the file cannot be opened, the loop ends without a match and the
// fallback is returned.
std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0) {
      const size_t colon = line.find(':');
      // Skips the colon and the space after it: "model name : Foo 9" gives "Foo 9".
      return colon == std::string::npos ? line : line.substr(colon + 2);
    }
  return "unknown CPU";
}

// The folder of the running executable, whatever the working directory is, so that the desktop
// program is found beside it. Falls back to the working directory when the link cannot be read.
fs::path SelfDir() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path(".") : self.parent_path();
}

// The frames of the busy stress board: cost and allocations.
bool MeasureStress(int frames, Figures& f) {
  bench::StressWorld world(bench::kStressBoard, true);
  if (!world.ok()) return false;
  // 180 steps are three seconds at 60 Hz. Their samples are thrown away, so the frames in which
  // the board is still filling up do not lower the figures.
  bench::SampleFrames(world, 180);  // lines fill with cooks, customers reach the tables
  // Measures on the same, now busy world, and also records the board's load, which Markdown
  // quotes.
  const std::vector<bench::FrameSample> samples = bench::SampleFrames(world, frames, &f.stressLoad);
  f.stress = bench::Summarize(samples);
  // Only frames in which no scene object was made or freed count here; one spawning frame would
  // otherwise hide whether ordinary frames allocate.
  std::vector<uint64_t> steady;
  for (const auto& s : samples)
    if (s.steady) steady.push_back(s.allocations);
  std::sort(steady.begin(), steady.end());
  // With an even count this takes the upper of the two middle values: for 0, 0, 2, 4 it is index
  // 2, so 2. With no steady frame the median stays 0.
  if (!steady.empty()) f.steadyAllocMedian = static_cast<double>(steady[steady.size() / 2]);
  return true;
}

// One offscreen frame of the largest shipped board, three seconds into a busy game.
void MeasureDraw(Figures& f) {
  // Kept in the figures before anything can fail, because the hint line in Lines and the text in
  // Markdown name this board too.
  f.largestBoard = bench::LargestShippedBoard();
  const glm::ivec2 size{1080, 1920};
  // Set before the world is made, so its widgets lay out for the size the picture is rendered at.
  // The screen is shared by the whole process and is not put back here, so the measurements that
  // follow start from this size.
  engine::screen().SetSize(glm::vec2(size));
  bench::StressWorld world(f.largestBoard, true);
  if (!world.ok()) {
    f.drawNote = "board could not be played";
    return;
  }
  for (int i = 0; i < 180; ++i) {
    // The upkeep that holds the board in its busy state goes before each step; without it the
    // board could run dry or end within the three seconds.
    world.Maintain();
    world.Step();
  }
  engine::SpriteAtlas atlas;
  if (!art::BuildGameAtlas(atlas)) {
    f.drawNote = "no sprite atlas";
    return;
  }
  // The process id in the name keeps two benches running at once from writing to the same file.
  const std::string png = (fs::temp_directory_path() / ("brigade-bench-" + std::to_string(getpid()) + ".png")).string();
  // Only the statistics of the shot are wanted; the picture itself is removed straight after. The
  // look is applied through the callback so that its cost in draw calls is counted as well.
  const engine::OffscreenShot shot = engine::RenderSceneToPng(world.scene(), size, &atlas, png,
                                                              [](engine::DrawList& list) { art::ApplyKitchenLook(list); });
  std::error_code ec;
  // With an error code given, remove reports a missing file there instead of throwing, so a failed
  // shot still reaches the note below.
  fs::remove(png, ec);
  if (shot.ok) f.draw = std::make_pair(shot.stats.drawCalls, shot.stats.triangles);
  else f.drawNote = "offscreen rendering failed";
}

// Presses of the hint button on the largest shipped board kept busy: the planner's next move.
void MeasureHint(Figures& f) {
  constexpr int kPresses = 200;
  bench::StressWorld world(bench::LargestShippedBoard(), true);
  if (!world.ok()) return;
  bench::SampleFrames(world, 180);  // lines fill with cooks, customers order
  const double ms = bench::MedianHintMs(world, kPresses);
  // A negative time means that no median was obtained. hintMs then stays empty and Lines reports
  // the hint as not measured.
  if (ms < 0) return;
  f.hintMs = ms;
  f.hintPresses = kPresses;
}

// Starts a program and returns its process id to the caller at once, or -1 when fork fails. The
// child never returns from here: it either becomes the program or leaves with 127. The caller has
// to wait for the id it gets. Each env entry has the form "NAME=VALUE" and is added to the
// inherited environment.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, bool quiet) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // putenv keeps the pointer and does not copy the text. That holds here because the strings
  // outlive the call to execvp, and the parent's own environment is untouched after the fork.
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  if (quiet) {
    if (FILE* null = std::fopen("/dev/null", "w")) {
      // Points standard output and standard error at /dev/null, and both stay that way across the
      // exec, so the program's messages do not mix with the printed figures.
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // execvp finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  // A name without a slash, such as Xvfb, is looked up in PATH; the desktop program's path is used
  // as it stands. The call returns only when it fails.
  execvp(argv[0], argv.data());
  // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent, which
  // would otherwise print the parent's pending output twice. The code 127 shows up in the caller's
  // wait status.
  _exit(127);
}

// The desktop program under a private Xvfb display, quitting after its first frame.
void MeasureStartup(Figures& f) {
  const fs::path desktop = SelfDir() / "brigade";
  std::error_code ec;
  if (!fs::exists(desktop, ec)) {
    f.startupNote = "not built (" + desktop.string() + " missing)";
    return;
  }
  // Looks for the first display number from 90 up that has no socket file, so a display in use is
  // left alone: with X90 and X91 present it takes 92.
  int display = 90;
  while (display < 140 && fs::exists("/tmp/.X11-unix/X" + std::to_string(display), ec)) ++display;
  const std::string name = ":" + std::to_string(display);
  const pid_t xvfb = Spawn({"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, true);
  // Catches a failed fork only. When Xvfb is not installed the fork succeeds and the child leaves
  // with 127; that case shows below, as a socket that never appears.
  if (xvfb < 0) {
    f.startupNote = "Xvfb could not be started";
    return;
  }
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  // The socket file is the sign that the server is up. It is polled every 50 ms for at most 100
  // rounds, about five seconds; starting the game earlier would make it fail for want of a
  // display.
  for (int i = 0; i < 100 && !fs::exists(socket, ec); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!fs::exists(socket, ec)) {
    f.startupNote = "Xvfb did not come up";
  } else {
    // One start fills the bake cache (as any start after a build does), then the median of the
    // next few: the machine is shared, so one start alone moves by a tenth or more.
    const std::string save = (fs::temp_directory_path() / ("brigade-bench-" + std::to_string(getpid()) + ".db")).string();
    // A bake cache of the measured program's own: the user's is shared with every other build
    // started meanwhile, whose icons would replace this one's and make each start a cold one.
    const fs::path cache = fs::temp_directory_path() / ("brigade-bench-cache-" + std::to_string(getpid()));
    std::vector<double> seconds;
    double residentMb = 0;
    // Runs from 0 to kStartupRuns inclusive, so six starts for five measured ones.
    for (int run = 0; run <= kStartupRuns; ++run) {
      // Taken before the fork and read again after the wait, so the time covers the process from
      // its creation to its exit, not just the time to the first picture.
      const auto t0 = std::chrono::steady_clock::now();
      // --frames 1 makes the program quit by itself after one displayed frame. The temporary save
      // keeps the player's own progress out of the measurement.
      const pid_t game = Spawn({desktop.string(), "--frames", "1", "--save", save, "--size", "540x960"},
                               {"DISPLAY=" + name, "XDG_CACHE_HOME=" + cache.string()}, true);
      int status = 0;
      rusage usage{};
      // wait4 gives the resource usage of this one child. The usage of all children together would
      // bring in Xvfb and the earlier starts.
      const pid_t done = game > 0 ? wait4(game, &status, 0, &usage) : -1;
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      // Removed after each start, so the next one does not open the save left by the last.
      fs::remove(save, ec);
      // One failed start drops the whole measurement, the warming one included: clearing the times
      // keeps startupSeconds and residentMb empty, so the note is printed instead. A child ended
      // by a signal has no exit code and is noted as -1.
      if (done != game || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        f.startupNote = "the desktop program failed (exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        seconds.clear();
        break;
      }
      // The first start fills the bake cache. It has to succeed but is not counted.
      if (run == 0) continue;
      seconds.push_back(took);
      // Memory is reported as the highest peak of the counted starts, while time is reported as
      // their median.
      residentMb = std::max(residentMb, static_cast<double>(usage.ru_maxrss) / 1024.0);  // ru_maxrss is in KiB
    }
    fs::remove_all(cache, ec);
    if (!seconds.empty()) {
      std::sort(seconds.begin(), seconds.end());
      f.startupSeconds = seconds[seconds.size() / 2];
      f.residentMb = residentMb;
    }
  }
  // Reached whether or not the server came up or the game ran, so no Xvfb is left behind. The wait
  // after it collects the child, which would otherwise stay as a zombie until the bench ends.
  kill(xvfb, SIGTERM);
  int ignored = 0;
  waitpid(xvfb, &ignored, 0);
}

// What the game holds, the desktop program's parts without the GL driver: measured first, while
// the content caches are cold, as differences of the bytes live through operator new.
void MeasureOwnMemory(const fs::path& root, Figures& f) {
  OwnMemory own;
  const std::string board = bench::LargestShippedBoard();
  // Everything below is a difference from this reading. Content cached by an earlier measurement
  // would already be in it and would be missing from own.content.
  const int64_t start = bench::LiveBytes();
  int64_t withScene = 0;
  {
    bench::StressWorld world(board, false);
    if (!world.ok()) {
      f.ownNote = "board " + board + " could not be played";
      return;
    }
    for (int i = 0; i < 180; ++i) world.Step();
    // Read inside the block, while the world is still alive; the closing brace destroys it before
    // the next reading.
    withScene = bench::LiveBytes();
  }
  const int64_t afterScene = bench::LiveBytes();  // the scene is gone; the loaded content stays cached
  // For example, with 10 MB live at the start, 50 with the scene and 22 after it, the content is
  // 22 - 10 = 12 MB and the scene 50 - 22 = 28 MB.
  own.content = afterScene - start;
  own.scene = withScene - afterScene;

  const int64_t beforeAtlases = bench::LiveBytes();
  // The atlas and both fonts are declared after the reading and outside any inner block, so they
  // are still held when the difference is taken.
  engine::SpriteAtlas atlas;
  engine::Font font, bold;
  if (!art::BuildGameAtlas(atlas) || !font.Load(engine::kDefaultFontPath) || !bold.Load(engine::kDefaultBoldFontPath)) {
    f.ownNote = "the atlases could not be built";
    return;
  }
  own.atlases = bench::LiveBytes() - beforeAtlases;

  const int64_t beforeAudio = bench::LiveBytes();
  // Holds every decoded clip until the reading below; a clip dropped after loading would not show
  // in the difference.
  std::vector<engine::AudioClip> clips;
  std::ifstream catalogue(root / "content" / "Sounds.json");
  const std::string text((std::istreambuf_iterator<char>(catalogue)), std::istreambuf_iterator<char>());
  std::error_code ec;
  // A file counts when the catalogue's text has its name in quotes: ding.wav needs "sounds/ding",
  // and the closing quote keeps "sounds/dingdong" from matching it. The text is searched without
  // being parsed as JSON. A folder that cannot be opened gives no entries.
  for (const auto& entry : fs::directory_iterator(root / "content" / "sounds", ec))
    if (entry.path().extension() == ".wav" && text.find("\"sounds/" + entry.path().stem().string() + "\"") != std::string::npos)
      clips.push_back(engine::LoadWavClip(entry.path().string()));
  own.audio = bench::LiveBytes() - beforeAudio;

  own.program = static_cast<int64_t>(fs::file_size(SelfDir() / "brigade", ec));
  // On an error file_size returns the largest unsigned value, which would become -1 here, so it is
  // replaced by 0.
  if (ec) own.program = 0;
  // Assigned only when all the parts are there, so the sum is never judged against its target with
  // the scene or the atlases missing.
  f.own = own;
}

// The browser test in measuring mode: the phone page's start-up and the stress board in wasm.
void MeasureBrowser(const fs::path& root, const fs::path& dist, Figures& f) {
  std::error_code ec;
  // Checked first, since without the wasm file there is nothing for the browser test to load.
  if (!fs::exists(dist / "brigade.wasm", ec)) {
    f.browserNote = "no web build in " + dist.string();
    return;
  }
  const std::string out = (fs::temp_directory_path() / ("brigade-bench-" + std::to_string(getpid()) + ".json")).string();
  // The paths are in single quotes so that one with spaces reaches the test as one argument. The
  // test's own output is dropped; the figures come back through the file given to --figures.
  const std::string cmd = "node '" + (root / "web" / "browser_test.mjs").string() + "' --figures-only --dist '" +
                          dist.string() + "' --figures '" + out + "' > /dev/null 2>&1";
  // The result is a wait status and not the exit code itself, hence the WIFEXITED and WEXITSTATUS
  // below.
  const int status = std::system(cmd.c_str());
  std::ifstream in(out);
  if (status != 0 || !in) {
    f.browserNote = "the browser test did not measure (exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                    "; node, chromium and web/node_modules/playwright-core are needed)";
    fs::remove(out, ec);
    return;
  }
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // is tested after the file is removed.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  fs::remove(out, ec);
  if (j.is_discarded() || !j.is_object()) {
    f.browserNote = "the browser figures could not be read";
    return;
  }
  // Each value() call falls back to its default when the key is absent, so a report with fewer
  // figures is still accepted and shows zeros, or "?" for the viewport.
  BrowserFigures b;
  b.viewport = j.value("viewport", std::string("?"));
  b.firstFrameMs = j.value("firstFrameMs", 0.0);
  b.firstInputMs = j.value("firstInputMs", 0.0);
  b.stepMeanMs = j.value("stressStepMeanMs", 0.0);
  b.drawMeanMs = j.value("stressDrawMeanMs", 0.0);
  b.frameMeanMs = j.value("stressFrameMeanMs", 0.0);
  b.frameIntervalMs = j.value("stressFrameIntervalMedianMs", 0.0);
  b.steps = j.value("stressSteps", 0);
  b.frames = j.value("stressFrames", 0);
  // The slow phone's part is optional. Without it b.phone stays empty and Lines says that the test
  // gave none.
  if (j.contains("phone") && j["phone"].is_object()) {
    const nlohmann::json& p = j["phone"];
    PhoneFigures phone;
    phone.viewport = p.value("viewport", std::string("?"));
    phone.cpuSlowdown = p.value("cpuSlowdown", 0.0);
    phone.starts = p.value("starts", 0);
    phone.firstFrameMs = p.value("firstFrameMs", 0.0);
    phone.firstInputMs = p.value("firstInputMs", 0.0);
    phone.nextFirstFrameMs = p.value("nextVisitFirstFrameMs", 0.0);
    phone.nextFirstInputMs = p.value("nextVisitFirstInputMs", 0.0);
    // The type of the default decides the type read: 0LL reads the count as a long long, where a
    // plain 0 would read an int.
    phone.firstVisitBytes = p.value("firstVisitBytes", 0LL);
    phone.downloads = p.value("firstVisitDownloads", 0);
    phone.files = p.value("firstVisitFiles", 0);
    if (p.contains("firstVisitFilesDownloadedTwice") && p["firstVisitFilesDownloadedTwice"].is_array())
      for (const nlohmann::json& name : p["firstVisitFilesDownloadedTwice"])
        if (name.is_string()) phone.downloadedTwice += (phone.downloadedTwice.empty() ? "" : ", ") + name.get<std::string>();
    phone.stepMeanMs = p.value("stressStepMeanMs", 0.0);
    phone.drawMeanMs = p.value("stressDrawMeanMs", 0.0);
    phone.frameMeanMs = p.value("stressFrameMeanMs", 0.0);
    b.phone = phone;
  }
  f.browser = b;
}

// Bytes of every file of the web build's dist folder that a first visit downloads, each gzip -9
// compressed (how it is served), and brotli -q 11 when the brotli tool is there. The home-screen
// icons (icons/) are fetched only to install, so they are counted apart, as the build's own size
// check (web/dist_size.py --not-initial icons/) does.
void MeasureWeb(const fs::path& dist, Figures& f) {
  std::error_code ec;
  if (!fs::is_directory(dist, ec)) return;
  // Packs one file to standard output and counts the bytes, leaving nothing on disk. The pipeline
  // reports the status of wc, not of the tool, so a failure is recognised by its count.
  const auto packed = [](const std::string& tool, const fs::path& file) -> std::optional<long long> {
    const std::string cmd = tool + " -c '" + file.string() + "' 2>/dev/null | wc -c";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    long long bytes = 0;
    const bool read = std::fscanf(p, "%lld", &bytes) == 1;
    pclose(p);
    // Even an empty file packs to a few bytes of gzip or brotli framing, so 0 means that the tool
    // wrote nothing.
    if (!read || bytes == 0) return std::nullopt;
    return bytes;
  };
  // The shell's lookup succeeds only when brotli is in PATH. Knowing this once saves a failing
  // command for each file.
  const bool haveBrotli = std::system("command -v brotli > /dev/null 2>&1") == 0;
  long long total = 0, brotliTotal = 0;
  // Turns false at the first file brotli could not pack. A sum over part of the files would look
  // like a smaller download than it is.
  bool brotliAll = haveBrotli;
  int files = 0, installFiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dist, ec)) {
    // The recursive walk yields folders as well; only their files have a size to count.
    if (!entry.is_regular_file(ec)) continue;
    // The server's own compressed copies of the files counted here (web/precompress.py).
    if (entry.path().extension() == ".br" || entry.path().extension() == ".gz") continue;
    // Compares the first part of the path below dist: icons/a.png is set apart, while
    // img/icons/a.png is counted.
    if (*entry.path().lexically_relative(dist).begin() == "icons") {
      ++installFiles;
      continue;
    }
    const std::optional<long long> gz = packed("gzip -9", entry.path());
    // Gives up on the whole figure when one file cannot be packed, leaving webBytes empty instead
    // of reporting a total that is too low.
    if (!gz) return;
    total += *gz;
    if (haveBrotli) {
      const std::optional<long long> br = packed("brotli -q 11", entry.path());
      if (br) brotliTotal += *br;
      else brotliAll = false;
    }
    ++files;
  }
  if (files == 0) return;
  f.webBytes = total;
  if (brotliAll) f.webBrotliBytes = brotliTotal;
  f.webFiles = std::to_string(files) + " files";
  if (installFiles > 0) f.webFiles += "; " + std::to_string(installFiles) + " home-screen icons fetched only to install not counted";
}

std::string Verdict(bool met) { return met ? "(target met)" : "(target MISSED)"; }

// Turns the figures into finished sentences, one per string. BenchCommand prints them and Markdown
// sets each one behind a "- ", so a string must not contain a line break. Every group has a second
// form for when it was not measured.
std::vector<std::string> Lines(const Figures& f) {
  std::vector<std::string> out;
  // A median of 0.15 ms is 0.15 / 16.67 = 0.009 of the frame; it prints as 0.90% and meets the
  // target of 0.012.
  const double share = f.stress.medianMs / kFrameBudgetMs;
  out.push_back("stress frame: " + Fixed(share * 100.0, 2) + "% of a 16.7 ms frame (median " + Fixed(f.stress.medianMs, 3) +
                " ms, p10 " + Fixed(f.stress.p10Ms, 3) + " ms, p90 " + Fixed(f.stress.p90Ms, 3) + " ms, " +
                std::to_string(f.stress.frames) + " frames; target 1.2%) " + Verdict(share <= kTargetFrameShare));
  // The verdict asks for no steady frame at all that allocates. That is stricter than a median of
  // 0, which still allows almost half of the frames to allocate.
  out.push_back("allocations per steady frame: " + Fixed(f.steadyAllocMedian, 0) + " median, " +
                Fixed(f.stress.allocationsPerSteadyFrame, 2) + " mean, " + std::to_string(f.stress.steadyFramesAllocating) + " of " +
                std::to_string(f.stress.steadyFrames) + " steady frames allocate (max " +
                std::to_string(f.stress.maxSteadyAllocations) + "; " + Fixed(f.stress.allocationsPerFrame, 1) +
                " per frame over all frames) " + Verdict(f.stress.steadyFramesAllocating == 0));
  out.push_back("allocations per frame that makes or frees objects: " + Fixed(f.stress.allocationsPerChurnFrame, 1) +
                " mean, max " + std::to_string(f.stress.maxChurnAllocations) + " (" + std::to_string(f.stress.churnFrames) +
                " of " + std::to_string(f.stress.frames) + " frames; target a few) " +
                Verdict(f.stress.allocationsPerChurnFrame <= kTargetChurnAllocations));
  // One verdict covers both figures, so too many triangles miss the target even with few draw
  // calls.
  if (f.draw)
    out.push_back("draw calls: " + std::to_string(f.draw->first) + ", triangles: " + std::to_string(f.draw->second) +
                  " per frame on " + f.largestBoard + " (targets 50, 100000) " +
                  Verdict(f.draw->first <= kTargetDrawCalls && f.draw->second <= kTargetTriangles));
  else
    out.push_back("draw calls: not measured (" + f.drawNote + ")");
  if (f.hintMs)
    out.push_back("one hint (the planner's next move, one press of the hint button) on " + f.largestBoard + ": " +
                  Fixed(*f.hintMs, 3) + " ms, " + Fixed(*f.hintMs / kFrameBudgetMs * 100.0, 1) + "% of a 16.7 ms frame (median of " +
                  std::to_string(f.hintPresses) + " presses on the busy board; it runs once per press, never per frame)");
  else
    out.push_back("one hint: not measured (the largest board could not be played)");
  if (f.startupSeconds)
    out.push_back("desktop start-up to first frame: " + Fixed(*f.startupSeconds, 3) + " s (whole process, median of " + std::to_string(kStartupRuns) + " starts with the bake cache filled; target 0.3 s) " +
                  Verdict(*f.startupSeconds <= kTargetStartupSeconds));
  else
    out.push_back("desktop start-up to first frame: not measured (" + f.startupNote + ")");
  if (f.residentMb)
    out.push_back("desktop peak resident memory: " + Fixed(*f.residentMb, 1) +
                  " MB (whole process, split in the next two lines; the target is on the game's own part)");
  else
    out.push_back("desktop peak resident memory: not measured (" + f.startupNote + ")");
  if (f.own) {
    const OwnMemory& m = *f.own;
    const double own = static_cast<double>(m.total()) / kMb;
    out.push_back("game's own memory: " + Fixed(own, 1) + " MB (content " + Fixed(static_cast<double>(m.content) / kMb, 1) +
                  ", scene " + Fixed(static_cast<double>(m.scene) / kMb, 1) + ", atlases " +
                  Fixed(static_cast<double>(m.atlases) / kMb, 1) + ", audio " + Fixed(static_cast<double>(m.audio) / kMb, 1) +
                  ", program " + Fixed(static_cast<double>(m.program) / kMb, 1) + "; target 40 MB) " +
                  Verdict(own <= kTargetOwnMemoryMb));
    // The rest after taking the game's own part away: 120 MB resident less 30 MB own gives 90 MB.
    // It is held at 0 or above because the two are measured in different processes, and the
    // program's file counts in full even if not all of it is resident.
    if (f.residentMb)
      out.push_back("GL driver and system libraries: " + Fixed(std::max(0.0, *f.residentMb - own), 1) +
                    " MB of the desktop's resident memory (the rest of it; no target)");
  } else {
    out.push_back("game's own memory: not measured (" + f.ownNote + ")");
  }
  if (f.webBytes) {
    // The limit of 450 KiB is 460800 bytes.
    const double kib = static_cast<double>(*f.webBytes) / 1024.0;
    out.push_back("web initial download: " + Fixed(kib, 1) + " KiB gzip -9" +
                  (f.webBrotliBytes ? ", " + Fixed(static_cast<double>(*f.webBrotliBytes) / 1024.0, 1) + " KiB brotli -q 11"
                                    : std::string(", brotli not measured (no brotli tool)")) +
                  " (" + f.webFiles + "; target 450 KiB gzip) " + Verdict(kib <= kTargetWebKiB));
  } else {
    out.push_back("web initial download: not built");
  }
  if (f.browser) {
    const BrowserFigures& b = *f.browser;
    out.push_back("browser start-up on a " + b.viewport + " phone: first frame " + Fixed(b.firstFrameMs, 0) +
                  " ms, first frame taking input " + Fixed(b.firstInputMs, 0) + " ms after navigation (no target)");
    out.push_back("browser stress frame: " + Fixed(b.frameMeanMs, 3) + " ms (game step " + Fixed(b.stepMeanMs, 3) +
                  " ms, drawing submitted " + Fixed(b.drawMeanMs, 3) + " ms; means of " + std::to_string(b.steps) +
                  " steps and " + std::to_string(b.frames) + " frames; the software renderer shows a frame every " +
                  Fixed(b.frameIntervalMs, 0) + " ms; no target)");
    // Compares mean with mean, as the browser gives no usable median, and only when the native
    // mean is above 0, since it is the divisor. A wasm step of 0.4 ms against 0.2 ms native prints
    // 2.00.
    if (f.stress.meanMs > 0)
      out.push_back("wasm/native stress step: " + Fixed(b.stepMeanMs / f.stress.meanMs, 2) + " (wasm mean " +
                    Fixed(b.stepMeanMs, 3) + " ms, native mean " + Fixed(f.stress.meanMs, 3) + " ms, this run; target 3) " +
                    Verdict(b.stepMeanMs / f.stress.meanMs <= kTargetWasmNativeRatio));
    if (b.phone) {
      const PhoneFigures& p = *b.phone;
      // The shared start of the phone lines. The viewport and the slowdown come from the report;
      // the network's speed and delay are fixed text and have to follow the browser test by hand.
      const std::string phone = "slow phone (" + p.viewport + ", CPU " + Fixed(p.cpuSlowdown, 0) + "x slower, slow 4G 1.6 Mbit/s 150 ms)";
      out.push_back(phone + " first game frame: " + Fixed(p.firstFrameMs / 1000.0, 2) + " s after navigation (median of " +
                    std::to_string(p.starts) + " first visits; target 2.0 s) " + Verdict(p.firstFrameMs <= kTargetPhoneFirstFrameMs));
      out.push_back(phone + " first touch accepted: " + Fixed(p.firstInputMs / 1000.0, 2) + " s after navigation (target 2.5 s) " +
                    Verdict(p.firstInputMs <= kTargetPhoneFirstInputMs));
      if (p.nextFirstFrameMs > 0)
        out.push_back(phone + " next visit (the offline copy and the kept icons and font fields): first game frame " +
                      Fixed(p.nextFirstFrameMs / 1000.0, 2) + " s, first touch accepted " + Fixed(p.nextFirstInputMs / 1000.0, 2) +
                      " s (no target)");
      out.push_back(phone + " stress frame: " + Fixed(p.frameMeanMs, 2) + " ms (game step " + Fixed(p.stepMeanMs, 2) +
                    " ms, drawing submitted " + Fixed(p.drawMeanMs, 2) + " ms; target 8 ms) " +
                    Verdict(p.frameMeanMs <= kTargetPhoneStressFrameMs));
      std::string bytes = "bytes sent on a first visit: " + Fixed(static_cast<double>(p.firstVisitBytes) / 1024.0, 1) +
                          " KiB (median; counted by the server until the offline copy is installed, " +
                          std::to_string(p.downloads) + " downloads of " + std::to_string(p.files) + " files";
      // Puts the packed size from MeasureWeb beside the bytes the server counted, so that files
      // sent twice or left out stand out.
      if (f.webBrotliBytes)
        bytes += "; the download is " + Fixed(static_cast<double>(*f.webBrotliBytes) / 1024.0, 1) + " KiB brotli";
      bytes += p.downloadedTwice.empty() ? "; each file once)" : "; downloaded twice: " + p.downloadedTwice + ")";
      out.push_back(bytes);
    } else {
      out.push_back("slow phone figures: not measured (the browser test gave none)");
    }
  } else {
    out.push_back("browser figures: not measured (" + f.browserNote + ")");
  }
  return out;
}

// Builds the whole document from the lines already printed, so the file and the terminal show the
// same figures.
std::string Markdown(const Figures& f, const std::vector<std::string>& lines) {
  std::ostringstream md;
  md << "# Performance\n\n"
     << "Figures of the release build, written by `brigade-sim bench --write docs/performance.md` "
        "(build with `cmake --preset release && cmake --build --preset release`; run from the repository root).\n\n"
     << "Machine: " << CpuModel() << ", " << std::thread::hardware_concurrency() << " cores. "
     << "Timings are of whole frames or whole processes on a shared machine; other work running at the same time "
        "moves them by 10-30%.\n\n"
     << "## Figures\n\n";
  for (const std::string& line : lines) md << "- " << line << "\n";
  // The settings named in this text (180 warm-up steps, 1080x1920, three seconds) are written out
  // by hand, so a change in the Measure functions has to be repeated here. The board's load and
  // name do come from the figures.
  md << "\n## What is measured\n\n"
     << "- **Stress board** (`bench/boards/_Levels/Stress.json`, written by `tools/bench/make_stress_board.py`): "
     << f.stressLoad.stations << " stations, lines laid from every cook station as a player would (" << f.stressLoad.lines
     << " lines), on average " << f.stressLoad.cooksInFlight << " cooks in flight, " << f.stressLoad.customers
     << " customers on the floor, " << f.stressLoad.coins << " coins lying, " << f.stressLoad.objects
     << " scene objects. Hearts and the level clock are held so the board never ends; coins are topped up between "
        "frames. The board is loaded through a temporary content folder that overlays `bench/boards/` on `content/`.\n"
     << "- **Frame cost**: wall time of one 60 Hz `GameSession::Step` (game logic, physics, navigation, routines, "
        "tweens, widget layout; no rendering), median of the measured frames.\n"
     << "- **Allocations**: global `operator new` calls counted during a frame. A *steady* frame is one in which no "
        "scene object was made or freed (the scene counts both).\n"
     << "- **Draw calls and triangles**: one offscreen 1080x1920 frame of the largest shipped board (" << f.largestBoard
     << ") after three seconds of busy play, with the game's look and sprites.\n"
     << "- **Start-up and memory**: `build/bin/brigade --frames 1` under a private Xvfb display: wall time of the whole "
        "process (window, renderer, content, first frame, exit) and the child's peak resident set (`wait4`), with a bake "
        "cache of its own filled by one start before the measured ones.\n"
     << "- **One hint**: wall time of `BoardPlanner::Next` with a fresh plan on the largest shipped board (" << f.largestBoard
     << ") kept busy as above, one press per frame of play: what a press of the hint button computes.\n"
     << "- **Game's own memory**: bytes live through `operator new` (a counting allocator in `brigade-sim`) while this "
        "process holds what the desktop game holds: the loaded content (templates and data assets, kept cached), the "
        "game scene with the largest board (" << f.largestBoard << ") after three seconds of play, the sprite atlas and the "
        "distance fields of the font's two faces (CPU side; the GL driver keeps its own copies), every clip the sound catalogue names, "
        "decoded; plus the desktop program's file. The GL driver's part is the desktop's resident memory less this.\n"
     << "- **Web size**: every file of `build/web/dist` a first visit downloads (all but the home-screen icons in "
        "`icons/`, fetched only to install), gzip -9 and brotli -q 11 compressed, summed. The build packs "
        "content with compact JSON, only the sound clips something names (IMA ADPCM), and the font cut to the glyphs of "
        "the content's and code's texts (`web/pack_content.py`).\n"
     << "- **Browser**: `web/browser_test.mjs --figures-only` in headless Chromium (SwiftShader, no GPU) as a "
        "360x640 touch phone at 3x: the first visit's `performance.now()` at the end of the first drawn frame and of the "
        "first frame whose board takes input; then the page's hidden switch `?stress` plays the same stress board held "
        "the same way, 180 warm-up steps, then 1200 timed steps (eight a frame) and the drawing of each frame. Browsers "
        "coarsen the clock to 0.1 ms, so means are given; the wasm/native ratio divides the wasm mean step by the native "
        "mean stress frame of the same run.\n\n"
     << "The Google Benchmark programs give the same frame figures with repetitions and spread: "
        "`build/bin/bench/game_frame_bench` (stress frame, largest board frame, steady-frame allocations, one hint on "
        "the largest and the stress board, the bot's whole run in simulated frames per second), `build/bin/bench/engine_services_bench` (physics queries, "
        "trigger contacts, path finding, tween updates, widget layout) and `build/bin/bench/start_up_bench` (drawing every icon, "
        "the first screen's atlas, the board of the day).\n\n";
  // The analysis (where the time goes, what was done) is written by hand beside the figures.
  std::ifstream analysis("docs/performance_analysis.md");
  std::string line;
  // Reads the first line only to step over it; what is left in the stream is the analysis proper.
  std::getline(analysis, line);  // its first line says where it goes
  // Copies the rest of the file in one go. The path is relative, so it is found only from the
  // repository root. When nothing can be copied md is marked as failed, yet str() still returns
  // all the text before it; anything streamed after this line would then be lost.
  md << analysis.rdbuf();
  return md.str();
}

}  // namespace

// Reads the options, measures, prints and, if asked, writes the document. Returns 0 on success and
// 2 for wrong options, a missing repository, an unplayable stress board or a file that cannot be
// written. Other measurements that fail leave only a note and do not change the result.
int BenchCommand(int argc, char** argv) {
  std::string write;
  // 1200 frames are 20 seconds of play at 60 Hz.
  int frames = 1200;
  fs::path webDist;
  bool browser = true;
  // Starts at 0 because argv holds only the options here, without the program's name.
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // An option that needs a value matches only when another argument follows, so a trailing
    // --write ends in the usage text.
    if (arg == "--write" && hasValue) write = argv[++i];
    else if (arg == "--frames" && hasValue) frames = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--web-dist" && hasValue) webDist = argv[++i];
    else if (arg == "--no-browser") browser = false;
    else {
      std::fprintf(stderr, "usage: brigade-sim bench [--write FILE] [--frames N] [--web-dist DIR] [--no-browser]\n");
      return 2;
    }
  }
  const fs::path root = bench::RepoRoot();
  if (root.empty()) {
    std::fprintf(stderr, "brigade-sim bench: run it inside the repository (no content/Properties.json found)\n");
    return 2;
  }
  // Filled in after the options are read, since the default depends on the repository's root.
  if (webDist.empty()) webDist = root / "build" / "web" / "dist";

  Figures f;
  // Has to stay first: the other measurements load the same content, and what they leave cached
  // would be missing from its differences.
  MeasureOwnMemory(root, f);
  // The one measurement the rest cannot do without: the frame lines, the wasm ratio and the
  // document's text all use its figures.
  if (!MeasureStress(frames, f)) {
    std::fprintf(stderr, "brigade-sim bench: the stress board could not be played\n");
    return 2;
  }
  // Goes before Lines for the hint as well, since the hint's sentence takes the board's name from
  // what this stores.
  MeasureDraw(f);
  MeasureHint(f);
  MeasureStartup(f);
  MeasureWeb(webDist, f);
  if (browser) MeasureBrowser(root, webDist, f);
  else f.browserNote = "--no-browser";

  const std::vector<std::string> lines = Lines(f);
  // Printed before the file is written, so the figures are not lost when writing fails.
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  if (!write.empty()) {
    std::ofstream out(write);
    out << Markdown(f, lines);
    // A stream that could not be opened stays failed through the writing, so this one test covers
    // that case too.
    if (!out) {
      std::fprintf(stderr, "brigade-sim bench: could not write %s\n", write.c_str());
      return 2;
    }
    std::printf("wrote %s\n", write.c_str());
  }
  return 0;
}
