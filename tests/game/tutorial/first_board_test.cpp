// The first board of the first day played headless with the shipped input script, as a new game
// opens it: the welcome card is closed, the tutorial walks the player through drawing cook ->
// tomatoes -> plate and cutting a line, then the board is played to its win.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/world/camera_component.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/service/input_script.h"
#include "game/tutorial/register.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/util/register.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class FirstBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    GameServices::Get().ResetToHeadless();
    Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_tutorial_analytics.jsonl");
    RegisterTutorialComponents();
    RegisterUtilComponents();
  }
  void TearDown() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    Tarvo::AnalyticsManager::SetReportPath("");
  }
};

// Plays the session with the script until the board is won or maxSeconds of game time pass.
struct ScriptedPlay {
  GameSession& session;
  InputScriptPlayer player;

  void RunUntil(const std::function<bool()>& done, float maxSeconds) {
    auto* pointer = session.scene().GetService<engine::Pointer>();
    while (!done() && engine::clock().realtime() < maxSeconds) {
      player.Advance(engine::clock().time(), *pointer);
      session.Step();
      pointer = session.scene().GetService<engine::Pointer>();
    }
  }
};

TEST_F(FirstBoardTest, TheScriptFollowsTheTutorialAndWinsTheBoard) {
  engine::LogCapture log;
  engine::DataErrors errors;
  InputScript script = InputScript::Load("content/scripts/Day1_1_tutorial.txt", errors);
  ASSERT_FALSE(script.commands.empty());

  GameSession session(nullptr, 7);
  ScriptedPlay play{session, InputScriptPlayer(std::move(script), SceneScreenPointResolver(session.scene()))};
  session.Step();
  ASSERT_TRUE(TutorialHandler::current);
  TutorialHandler& handler = *TutorialHandler::current;
  ASSERT_EQ(handler.steps.size(), 5u);
  Level* level = session.level();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->tutorialNodes.size(), 3u);
  EXPECT_EQ(handler.activeStep.get(), handler.steps[0].get());

  // A new game opens on the welcome card, which holds the game until its button is pressed.
  PanelBlockerWelcome* card = session.scene().FindObjectOfType<PanelBlockerWelcome>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->entered);
  play.RunUntil([&] { return !card->entered; }, 1.0f);
  EXPECT_FALSE(card->entered) << "the card's button let the game go";

  // Each expected drag or cut moves the tutorial on by one step.
  play.RunUntil([&] { return handler.activeStep == handler.steps[1]; }, 1.8f);
  EXPECT_EQ(handler.activeStep.get(), handler.steps[1].get()) << "the welcome tap";
  play.RunUntil([&] { return level->currentTutorialNodeIndex == 1; }, 2.8f);
  EXPECT_EQ(level->currentTutorialNodeIndex, 1) << "cook to tomatoes";
  play.RunUntil([&] { return level->currentTutorialNodeIndex == 2; }, 3.8f);
  EXPECT_EQ(level->currentTutorialNodeIndex, 2) << "tomatoes to plate";
  play.RunUntil([&] { return handler.activeStep == handler.steps[3]; }, 3.8f);
  EXPECT_EQ(handler.activeStep.get(), handler.steps[3].get());
  play.RunUntil([&] { return level->currentTutorialNodeIndex == 3; }, 4.8f);
  EXPECT_EQ(level->currentTutorialNodeIndex, 3) << "the cut";
  ASSERT_GE(level->lines.size(), 2u);
  EXPECT_FALSE(level->lines[0]) << "the first line was cut";
  EXPECT_TRUE(level->lines[1]);
  play.RunUntil([&] { return !handler.gameObject().activeSelf(); }, 5.3f);
  EXPECT_FALSE(handler.gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("Tutorial Completed", engine::LogLevel::Info));
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_FALSE(session.game()->isTutorialActive);

  // The kitchen runs on until every customer is served.
  play.RunUntil([&] { return level->completedCustomersCount >= level->customerCount; }, 120.0f);
  EXPECT_TRUE(play.player.finished());
  EXPECT_EQ(level->completedCustomersCount, level->customerCount) << "by game time " << engine::clock().time();
}

}  // namespace
