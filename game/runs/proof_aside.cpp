// Taking the live game's class-wide state away for a proof, and putting it back.
#include "game/runs/proof_aside.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/silent_audio_device.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/world/audio_service.h"
#include "game/board/level.h"
#include "game/board/level_tester.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/balance_aside.h"
#include "game/flow/board_watch.h"
#include "game/flow/game.h"
#include "game/flow/game_event.h"
#include "game/flow/game_services.h"
#include "game/flow/scene_loader.h"
#include "game/service/hud_calls.h"
#include "game/tutorial/lesson_memory.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/ui/menu_manager.h"
#include "game/workers/cook_pool.h"

namespace {

// A class-wide value set to what a starting program has, and given back at the end.
template <class T>
T TakeValue(T& value, T fresh = T{}) {
  // A moved-from value is left unspecified, so the fresh one is assigned explicitly. With
  // isPanelOpen true, the call returns true and leaves the static false.
  T taken = std::move(value);
  value = std::move(fresh);
  return taken;
}

// The active scene is reached only through its accessors, so it cannot go through TakeValue. The
// pointer is kept without ownership: the live scene must outlast the proof.
engine::Scene* TakeActiveScene() {
  engine::Scene* active = engine::Scene::active();
  engine::Scene::SetActive(nullptr);
  return active;
}

}  // namespace

// The member initialisers do the work: creating a Held empties the live state, in the order the
// members are declared. Each member needs its counterpart in ~ProofAside, which goes through them
// backwards. A new class-wide field of the game therefore takes a line in both places, or the
// proof would see the live value and leave its own behind.
struct ProofAside::Held {
  // The managers and the handles the game's code reaches them by.
  engine::Ref<Game> game = TakeValue(Game::Instance);
  engine::Ref<MenuManager> menus = TakeValue(MenuManager::Instance);
  engine::Ref<SoundManager> sounds = TakeValue(SoundManager::Instance);
  engine::Ref<Tarvo::AnalyticsManager> analytics = TakeValue(Tarvo::AnalyticsManager::Instance);
  // Level::current and Game::currentLevel further down are separate handles, and both have to be
  // taken for the proof to start without a board.
  engine::Ref<Level> level = TakeValue(Level::current);
  engine::Ref<LevelTester> tester = TakeValue(LevelTester::current);
  engine::Ref<CookPool> cooks = TakeValue(CookPool::Instance);
  engine::Ref<TutorialHandler> tutorial = TakeValue(TutorialHandler::current);
  // The game's class-wide fields, each back to its starting value.
  std::shared_ptr<const Properties> properties = TakeValue(Game::properties);
  engine::Ref<HapticController> haptics = TakeValue(Game::haptics);
  GameState state = TakeValue(Game::state, GameState::pause);
  bool useSceneLevel = TakeValue(Game::useSceneLevel, false);
  std::string openingBoard = TakeValue(Game::openingBoard);
  engine::Ref<Level> currentLevel = TakeValue(Game::currentLevel);
  // The starting value is passed because T{} would give false; the same holds for seedEachBoard.
  bool checkBoards = TakeValue(Game::checkBoards, true);
  // The generator's state is kept whole, so the live game's draws continue where they stopped,
  // however many the proof makes.
  engine::Random random = TakeValue(Game::random);
  bool seedEachBoard = TakeValue(Game::seedEachBoard, true);
  MenuManager::Registry panels = MenuManager::TakeRegistry();
  bool panelOpen = TakeValue(MenuManager::isPanelOpen, false);
  bool splashFinished = TakeValue(MenuManager::SplashScreenFinished, false);
  // What the modules keep between frames.
  engine::Clock clock = TakeValue(engine::clock());
  engine::Scene* scene = TakeActiveScene();
  SceneRequests::Pending requests = SceneRequests::TakePending();
  GameEvent::ListenerSets listeners = GameEvent::TakeAllListeners();
  std::set<std::string> balances = BalanceAside::TakeHeld();
  // Plain pointers: the watchers still belong to the live game and have to exist when they are put
  // back.
  std::vector<const BoardWatch*> watchers = BoardWatch::TakeAll();
  lesson_memory::Pending lesson = lesson_memory::TakePending();
  service_hud::Caption caption = service_hud::TakeCaption();
  // The platform: the player's services, sound and records.
  GameServices::Plugged services = GameServices::Get().Unplug();
  // The swap hands back the device in use, which is held here while the proof's sounds go to a
  // silent one.
  std::unique_ptr<engine::AudioDevice> audio = engine::SwapAudioDevice(std::make_unique<engine::SilentAudioDevice>());
  Tarvo::AnalyticsManager::ReportTarget reports = Tarvo::AnalyticsManager::TakeReportTarget();
};

// Nothing more to do here, as building Held has already taken everything.
ProofAside::ProofAside() : held_(std::make_unique<Held>()) {}

// Whatever the proof left in these places is overwritten. Sessions played aside must have ended by
// now, since they would otherwise go on with the live game's handles. If two asides are nested,
// the inner one must end first, because it holds the outer one's fresh state.
ProofAside::~ProofAside() {
  Held& h = *held_;
  Tarvo::AnalyticsManager::PutBackReportTarget(std::move(h.reports));
  (void)engine::SwapAudioDevice(std::move(h.audio));
  // The services are plugged back before the listeners and handles that follow, and Game::Instance
  // comes last, so the game becomes reachable again only when the rest of its state is in place.
  GameServices::Get().PlugBack(h.services);
  service_hud::PutBackCaption(h.caption);
  lesson_memory::PutBack(h.lesson);
  BoardWatch::PutBackAll(std::move(h.watchers));
  BalanceAside::PutBackHeld(std::move(h.balances));
  GameEvent::PutBackListeners(std::move(h.listeners));
  SceneRequests::PutBack(std::move(h.requests));
  engine::Scene::SetActive(h.scene);
  // Assigned as a whole, so the live game resumes at the very time it was set aside and sees no
  // jump.
  engine::clock() = h.clock;
  MenuManager::SplashScreenFinished = h.splashFinished;
  MenuManager::isPanelOpen = h.panelOpen;
  MenuManager::PutBackRegistry(h.panels);
  Game::seedEachBoard = h.seedEachBoard;
  Game::random = h.random;
  Game::checkBoards = h.checkBoards;
  Game::currentLevel = h.currentLevel;
  Game::openingBoard = std::move(h.openingBoard);
  Game::useSceneLevel = h.useSceneLevel;
  Game::state = h.state;
  Game::haptics = h.haptics;
  // A game that had no tuning yet keeps the shipped tuning the proof played with (the same asset
  // the game loads).
  if (h.properties) Game::properties = std::move(h.properties);
  TutorialHandler::current = h.tutorial;
  CookPool::Instance = h.cooks;
  LevelTester::current = h.tester;
  Level::current = h.level;
  Tarvo::AnalyticsManager::Instance = h.analytics;
  SoundManager::Instance = h.sounds;
  MenuManager::Instance = h.menus;
  Game::Instance = h.game;
}
