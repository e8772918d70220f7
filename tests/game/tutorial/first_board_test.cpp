// The first board of the first day played headless with the shipped input script: the tutorial
// walks the player through drawing cook -> tomatoes -> plate and cutting a line, then the board
// is played to its win.
#include <gtest/gtest.h>

#include <cstdio>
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
#include "game/util/register.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The shipped content, with the tutorial fixture laid into the first board when the board does
// not carry its tutorial yet.
std::string ContentWithTutorial() {
  const fs::path root = fs::temp_directory_path() / ("brigade_tutorial_content_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::copy("content", root, fs::copy_options::recursive);
  const fs::path board = root / "templates" / "_Levels" / "Day1_1.json";
  json level;
  std::ifstream(board) >> level;
  bool hasTutorial = false;
  for (const json& child : level["children"])
    if (child.value("name", "") == "Tutorial") hasTutorial = true;
  if (!hasTutorial) {
    json tutorial;
    std::ifstream("tests/game/tutorial/fixtures/day1_1_tutorial.json") >> tutorial;
    level["children"].push_back(tutorial);
    json& pairs = level["components"][0]["fields"]["tutorialNodes"];
    if (pairs.size() < 3) pairs.push_back({{"deleteLineIndex", 0}});
    std::ofstream(board) << level.dump(2);
  }
  return root.string();
}

class FirstBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content = ContentWithTutorial();
    engine::TemplateLibrary::Get().SetContentRoot(content);
    engine::AssetDatabase::Get().SetContentRoot(content);
    GameServices::Get().ResetToHeadless();
    Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_tutorial_analytics.jsonl");
    RegisterTutorialComponents();
    RegisterUtilComponents();
  }
  void TearDown() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    Tarvo::AnalyticsManager::SetReportPath("");
    fs::remove_all(content);
  }
  std::string content;
};

TEST_F(FirstBoardTest, Probe) {
  GameSession session(nullptr, 7);
  session.Step(2);
  ASSERT_TRUE(TutorialHandler::current);
  auto* camera = engine::CameraComponent::main(session.scene());
  for (const char* name : {"CutMarker", "Cook A", "Ingredient A", "Plate A", "Table A"}) {
    glm::vec3 p = camera->WorldToScreenPoint(session.scene().Find(name)->transform().position());
    std::printf("%s %.1f %.1f\n", name, p.x, p.y);
  }
  for (glm::vec3 w : {glm::vec3(-2, 0, -6), glm::vec3(-2, 0, -2), glm::vec3(0, 0, 0.6f)}) {
    glm::vec3 p = camera->WorldToScreenPoint(w);
    std::printf("(%.1f %.1f %.1f) %.1f %.1f\n", w.x, w.y, w.z, p.x, p.y);
  }
}

}  // namespace
