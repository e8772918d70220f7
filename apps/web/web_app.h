// The browser game: the game session, the renderer and the platform services of the page, and
// the one frame the browser calls at display rate. The page (web/page.js) sizes the canvas,
// passes touches and the safe area in, and tells when the page is hidden or left.
// Relies on game/app (GameSession), engine/present + engine/render (drawing) and the web
// services (localStorage store, Vibration API haptics, Wake Lock, clipboard and downloads).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_device.h"
#include "engine/device/quit_notifier.h"
#include "engine/device/web_haptics.h"
#include "engine/device/web_screen_awake.h"
#include "engine/device/web_sharing.h"
#include "engine/input/pointer.h"
#include "engine/present/scene_drawer.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/save/key_value_store.h"
#include "apps/web/stress_meter.h"
#include "game/app/game_session.h"
#include "game/app/stress_play.h"
#include "game/art/icons.h"

class WebApp {
 public:
  // Fixed game step, seconds: the game advances in these whatever the display rate.
  static constexpr float kStep = 1.0f / 60.0f;

  // Builds everything on the WebGL2 context that is current. False (logged) when drawing
  // cannot be set up; the page then shows its error. stress: the page's hidden switch, play the
  // stress board held busy (as brigade-sim bench does) on a store of its own, and time it.
  // dailyDate: the page's hidden switch "?daily=YYYY-MM-DD" as YYYYMMDD (0: none): the board of
  // the day is made for that date, every dish met (as brigade-sim daily makes it), instead of
  // for today and the player's level.
  bool Start(bool stress = false, int dailyDate = 0);
  // One display frame: reads the canvas size, advances the game by whole steps of the time
  // since the last frame (capped), then draws.
  void Frame(double nowSeconds);

  // Insets of the notch and rounded corners, framebuffer pixels from each edge.
  void SetSafeInsets(float left, float top, float right, float bottom);
  // A pointer event at framebuffer pixels (origin bottom-left).
  void QueuePointer(engine::Pointer::EventKind kind, glm::vec2 position);
  void QueueWheel(glm::vec2 position, float notches);
  // The page went to the background (or asks the player to turn the phone): pause the game and
  // save the player's progress, counting the coins still on the board or flying to the counter.
  void OnPageHidden();
  // The page is in front again: the game stays paused until the player taps to go on.
  void OnPageShown();
  // True while the game waits for that tap (it was playing when the page was hidden).
  [[nodiscard]] bool waitingForTap() const { return pausedByHiding_ && !hidden_; }
  // The tap: play on if the game was playing when the page was hidden.
  void GoOn();
  // The page is being left (closed, reloaded, navigated away): the quit notification, once.
  void OnPageLeft();

  [[nodiscard]] bool started() const { return session_ != nullptr; }
  [[nodiscard]] GameSession& session() { return *session_; }
  // Frames drawn so far.
  [[nodiscard]] long long framesDrawn() const { return framesDrawn_; }
  // What the page measured, as JSON: milliseconds from navigation to the first drawn frame and
  // to the first frame whose board takes input, and with the stress switch the StressMeter's;
  // "daily": the board of the day's date, hash, title, the bot's proof and the milliseconds it
  // took to make (null when none was made).
  [[nodiscard]] std::string FiguresJson() const;
  // One slice of the work left behind the logo after the first frame, between two frames: some
  // icons drawn into their places, or the board of the day made; asks for the next slice while
  // work is left, else lets the logo go.
  void BackgroundWork();

 private:
  void UpdateScreen();
  void SaveProgress();
  // With the stress switch: true once the stress board plays (it starts when the game scene's
  // board has come up).
  bool StressRunning();
  // The steps of one frame of the stress board, held busy, each step timed.
  void StressSteps();
  void NoteStartup();
  // Makes the board of the day (see Start's dailyDate), after the first frame.
  void MakeDaily(int dailyDate);
  // Begins the icon atlas with the icons named in first drawn now (all of them when kept).
  void DrawIcons(const std::vector<std::string>& first);
  [[nodiscard]] bool WorkLeft() const { return !iconBaker_.done() || dailyWanted_; }

  std::unique_ptr<engine::KeyValueStore> store_;
  std::string dailyJson_ = "null";
  bool dailyWanted_ = false;  // the board of the day is still to be made (after the first frame)
  int dailyDate_ = 0;
  engine::WebHaptics haptics_;
  engine::WebScreenAwake screenAwake_;
  engine::WebSharing sharing_;
  engine::QuitNotifier quit_;
  std::unique_ptr<GameSession> session_;

  engine::Renderer renderer_;
  engine::SpriteAtlas atlas_;
  art::IconAtlasBaker iconBaker_;  // the icons the first screen does not show, drawn after it
  bool keepsBakes_ = false;        // the browser keeps the drawings (IndexedDB)
  bool workAsked_ = false;         // a slice of BackgroundWork is on its way
  engine::SceneDrawer drawer_;
  engine::DrawList drawList_;

  glm::ivec2 framebufferSize_{0, 0};
  glm::vec4 safeInsets_{0.0f};  // left, top, right, bottom
  double lastFrameSeconds_ = -1.0;
  double accumulator_ = 0.0;
  bool pausedByHiding_ = false;
  bool hidden_ = false;
  long long framesDrawn_ = 0;

  double firstFrameMs_ = -1.0;  // performance.now() at the end of the first drawn frame
  double firstInputMs_ = -1.0;  // ... of the first drawn frame that takes a touch (board or welcome card)
  bool stressWanted_ = false;
  std::unique_ptr<StressPlay> stress_;
  StressMeter meter_;
};

// The app of the page (created by main).
WebApp& TheWebApp();
