// A game scene for controller tests: a Game on its own object over a fresh memory store, the
// test catalogue of tests/game/flow/fixtures (levels of 2, 3 and 1 empty boards) and a sound
// manager on the silent audio device, so a result can be seen in the sounds it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/silent_audio_device.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "engine/world/audio_service.h"

namespace flow_test {

inline std::shared_ptr<LevelsScriptableStrings> Catalogue(const std::vector<std::vector<std::string>>& levels) {
  auto c = std::make_shared<LevelsScriptableStrings>();
  for (const auto& subs : levels) {
    LevelsScriptableStrings::Level l;
    l.subLevels = subs;
    l.rewards.assign(subs.size(), 1);
    c->Levels.push_back(l);
  }
  return c;
}

inline std::shared_ptr<SoundsScriptable> TestSounds(int voices = 20) {
  auto s = std::make_shared<SoundsScriptable>();
  s->maxAudioSources = voices;
  s->soundEffects = {{SoundEffectsEnum::Win, {"sounds/Win"}},
                     {SoundEffectsEnum::Lose, {"sounds/Lose"}},
                     {SoundEffectsEnum::Lose, {"sounds/Error"}}};
  return s;
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    engine::clock().Reset();
    engine::TemplateLibrary::Get().SetContentRoot("tests/game/flow/fixtures");
    engine::TemplateLibrary::Get().ClearCache();
    auto props = std::make_shared<Properties>();
    props->startingCoin = 25;
    props->constantReward = 5;
    Game::properties = props;
    Game::state = GameState::pause;
    Game::useSceneLevel = false;
    Game::checkBoards = false;  // the catalogue's boards are stand-ins: a name and nothing else
    scene = std::make_unique<engine::Scene>("Game");
  }
  void TearDown() override {
    scene.reset();
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::TemplateLibrary::Get().ClearCache();
    Game::properties.reset();
    Game::checkBoards = true;
    engine::clock().Reset();
  }

  // Builds the controller (and a sound manager) inactive, sets the catalogue, then activates:
  // the game starts on the next Step.
  Game* MakeGame(int loopStart = 1) {
    engine::GameObject* sound = scene->CreateObject("SoundManager");
    sound->SetActive(false);
    soundManager = sound->AddComponent<SoundManager>();
    soundManager->Sounds = TestSounds();
    sound->SetActive(true);

    engine::GameObject* object = scene->CreateObject("Game");
    object->SetActive(false);
    game = object->AddComponent<Game>();
    game->levelsHolder = Catalogue({{"L0_0", "L0_1"}, {"L1_0", "L1_1", "L1_2"}, {"L2_0"}});
    game->levelLoopStartIndex = loopStart;
    object->SetActive(true);
    return game;
  }
  void Step(int frames = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
      scene->Step(dt);
      audio().Update(dt);
    }
  }
  engine::SilentAudioDevice& audio() { return dynamic_cast<engine::SilentAudioDevice&>(engine::Audio()); }
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& p : audio().played()) out.push_back(p.clip);
    return out;
  }
  // Names of the boards alive at the root of the scene.
  std::vector<std::string> Boards() {
    std::vector<std::string> out;
    for (engine::Transform* t : scene->rootTransforms())
      if (t->gameObject().name.rfind("L", 0) == 0 && !t->gameObject().destroyed()) out.push_back(t->gameObject().name);
    return out;
  }

  std::unique_ptr<engine::Scene> scene;
  Game* game = nullptr;
  SoundManager* soundManager = nullptr;
};

}  // namespace flow_test
