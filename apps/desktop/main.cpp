// brigade: the desktop game. A portrait window (resizable, honouring the pixel density), the
// left mouse button as the primary pointer, the game stepped at a fixed 60 frames a second from
// the measured (clamped) frame time, OpenAL audio, the device save store, and closing the window
// as the application's quit.
// It opens on the loading scene's logo (--board and --link skip it; --link plays a shared board
// aside from the level list). Shared files are saved in the user's data folder under boards/.
//   brigade [--board NAME | --link URL] [--save FILE] [--print-stations] [--print-pointer] [--frames N] [--size WxH]
// BRIGADE_TEST_REPORT=path writes a JSON report of the board's state at exit. The font's field and
// the icons are baked once and kept in $XDG_CACHE_HOME/brigade (~/.cache/brigade).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "apps/desktop/desktop_report.h"
#include "apps/desktop/desktop_sharing.h"
#include "engine/audio/create_audio_device.h"
#include "engine/device/quit_notifier.h"
#include "engine/input/pointer.h"
#include "engine/platform/window.h"
#include "engine/present/scene_presenter.h"
#include "engine/render/bake_cache.h"
#include "engine/render/sprite_atlas.h"
#include "engine/save/device_store.h"
#include "engine/save/sqlite_store.h"
#include "engine/save/store_path.h"
#include "game/features/daily/daily_maker.h"
#include "engine/time/clock.h"
#include "engine/ui/screen.h"
#include "engine/world/audio_service.h"
#include "game/app/game_session.h"
#include "game/app/register_game_components.h"
#include "game/art/icons.h"
#include "game/art/look.h"
#include "game/boardlink/linked_board.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"

namespace {

// A terminal's Ctrl+C or a TERM signal closes the window like its close button does.
volatile std::sig_atomic_t closeRequested = 0;
void OnCloseSignal(int) { closeRequested = 1; }

constexpr float kStep = 1.0f / 60.0f;
// Steps run per displayed frame at most, so a slow machine slows the game instead of stalling.
constexpr int kMaxStepsPerFrame = 8;

struct Options {
  std::string board;
  std::string link;  // a board link (#board=v1....) to play instead of the saved level
  std::string save;
  bool printStations = false;
  bool printPointer = false;  // report each press, move and release once the game has stepped over it
  long long frames = -1;  // displayed frames before quitting by itself; -1 runs until closed
  glm::ivec2 size{540, 960};
};

int Usage() {
  std::fprintf(stderr,
               "usage: brigade [--board NAME | --link URL] [--save FILE] [--print-stations] [--print-pointer] [--frames N] "
               "[--size WxH]\n");
  return 2;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--board" && hasValue) {
      options.board = argv[++i];
    } else if (arg == "--link" && hasValue) {
      options.link = argv[++i];
    } else if (arg == "--save" && hasValue) {
      options.save = argv[++i];
    } else if (arg == "--print-stations") {
      options.printStations = true;
    } else if (arg == "--print-pointer") {
      options.printPointer = true;
    } else if (arg == "--frames" && hasValue) {
      options.frames = std::atoll(argv[++i]);
    } else if (arg == "--size" && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2 || options.size.x <= 0 ||
          options.size.y <= 0) {
        return false;
      }
    } else {
      std::fprintf(stderr, "brigade: unknown option '%s'\n", arg.c_str());
      return false;
    }
  }
  return true;
}

// The screen readings the widgets lay out with: the framebuffer in pixels and its density.
void UpdateScreen(const engine::Window& window) {
  const glm::ivec2 fb = window.framebufferSize();
  if (fb.x <= 0 || fb.y <= 0) return;  // minimised
  if (engine::screen().size() != glm::vec2(fb)) engine::screen().SetSize(glm::vec2(fb));
  engine::screen().SetDpi(96.0f * window.pixelDensity());
}

// The window's pointer over one displayed frame, queued on the scene's pointer for the next step.
void FeedPointer(const engine::PointerSample& sample, glm::vec2& last, engine::Scene& scene) {
  auto* pointer = scene.GetService<engine::Pointer>();
  if (!pointer) return;
  if (sample.down) pointer->Press(sample.position);
  if (sample.held && !sample.down && sample.position != last) pointer->Move(sample.position);
  if (sample.up) pointer->Release(sample.position);
  if (sample.wheel != 0.0f) pointer->Wheel(sample.position, sample.wheel);
  last = sample.position;
}


// Where baked start-up data (the font's field, the icons) is kept: $XDG_CACHE_HOME/brigade, else
// ~/.cache/brigade; empty (no cache) when neither is known.
std::string BakeCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/brigade";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/brigade";
  return {};
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options) || (!options.board.empty() && !options.link.empty())) return Usage();
  // A shared board is read and checked before anything opens: a bad link is told and changes nothing.
  if (!options.link.empty()) {
    RegisterGameComponents();
    std::string error;
    if (!boardlink::OpenBoardLink(options.link, error)) {
      std::fprintf(stderr, "brigade: %s\n", error.c_str());
      return 2;
    }
    options.board = boardlink::kLinkedBoard;
  }

  engine::WindowOptions windowOptions;
  windowOptions.size = options.size;
  std::unique_ptr<engine::Window> window = engine::Window::Create(windowOptions);
  if (!window) {
    std::fprintf(stderr, "brigade: no window could be opened (is there a display?)\n");
    return 1;
  }
  UpdateScreen(*window);

  // Platform services, plugged in before the game starts.
  GameServices& services = GameServices::Get();
  std::unique_ptr<engine::KeyValueStore> store =
      options.save.empty() ? engine::OpenDeviceStore() : engine::SqliteStore::Open(options.save);
  // The player's analytics file sits beside the save the game plays with.
  Tarvo::AnalyticsManager::SetReportPath(Tarvo::AnalyticsManager::ReportPathFor(options.save));
  engine::QuitNotifier quit;
  services.SetQuit(&quit);
  DesktopSharing sharing(window->handle(), engine::DefaultDataFolder());
  services.SetSharing(&sharing);
  engine::SetAudioDevice(engine::CreateAudioDevice(engine::AudioBackend::System));

  engine::SetBakeCacheFolder(BakeCacheFolder());
  engine::SpriteAtlas atlas;
  art::BuildGameAtlas(atlas);
  engine::ScenePresenter presenter;
  if (!presenter.Initialise(&atlas)) {
    std::fprintf(stderr, "brigade: the renderer could not start\n");
    return 1;
  }
  art::ApplyKitchenLook(presenter.list());

  // The game opens on the loading scene's logo; a board asked for by name skips it (a developer's
  // shortcut) and starts in the game scene at once.
  // A board asked for by name opens as the game starts (no other board starts first).
  if (!options.board.empty() && options.link.empty()) Game::openingBoard = options.board;
  GameSession session(store.get(), static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                      options.board.empty() ? "Loading" : "Game");
  session.Step(1, kStep);  // the first scene starts
  if (!options.board.empty()) {
    // A shared board is played aside: its result panels lead back to the player's own board,
    // and nothing of the level list moves.
    if (Game* game = session.game(); game && !options.link.empty())
      game->PlayAsideBoard(boardlink::kLinkedBoard, boardlink::kLinkedBoardTitle);
    session.Step(1, kStep);
  }
  if (options.printStations) PrintStations(session.scene(), window->pixelDensity(), static_cast<float>(window->framebufferSize().y));

  using Clock = std::chrono::steady_clock;
  Clock::time_point previous = Clock::now();
  float accumulator = 0.0f;
  glm::vec2 lastPointer{0.0f};
  std::string pointerTrace;  // fed to the game, not yet stepped over
  long long frame = 0;
  std::signal(SIGINT, OnCloseSignal);
  std::signal(SIGTERM, OnCloseSignal);
  while (!closeRequested && !window->ShouldClose() && (options.frames < 0 || frame < options.frames)) {
    if (frame == 1) {
      // Behind the first frame: the board of the day, made and proved aside from the game (no
      // records, nothing of the game's touched); its button shows once it is there. The time it
      // took is not the game's.
      PrepareBoardOfTheDay();
      previous = Clock::now();
    }
    window->PollEvents();
    UpdateScreen(*window);
    const Clock::time_point now = Clock::now();
    const float measured = std::chrono::duration<float>(now - previous).count();
    previous = now;
    accumulator += std::min(measured, engine::kMaxFrameDelta);

    if (options.printPointer)
      pointerTrace += DescribePointer(window->pointer(), lastPointer, window->pixelDensity(),
                                      static_cast<float>(window->framebufferSize().y));
    FeedPointer(window->pointer(), lastPointer, session.scene());
    int steps = 0;
    for (; accumulator >= kStep && steps < kMaxStepsPerFrame; ++steps) {
      session.Step(1, kStep);
      accumulator -= kStep;
    }
    if (steps > 0 && !pointerTrace.empty()) {
      std::fputs(pointerTrace.c_str(), stdout);
      std::fflush(stdout);
      pointerTrace.clear();
    }
    if (accumulator > kStep) accumulator = 0.0f;  // fell behind: drop the backlog

    const glm::ivec2 fb = window->framebufferSize();
    if (fb.x > 0 && fb.y > 0) presenter.Present(session.scene(), fb);
    window->SwapBuffers();
    ++frame;
  }

  quit.NotifyQuit();
  if (const char* report = std::getenv("BRIGADE_TEST_REPORT"); report && *report) {
    if (!WriteStateReport(report, options.board, frame)) std::fprintf(stderr, "brigade: could not write %s\n", report);
  }
  services.SetQuit(nullptr);
  services.SetSharing(nullptr);
  return 0;
}
