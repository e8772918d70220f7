// The bot on boards it has never seen: a seeded generator picks one or two dishes from the
// shipped catalogue, lays out the stations their recipes need, and writes the board into a
// scratch copy of content/. Each board must be won, unless the generator already knows why it
// cannot be (a dish no plate can hold, or a planner problem on the laid-out stations).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/core/random.h"
#include "engine/templates/template_library.h"
#include "game/features/bot/board_bot.h"
#include "game/features/daily/board_generator.h"
#include "game/model/board_plan.h"
#include "game/runs/board_run.h"
#include "game/config/nodes_scriptable.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/runs/bot_run_input.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Customers wait this many times longer than the shipped dishes ask: the boards test whether the
// bot finds the lines, not how fast it draws them.
constexpr float kPatienceScale = 2.0f;
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

void WriteJson(const fs::path& file, const json& j) {
  std::ofstream out(file);
  out << j.dump(1);
}

class GeneratedBoards : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/brigade-genboards-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    content_ = root_ / "content";
    fs::copy("content", content_, fs::copy_options::recursive);
    // The overlay's customers wait longer than the shipped ones.
    json properties = ReadJson(content_ / "Properties.json");
    for (json& food : properties["nodes"]["foods"]) food["waitTime"] = food.value("waitTime", 0.0f) * kPatienceScale;
    WriteJson(content_ / "Properties.json", properties);
    Point(content_.string());
  }
  void TearDown() override {
    Point("content");
    if (!root_.empty()) fs::remove_all(root_);  // only the folder this fixture made
  }
  static void Point(const std::string& root) {
    engine::TemplateLibrary::Get().SetContentRoot(root);
    engine::AssetDatabase::Get().SetContentRoot(root);
    Game::properties.reset();
  }

  fs::path root_, content_;
};

TEST_F(GeneratedBoards, TheBotWinsEveryBoardThatCanBeWon) {
  auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties");
  ASSERT_NE(properties, nullptr);
  const NodesScriptable& catalogue = properties->nodes;
  ASSERT_FALSE(catalogue.foods.empty());
  ASSERT_FALSE(catalogue.cooks.empty());
  const json base = ReadJson(content_ / "templates/_Levels/Day2_1.json");

  int won = 0;
  for (uint64_t seed : {1u, 6u, 8u, 9u, 18u, 21u}) {
    const std::string name = "Gen" + std::to_string(seed);
    SCOPED_TRACE(name);
    const GeneratedBoard board = GenerateBoard(catalogue, base, name, seed);
    if (!board.impossible.empty()) {
      std::cout << name << ": not played, cannot be won: " << board.impossible << "\n";
      continue;
    }
    WriteJson(content_ / "templates/_Levels" / (name + ".json"), board.level);
    BotRunInput bot;
    const RunReport r = PlayBoardRun(PacedRun(name, seed, kGeneratedBoardCheck), bot);
    std::cout << name << ": dishes";
    for (int d : board.dishes) std::cout << " " << catalogue.foods[static_cast<size_t>(d)].name;
    std::cout << ", " << r.ResultLine() << "\n";
    if (r.outcome == RunOutcome::Won) {
      ++won;
      continue;
    }
    std::string problems;
    for (const std::string& p : bot.bot.plan().problems) problems += p + "; ";
    ADD_FAILURE() << "the bot did not win a board that can be won: " << r.ResultLine() << " " << r.error
                  << "\nbot problems: " << problems << "\n" << board.level.dump(1);
  }
  // The seeds give one- and two-dish boards from Sushi to Burger and Breakfast, all servable.
  EXPECT_GT(won, 0);
}

}  // namespace
