// The browser game's frame and its page events.
#include "apps/web/web_app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include "apps/web/first_screen_sprites.h"
#include "apps/web/web_analytics.h"
#include "apps/web/web_bake_store.h"

#include "engine/audio/create_audio_device.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/save/device_store.h"
#include "engine/save/memory_store.h"
#include "engine/time/clock.h"
#include "engine/ui/screen.h"
#include "engine/world/audio_service.h"
#include "game/app/register_game_components.h"
#include "game/art/icons.h"
#include "game/art/look.h"
#include "game/board/level.h"
#include "game/boardlink/linked_board.h"
#include "game/record/state_hash.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/daily_date.h"
#include "game/features/daily/daily_maker.h"
#include "game/flow/fault_notice.h"
#include "game/flow/game.h"
#include "game/ui/welcome_card_query.h"
#include "game/flow/game_services.h"
#include "game/flow/scene_loader.h"
#include "game/startup/startup_work.h"
#include "game/service/hud_calls.h"

namespace {

// The font's two faces are packed beside the content (see apps/web/CMakeLists.txt).
constexpr const char* kWebFontPath = "/fonts/DejaVuSans.ttf";
constexpr const char* kWebBoldFontPath = "/fonts/DejaVuSans-Bold.ttf";
constexpr const char* kCanvas = "#canvas";

// Asks the page for the safe-area insets now (it calls brigade_safe_insets back).
EM_JS(void, brigade_page_send_safe_insets, (), {
  const page = window["brigade"];
  if (page && page["sendSafeInsets"]) page["sendSafeInsets"]();
});

// Runs brigade_background_work as a task of its own as soon as the page is free: between two
// display frames, which the browser still draws when they are due.
// (Names in quotes: the script is minified.)
EM_JS(void, brigade_page_work_soon, (), {
  if (!Module["brigadeWork"]) {
    Module["brigadeWork"] = new MessageChannel();
    Module["brigadeWork"].port1.onmessage = function () { Module["_brigade_background_work"](); };
  }
  Module["brigadeWork"].port2.postMessage(0);
});

// Wall time of one slice of the work behind the logo: short enough for the logo to move on a
// phone's display rate.
constexpr double kWorkSliceMs = 10.0;
constexpr double kStillSliceMs = 50.0;

// Copies the page's URL fragment ("#board=v1....", or empty) into buffer; returns its full length.
EM_JS(int, CopyPageFragment, (char* buffer, int size), {
  const text = (window.location && window.location.hash) || "";
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});

// The fragment; one longer than any link may be shows as too long rather than cut into a damaged one.
std::string PageFragment() {
  std::string text(boardlink::kMaxLinkChars + 2, '\0');
  const int length = CopyPageFragment(text.data(), static_cast<int>(text.size()));
  text.resize(std::min(static_cast<size_t>(std::max(length, 0)), boardlink::kMaxLinkChars + 1));
  return text;
}

}  // namespace

WebApp& TheWebApp() {
  static WebApp app;
  return app;
}

void WebApp::MakeDaily(int dailyDate) {
  DailyBoard board;
  std::optional<DailyDate> date;
  if (dailyDate > 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", dailyDate / 10000, dailyDate / 100 % 100, dailyDate % 100);
    date = DailyDate::Parse(text);
    if (!date) {
      engine::log::Warning(std::string("web: ?daily=") + text + " is not a date");
      return;
    }
    board = MakeBoardOfTheDay(*date);
    if (board.ok()) DailyButton::boardDate = *date;
  } else {
    date = DailyDate::Today();
    board = PrepareBoardOfTheDay();
  }
  if (!board.ok()) return;
  char json[512];
  std::snprintf(json, sizeof json,
                "{\"date\":\"%s\",\"hash\":\"%s\",\"title\":\"%s\",\"won\":%s,\"tries\":%d,\"ms\":%.1f}",
                date->Text().c_str(), HashText(board.hash).c_str(), board.title.c_str(),
                board.proof.outcome == RunOutcome::Won ? "true" : "false", board.tries, board.milliseconds);
  dailyJson_ = json;
}

bool WebApp::Start(bool stress, int dailyDate) {
  stressWanted_ = stress;
  engine::RendererOptions options;
  options.fontPath = kWebFontPath;
  options.boldFontPath = kWebBoldFontPath;
  // The fonts' fields and the icons are baked once per build and kept by the browser.
  keepsBakes_ = UseBrowserBakeStore();
  if (!renderer_.Initialise(options)) {
    engine::log::Error("web: the renderer could not start on this browser's WebGL2");
    return false;
  }
  drawer_.SetAtlas(&atlas_);
  art::ApplyKitchenLook(drawList_);

  // The stress board plays on a store of its own and keeps no analytics: a measurement never
  // touches the player's save or records.
  if (stress) {
    store_ = std::make_unique<engine::MemoryStore>();
  } else {
    store_ = engine::OpenDeviceStore();
    // Made behind the logo after the first frame (BackgroundWork); at once when a link opens.
    dailyWanted_ = true;
    dailyDate_ = dailyDate;
    KeepAnalyticsInThePage();
  }
  engine::SetAudioDevice(engine::CreateAudioDevice(engine::AudioBackend::System));
  GameServices& services = GameServices::Get();
  services.SetHaptics(&haptics_);
  services.SetScreenAwake(&screenAwake_);
  services.SetQuit(&quit_);
  services.SetSharing(&sharing_);

  // The game's screens fit the safe area once, when they are made: read it before they are.
  brigade_page_send_safe_insets();
  UpdateScreen();
  // Every visit plays differently; replays with a fixed seed are the simulator's business.
  const auto seed = static_cast<uint64_t>(emscripten_get_now() * 1000.0);
  // A board link in the fragment is played at once; a bad one is told over the player's own game.
  const std::string link = PageFragment();
  if (link.find("board=") == std::string::npos) {
    session_ = std::make_unique<GameSession>(store_.get(), seed, "Loading");  // opens on the logo
    // A first visit draws the logo's icons now and the others behind it (a later one reads
    // them all back).
    DrawIcons(SpritesShown(session_->scene()));
  } else {
    DrawIcons(art::SpriteNames());
    // No logo to stand behind: the board of the day is made before the linked board shows, so
    // that it never stalls a board in play.
    if (dailyWanted_) {
      dailyWanted_ = false;
      MakeDaily(dailyDate_);
    }
    RegisterGameComponents();
    std::string error;
    const bool opened = boardlink::OpenBoardLink(link, error).has_value();
    session_ = std::make_unique<GameSession>(store_.get(), seed, "Game");
    session_->Step(1, kStep);
    Game* game = session_->game();
    if (opened && game) {
      // Aside from the level list: the result panels lead back to the player's own board.
      game->PlayAsideBoard(boardlink::kLinkedBoard, boardlink::kLinkedBoardTitle);
    } else {
      engine::log::Warning("web: " + error);
      engine::DataErrors shown;
      shown.Add("The board in this page's address", "", error);
      ShowFaultNotice(session_->scene(), "This board link cannot be opened", shown,
                      "Your own game goes on. Tap to close.", true);
    }
  }
  // The logo holds until the work behind it is done (BackgroundWork, after the first frame).
  startup_work::SetPending(WorkLeft());
  engine::log::Info("web: game started");
  return true;
}

void WebApp::DrawIcons(const std::vector<std::string>& first) {
  if (iconBaker_.Begin(atlas_, first)) renderer_.SetSpriteAtlas(atlas_);
  if (iconBaker_.done() && keepsBakes_) FlushBrowserBakeStore();
}

void WebApp::BackgroundWork() {
  workAsked_ = false;
  if (!iconBaker_.done()) {
    // Behind a still logo nothing moves: a longer slice shows no hitch.
    const double sliceMs = startup_work::ScreenStill() ? kStillSliceMs : kWorkSliceMs;
    std::vector<engine::TexelRect> changed;
    iconBaker_.DrawMore(sliceMs, changed);
    for (const engine::TexelRect& rect : changed) renderer_.UpdateSpriteAtlas(atlas_, rect);
    if (iconBaker_.done() && keepsBakes_) FlushBrowserBakeStore();
  } else if (dailyWanted_) {
    // The game scene is built behind the logo first (a frame does it): a new player's welcome
    // card counts its lock from then, while the board of the day is made. The next frame asks
    // for this slice again.
    if (SceneRequests::HeldBackLoad().has_value() && !session_->nextSceneBuilt()) return;
    // Made and proved aside from the game (no records, nothing of the game's touched).
    dailyWanted_ = false;
    MakeDaily(dailyDate_);
  }
  if (WorkLeft()) {
    workAsked_ = true;
    brigade_page_work_soon();
  } else {
    startup_work::SetPending(false);
  }
}

void WebApp::UpdateScreen() {
  int width = 0;
  int height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  framebufferSize_ = {std::max(width, 1), std::max(height, 1)};
  engine::Screen& screen = engine::screen();
  const glm::vec2 size(framebufferSize_);
  if (screen.size() != size) screen.SetSize(size);
  // Insets larger than the screen (a tiny window) leave at least one pixel of safe area.
  const float left = std::min(safeInsets_.x, size.x - 1.0f);
  const float right = std::min(safeInsets_.z, size.x - left - 1.0f);
  const float top = std::min(safeInsets_.y, size.y - 1.0f);
  const float bottom = std::min(safeInsets_.w, size.y - top - 1.0f);
  screen.SetSafeArea(engine::Rect(left, bottom, size.x - left - right, size.y - top - bottom));
  // CSS pixels are 1/96 inch; phones report several framebuffer pixels per CSS pixel.
  const double ratio = emscripten_get_device_pixel_ratio();
  screen.SetDpi(static_cast<float>(96.0 * std::min(ratio, 2.0)));
}

void WebApp::SetSafeInsets(float left, float top, float right, float bottom) {
  safeInsets_ = glm::vec4(std::max(left, 0.0f), std::max(top, 0.0f), std::max(right, 0.0f), std::max(bottom, 0.0f));
}

void WebApp::QueuePointer(engine::Pointer::EventKind kind, glm::vec2 position) {
  if (!session_) return;
  if (auto* pointer = session_->scene().GetService<engine::Pointer>()) pointer->Queue({kind, position});
}

void WebApp::QueueWheel(glm::vec2 position, float notches) {
  if (!session_) return;
  if (auto* pointer = session_->scene().GetService<engine::Pointer>()) pointer->Wheel(position, notches);
}

bool WebApp::StressRunning() {
  // Once the game scene has come up with the saved board (past the loading scene), the stress
  // board replaces it, as in the native bench. Until then the page plays in real time.
  if (!stress_ && session_->game() && session_->level()) {
    stress_ = std::make_unique<StressPlay>(*session_);
    if (stress_->Begin(kStressBoard, true)) engine::log::Info("web: stress board running");
    else engine::log::Error("web: the stress board could not be played");
  }
  return stress_ != nullptr;
}

void WebApp::StressSteps() {
  for (int i = 0, n = meter_.StepsForNextFrame(); i < n; ++i) {
    stress_->Maintain();  // not part of the game's frame
    const double t0 = emscripten_get_now();
    session_->Step(1, kStep);
    meter_.AddStep(emscripten_get_now() - t0);
  }
}

void WebApp::NoteStartup() {
  if (firstInputMs_ >= 0.0) return;
  const double now = emscripten_get_now();  // performance.now(): from the start of the navigation
  if (firstFrameMs_ < 0.0) firstFrameMs_ = now;
  Level* level = session_->level();
  // A touch is taken once the board plays, or, on a new game, once the welcome card's button
  // takes presses (the card holds the board until then).
  if (level && !level->nodes.empty() &&
      (Game::state == GameState::play || welcome_card::ButtonCentre(session_->scene()).has_value()))
    firstInputMs_ = now;
}

std::string WebApp::FiguresJson() const {
  char head[128];
  std::snprintf(head, sizeof head, "{\"firstFrameMs\":%.1f,\"firstInputMs\":%.1f,\"stress\":%s", firstFrameMs_,
                firstInputMs_, stress_ ? "true" : "false");
  return std::string(head) + ",\"daily\":" + dailyJson_ + (stress_ ? "," + meter_.JsonMembers() : std::string()) + "}";
}

void WebApp::Frame(double nowSeconds) {
  if (!session_) return;
  const double frameStartMs = emscripten_get_now();
  UpdateScreen();
  double delta = lastFrameSeconds_ < 0.0 ? kStep : nowSeconds - lastFrameSeconds_;
  lastFrameSeconds_ = nowSeconds;
  // A long stall (a hidden tab, a debugger) must not turn into a burst of catch-up steps.
  delta = std::clamp(delta, 0.0, static_cast<double>(engine::kMaxFrameDelta));
  accumulator_ += delta;
  if (stressWanted_ && StressRunning()) {
    // Measuring: the meter says how many steps, whatever the display rate.
    StressSteps();
    accumulator_ = 0.0;
  }
  while (accumulator_ >= kStep) {
    session_->Step(1, kStep);
    accumulator_ -= kStep;
  }
  // Away (the page started sideways, or the game began a board meanwhile), or back but not yet
  // tapped: it waits for the tap, whatever took the play state meanwhile (a lesson's step sets it
  // every frame, and would leave the board playing under the cover with its clock stopped).
  if ((hidden_ || pausedByHiding_) && Game::state == GameState::play) {
    pausedByHiding_ = true;
    Game::Pause();
  }

  // The work behind the logo goes on between frames once the first one is drawn.
  if (framesDrawn_ > 0 && WorkLeft() && !workAsked_) {
    workAsked_ = true;
    brigade_page_work_soon();
  }
  // A still logo with work behind it is on the screen already: it is not drawn again (the work
  // gets the time; the next frame that may differ is drawn).
  if (framesDrawn_ > 0 && startup_work::ScreenStill() && WorkLeft()) return;
  const double drawStartMs = emscripten_get_now();
  drawer_.Fill(session_->scene(), framebufferSize_, drawList_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  renderer_.Draw(drawList_, framebufferSize_);
  ++framesDrawn_;
  if (stress_) meter_.FrameDrawn(frameStartMs, emscripten_get_now() - drawStartMs);
  NoteStartup();
}

void WebApp::SaveProgress() {
  Game* game = session_ ? session_->game() : nullptr;
  if (!game) return;
  // A page in the background may be closed without another word: the save counts the coins that
  // are earned but not yet on the counter. If the page comes back they land and are counted in
  // the game as usual, and the next save writes the counter again.
  PlayerConfiguration saved = game->playerConfiguration;
  saved.coins += service_hud::CoinsNotYetCounted();
  saved.Save();
}

void WebApp::OnPageHidden() {
  if (!session_) return;
  if (!hidden_) pausedByHiding_ = pausedByHiding_ || Game::state == GameState::play;
  hidden_ = true;
  if (Game::state == GameState::play) Game::Pause();
  SaveProgress();
  // The time away is not game time: the next frame starts afresh.
  lastFrameSeconds_ = -1.0;
  accumulator_ = 0.0;
}

void WebApp::OnPageShown() {
  if (!session_) return;
  hidden_ = false;
  lastFrameSeconds_ = -1.0;
}

void WebApp::GoOn() {
  if (!session_ || hidden_) return;
  if (pausedByHiding_ && Game::state == GameState::pause) Game::Play();
  pausedByHiding_ = false;
}

void WebApp::OnPageLeft() {
  if (!session_) return;
  SaveProgress();
  quit_.NotifyQuit();
}
