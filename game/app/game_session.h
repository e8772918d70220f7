// A headless run of the game: builds a scene (content/scenes/Game.json unless told otherwise)
// with a given store and seed and steps it at a fixed time step, carrying out the scene changes
// the game asks for. Used by the apps, the simulator and tests.
// Relies on game/flow (Game, GameServices, LoadScene) and the board's Level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/data_errors.h"
#include "engine/save/key_value_store.h"
#include "engine/scene/scene.h"

class Game;
class Level;

class GameSession {
 public:
  static constexpr float kDefaultStep = 1.0f / 60.0f;

  // Registers the components, plugs store into the game's services (not owned; null: a fresh
  // memory store owned by the session), seeds Game::random, resets the clock and builds the
  // scene. The game starts on the first Step.
  GameSession(engine::KeyValueStore* store, uint64_t seed, std::string sceneName = "Game");
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Runs frames of dt seconds each; a scene switch the game asks for happens between frames:
  // the next scene is built (or taken from a background load built earlier), the objects kept
  // across scene changes move into it, and the old scene is destroyed.
  void Step(int frames = 1, float dt = kDefaultStep);
  // Runs frames until seconds of real time have passed.
  void RunSeconds(float seconds, float dt = kDefaultStep);

  // The faults of the core files (game/app/core_content_check.h); when there are any, the scene
  // is the fault screen instead of the game and nothing plays.
  [[nodiscard]] const engine::DataErrors& faults() const { return faults_; }
  [[nodiscard]] bool started() const { return faults_.ok(); }
  // The fault screen's title and every fault line, one a line (what the simulator prints).
  [[nodiscard]] std::string FaultText() const;

  [[nodiscard]] engine::Scene& scene() { return *scene_; }
  // Scenes entered so far: 1 for the first, +1 at every switch.
  [[nodiscard]] int scenesEntered() const { return scenesEntered_; }
  // True while a scene asked for in the background is built and waits to be entered.
  [[nodiscard]] bool nextSceneBuilt() const { return background_ != nullptr; }
  [[nodiscard]] Game* game() const;
  [[nodiscard]] Level* level() const;
  // The day label the HUD shows: "Day " + (uiLevelText + 1).
  [[nodiscard]] std::string DayLabel() const;
  // One line: "day=Day N level=L sublevel=S coins=C".
  [[nodiscard]] std::string Summary() const;

 private:
  // One frame, the audio moved on, then any scene switch that the frame asked for.
  void StepOnce(float dt);
  // A held-back background load is built once, behind the running scene, not stepped.
  void BuildHeldBackScene();
  void SwitchTo(int index);

  std::unique_ptr<engine::KeyValueStore> ownStore_;
  engine::DataErrors faults_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::Scene> background_;  // built ahead for backgroundIndex_
  int backgroundIndex_ = -1;
  int scenesEntered_ = 1;
};
