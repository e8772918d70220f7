// Headless runs of the game scene at a fixed step.
#include "game/app/game_session.h"

#include "engine/save/memory_store.h"
#include "game/app/core_content_check.h"
#include "game/app/fault_screen.h"
#include "engine/time/clock.h"
#include "game/app/register_game_components.h"
#include "game/board/level.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "engine/world/audio_service.h"
#include "game/flow/scene_loader.h"

// Runs the game without a window, one fixed step at a time. The constructor sets up the store,
// seed and clock before any scene is built, then loads the game or, if the core check finds
// faults, the fault screen. After each frame StepOnce builds a requested background scene and
// carries out a requested switch, so no scene is replaced while it is being stepped.
GameSession::GameSession(engine::KeyValueStore* store, uint64_t seed, std::string sceneName) {
  RegisterGameComponents();
  if (!store) {
    ownStore_ = std::make_unique<engine::MemoryStore>();
    store = ownStore_.get();
  }
  GameServices::Get().SetStore(store);
  Game::SetSeed(seed);
  Game::state = GameState::pause;
  engine::clock().Reset();
  faults_ = CheckCoreContent(sceneName);
  if (faults_.ok()) {
    scene_ = LoadScene(sceneName);
  } else {
    faults_.Report(engine::LogLevel::Error);
    scene_ = BuildFaultScene(faults_);
  }
}

std::string GameSession::FaultText() const {
  std::string text = kFaultScreenTitle;
  for (const std::string& line : faults_.lines()) text += "\n" + line;
  return text;
}

// Both scenes are destroyed while the store is still plugged in, so anything they do on the way
// out can reach it. A session-owned store is then unplugged before it is freed.
GameSession::~GameSession() {
  background_.reset();
  scene_.reset();
  if (ownStore_) GameServices::Get().SetStore(nullptr);
}

void GameSession::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) StepOnce(dt);
}

void GameSession::StepOnce(float dt) {
  scene_->Step(dt);
  engine::Audio().Update(dt);
  BuildHeldBackScene();
  // A scene switch asked for during the frame happens between frames.
  if (auto index = SceneRequests::Take(); index && *index >= 0 && *index < static_cast<int>(BuildScenes().size()))
    SwitchTo(*index);
}

void GameSession::BuildHeldBackScene() {
  // This runs after each frame; a scene already waiting ends it here, until SwitchTo clears the
  // slot.
  if (background_) return;
  const auto index = SceneRequests::HeldBackLoad();
  if (!index || *index < 0 || *index >= static_cast<int>(BuildScenes().size())) return;
  background_ = LoadScene(BuildScenes()[static_cast<size_t>(*index)]);
  backgroundIndex_ = *index;
  engine::Scene::SetActive(scene_.get());  // building made the new scene the active one
}

void GameSession::SwitchTo(int index) {
  std::unique_ptr<engine::Scene> next;
  if (background_ && backgroundIndex_ == index) {
    next = std::move(background_);
  } else {
    // Built while the old scene still stands, so that its managers are still registered and
    // the new scene's own copies step aside.
    next = LoadScene(BuildScenes()[static_cast<size_t>(index)]);
  }
  // Drops a background scene built for a different index: with 2 waiting and 1 asked for, scene 2
  // is discarded.
  background_.reset();
  backgroundIndex_ = -1;
  // Kept objects must move before the old scene is destroyed, or they would be destroyed with it.
  scene_->MoveKeptObjectsTo(*next);
  scene_.reset();
  scene_ = std::move(next);
  engine::Scene::SetActive(scene_.get());
  ++scenesEntered_;
}

void GameSession::RunSeconds(float seconds, float dt) {
  // The 1e-9 tolerance keeps a rounding error in the summed time from adding one extra frame.
  const double end = engine::clock().realtimePrecise() + seconds;
  while (engine::clock().realtimePrecise() + 1e-9 < end) StepOnce(dt);
}

Game* GameSession::game() const { return Game::Instance.get(); }

Level* GameSession::level() const { return engine::Ref<Level>(Level::current).get(); }

// The stored number counts from zero, so 0 reads "Day 1".
std::string GameSession::DayLabel() const { return "Day " + std::to_string(DataManager::GetUILevelText() + 1); }

std::string GameSession::Summary() const {
  const Game* g = game();
  if (!g) return DayLabel() + " (no game in the scene)";
  return "day=" + DayLabel() + " level=" + std::to_string(g->currentLevelIndex) +
         " sublevel=" + std::to_string(g->currentSubLevelIndex) + " coins=" + std::to_string(g->Coins());
}
