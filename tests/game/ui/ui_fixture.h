// The game's interface for the HUD and menu tests: the real "UI/MainCanvas" template in a fresh
// scene, the registry filled, and a game controller that is not started (no board is created),
// so each test sets up only the board data it needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/data_errors.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/screen.h"
#include "engine/world/world.h"
#include "game/board/level.h"
#include "game/board/register.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/features/hints/register.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"
#include "game/tutorial/register.h"
#include "game/ui/register.h"
#include "game/features/daily/register.h"

namespace ui_test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::clock().Reset();
    engine::screen().Reset();
    engine::RegisterWorldComponents();
    engine::RegisterUiComponents();
    RegisterBoardComponents();
    RegisterUiComponents();
    RegisterTutorialComponents();  // the hint button's hand
    RegisterHintsComponents();
    RegisterDailyComponents();  // the HUD's Daily button
    engine::TemplateLibrary::Get().SetContentRoot("content");
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    engine::InstallWorldServices(*scene);

    // A controller on an inactive object: registered, never started.
    engine::GameObject* gameObject = scene->CreateObject("Game");
    gameObject->SetActive(false);
    game = gameObject->AddComponent<Game>();
    Game::Instance = game;
    Game::state = GameState::play;
    auto tuning = std::make_shared<Properties>();
    tuning->constantReward = 40;
    tuning->fx_FoodServedCoins.name = "UI/FoodServedCoins";
    properties = tuning;
    Game::properties = tuning;

    canvas = engine::TemplateLibrary::Get().Instantiate(*scene, "UI/MainCanvas", nullptr, errors);
    ASSERT_NE(canvas, nullptr);
    MenuManager::Init();
    hud = MenuManager::PanelGame();
    ASSERT_NE(hud, nullptr);
    Step();  // every shown component starts
  }
  void TearDown() override {
    scene.reset();
    Game::properties.reset();
    Game::state = GameState::pause;
    Game::currentLevel.reset();
    Level::current.reset();
    engine::clock().Reset();
  }

  void Step(float dt = 1.0f / 60.0f) { scene->Step(dt); }
  // Steps whole frames for about seconds of real time.
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Step(dt);
  }
  // A board that is only data (an inactive object: it never starts).
  Level* MakeBoard(bool ready) {
    engine::GameObject* o = scene->CreateObject("Board");
    o->SetActive(false);
    Level* level = o->AddComponent<Level>();
    level->ready = ready;
    Level::current = level;
    Game::currentLevel = level;
    return level;
  }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeSelf(); }

  engine::DataErrors errors;
  std::unique_ptr<engine::Scene> scene;
  std::shared_ptr<Properties> properties;
  Game* game = nullptr;
  engine::GameObject* canvas = nullptr;
  PanelGame* hud = nullptr;
};

}  // namespace ui_test
