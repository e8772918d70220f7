// The campaign's lessons: every day that brings something new (a dish not served before, a kind
// of cook or table, the first crates, the first clock) has a board with a tutorial, and the bot,
// with a person's hands, plays each tutorial board through every step of its lesson and wins it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "game/board/level.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "tests/game/json_file.h"

namespace {

struct Day {
  int number = 0;
  std::vector<std::string> boards;
  std::vector<std::string> news;       // what no earlier day had
  std::vector<std::string> tutorials;  // its boards with a lesson
};

// What a board brings to the player: the dishes it orders, its cook and table kinds, crates, a clock.
void Features(const nlohmann::json& node, std::set<std::string>& out) {
  if (node.contains("fields") && node["fields"].contains("NodeController")) {
    const auto& c = node["fields"]["NodeController"];
    const std::string type = c.value("type", "");
    if (type == "Cook" || type == "Table") out.insert(type + " kind " + std::to_string(c.value("productIndex", 0)));
  }
  if (node.value("template", "").rfind("Obstacles/", 0) == 0 || node.value("layer", 0) == 11) out.insert("obstacles");
  if (node.contains("children"))
    for (const auto& child : node["children"]) Features(child, out);
}

std::vector<Day> ShippedDays() {
  std::vector<Day> days;
  std::set<std::string> seen;
  const nlohmann::json catalogue = ReadJson("content/Levels.json");
  for (const auto& level : catalogue["Levels"]) {
    Day day;
    day.number = static_cast<int>(days.size()) + 1;
    for (const auto& name : level["subLevels"]) {
      const std::string board = name.get<std::string>();
      const nlohmann::json json = ReadJson("content/templates/_Levels/" + board + ".json");
      const auto& fields = json["components"][0]["fields"];
      std::set<std::string> features;
      for (const char* list : {"forcedOrderIndexes", "possibleOrderIndexes"})
        if (fields.contains(list))
          for (const auto& dish : fields[list]) features.insert("dish " + std::to_string(dish.get<int>()));
      if (fields.value("timeLimit", 0.0) > 0.0) features.insert("a clock");
      Features(json, features);
      for (const std::string& f : features)
        if (seen.insert(f).second) day.news.push_back(f);
      if (fields.contains("tutorialNodes") && !fields["tutorialNodes"].empty()) day.tutorials.push_back(board);
      day.boards.push_back(board);
    }
    days.push_back(day);
  }
  return days;
}

// The bot, watching how far the lesson of the board has gone.
class LessonWatch : public RunInput {
 public:
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override {
    if (const Level* level = Level::current.get()) {
      pairs = static_cast<int>(level->tutorialNodes.size());
      pairsDone = std::max(pairsDone, level->currentTutorialNodeIndex);
    }
    if (const TutorialHandler* tutorial = TutorialHandler::current.get(); tutorial && tutorial->BoardIsCurrent()) {
      if (tutorial->activeStep.get()) started = true;
      else if (started) finished = true;
    }
    bot.Tick(scene, pointer);
  }
  BoardBot bot{false, BotHands::Human()};
  int pairs = 0, pairsDone = 0;
  bool started = false, finished = false;
};

}  // namespace

TEST(CampaignLessons, EveryDayThatBringsSomethingNewHasATutorialBoard) {
  const std::vector<Day> days = ShippedDays();
  ASSERT_GE(days.size(), 30u);
  size_t boards = 0;
  for (const Day& day : days) {
    boards += day.boards.size();
    if (day.news.empty()) continue;
    std::string news;
    for (const std::string& n : day.news) news += " " + n;
    EXPECT_FALSE(day.tutorials.empty()) << "day " << day.number << " brings" << news << " without a lesson";
  }
  EXPECT_GE(boards, 80u);
}

TEST(CampaignLessons, TheBotPlaysEveryTutorialBoardThroughItsLessonAndWins) {
  int played = 0;
  for (const Day& day : ShippedDays()) {
    for (const std::string& board : day.tutorials) {
      SCOPED_TRACE(board);
      RunOptions o;
      o.board = board;
      o.step = 1.0f / 30.0f;
      o.maxSeconds = 300.0f;
      LessonWatch watch;
      const RunReport r = PlayBoardRun(o, watch);
      EXPECT_EQ(r.outcome, RunOutcome::Won) << r.ResultLine() << " " << r.error;
      EXPECT_TRUE(watch.started) << "no step of the lesson was shown";
      EXPECT_TRUE(watch.finished) << "the lesson never ended";
      EXPECT_GT(watch.pairs, 0);
      EXPECT_EQ(watch.pairsDone, watch.pairs) << "lines of the lesson left undrawn";
      ++played;
    }
  }
  EXPECT_GE(played, 10);
}
