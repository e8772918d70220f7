// The shipped boards as puzzles: the simple players lose where a board's idea says they must,
// the bot with a person's hands wins every board on five seeds with a margin that moves little,
// and every lesson played exactly as its words say (lesson_plays.json) wins its board. Boards
// still waiting for their rewrite are listed in tests/fixtures/puzzle_pending.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/bot/board_bot.h"
#include "game/runs/board_proof.h"
#include "game/planner/simple_players.h"
#include "tests/game/json_file.h"

namespace {

struct ShippedBoard {
  std::string name;
  int day = 0;
  std::string idea;
  bool lesson = false;  // it teaches: tutorial pairs, or an idea of "lesson"
};

std::vector<ShippedBoard> ShippedBoards() {
  std::vector<ShippedBoard> boards;
  const nlohmann::json catalogue = ReadJson("content/Levels.json");
  int day = 0;
  for (const auto& level : catalogue["Levels"]) {
    ++day;
    for (const auto& name : level["subLevels"]) {
      ShippedBoard b;
      b.name = name.get<std::string>();
      b.day = day;
      const nlohmann::json json = ReadJson("content/templates/_Levels/" + b.name + ".json");
      const auto& fields = json["components"][0]["fields"];
      b.idea = fields.value("idea", "");
      b.lesson = (fields.contains("tutorialNodes") && !fields["tutorialNodes"].empty()) ||
                 b.idea.find("lesson") != std::string::npos;
      boards.push_back(b);
    }
  }
  return boards;
}

// "after 2: cut Knife -> Plate" as a move; false when the line is not of that form.
bool ParsePlayLine(const std::string& line, BoardPlanner::NamedMove& out) {
  static const std::regex form(R"(^\s*(?:after\s+(\d+)\s*:\s*)?(cut\s+)?(.+?)\s*->\s*(.+?)\s*$)");
  std::smatch m;
  if (!std::regex_match(line, m, form)) return false;
  out.afterServed = m[1].matched ? std::stoi(m[1].str()) : 0;
  out.cut = m[2].matched;
  out.from = m[3].str();
  out.to = m[4].str();
  return true;
}

// A list of tests/fixtures/puzzle_pending.json.
std::set<std::string> Pending(const std::string& list) {
  const nlohmann::json lists = ReadJson("tests/fixtures/puzzle_pending.json");
  std::set<std::string> names;
  for (const auto& name : lists[list]) names.insert(name.get<std::string>());
  return names;
}

}  // namespace

TEST(PuzzleBoards, TheSimplePlayersLoseWhereTheBoardsIdeaSaysTheyMust) {
  for (const ShippedBoard& board : ShippedBoards()) {
    for (SimplePlayer player : PlayersThatMustLose(board.idea)) {
      const BoardProofRun run = PlayBoardAs(board.name, [player](BoardBot& bot) { bot.PlayAs(player); });
      EXPECT_FALSE(run.won()) << board.name << " (" << board.idea << ") is won by the simple player "
                              << SimplePlayerName(player) << ": " << run.report.ResultLine();
    }
  }
}

// A board's difficulty is its plan: on five seeds the bot wins, and its mean margin on a board
// moves little from one seed to another.
TEST(PuzzleBoards, TheBotWinsEveryBoardOnFiveSeedsWithASteadyMargin) {
  constexpr float kMostSpread = 0.3f;  // of the patience fraction, largest minus smallest mean
  const std::set<std::string> pending = Pending("fiveSeeds");
  for (const ShippedBoard& board : ShippedBoards()) {
    float low = 1.0f, high = 0.0f;
    std::string lost;
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
      const BoardProofRun run = ProveBoard(board.name, kProofSettings, seed);
      if (!run.won()) lost += " seed " + std::to_string(seed) + ": " + run.report.ResultLine() + ";";
      low = std::min(low, run.meanMargin);
      high = std::max(high, run.meanMargin);
    }
    const bool steady = lost.empty() && high - low <= kMostSpread;
    if (pending.count(board.name)) {
      EXPECT_FALSE(steady) << board.name << " is won on five seeds now: take it off fiveSeeds in puzzle_pending.json";
      continue;
    }
    EXPECT_EQ(lost, "") << board.name;
    EXPECT_LE(high - low, kMostSpread) << board.name << ": mean margin from " << low << " to " << high << " over five seeds";
  }
}

TEST(PuzzleBoards, EachLessonPlayedAsItsWordsSayWins) {
  const nlohmann::json plays = ReadJson("tests/game/features/bot/lesson_plays.json");
  const std::set<std::string> unlisted = Pending("lessonPlays");
  std::set<std::string> shipped;
  for (const ShippedBoard& board : ShippedBoards()) {
    shipped.insert(board.name);
    if (!board.lesson) continue;
    if (!plays["plays"].contains(board.name)) {
      EXPECT_TRUE(unlisted.count(board.name)) << board.name << " teaches, but lesson_plays.json has no play of its lesson";
      continue;
    }
    if (unlisted.count(board.name)) {
      ADD_FAILURE() << board.name << " has a play in lesson_plays.json: take it off lessonPlays in puzzle_pending.json";
      continue;
    }
    std::vector<BoardPlanner::NamedMove> moves;
    for (const auto& line : plays["plays"][board.name]) {
      BoardPlanner::NamedMove move;
      EXPECT_TRUE(ParsePlayLine(line.get<std::string>(), move)) << board.name << ": cannot read \"" << line.get<std::string>() << "\"";
      moves.push_back(move);
    }
    const BoardProofRun run = PlayBoardAs(board.name, [&](BoardBot& bot) { bot.PlayScript(moves); });
    EXPECT_TRUE(run.won()) << board.name << ", its lesson played as told: " << run.report.ResultLine();
    for (const std::string& p : run.scriptProblems) ADD_FAILURE() << p;
  }
  for (const auto& [name, lines] : plays["plays"].items()) EXPECT_TRUE(shipped.count(name)) << name << " is not a shipped board";
}

// A lesson may only tell lines the game takes: one it refuses is a fault of the play, even when
// the board is won without it. On Day6_1 the eggs stand between the noodles and the far pot (the
// lesson's own line to the near pot is cut first, so that only the eggs can refuse the new one).
TEST(PuzzleBoards, APlayedLineTheGameRefusesIsReported) {
  const BoardProofRun run = PlayBoardAs("Day6_1", [](BoardBot& bot) {
    bot.PlayScript({{true, "Noodles", "Pot B", 0}, {false, "Noodles", "Pot A", 0}});
  });
  ASSERT_EQ(run.scriptProblems.size(), 1u);
  EXPECT_EQ(run.scriptProblems[0], "Day6_1: \"Noodles -> Pot A\" never connected");
}

TEST(PuzzleBoards, PlayLinesReadAsDrawsCutsAndWaits) {
  BoardPlanner::NamedMove m;
  ASSERT_TRUE(ParsePlayLine("Chef -> Eggs", m));
  EXPECT_FALSE(m.cut);
  EXPECT_EQ(m.from, "Chef");
  EXPECT_EQ(m.to, "Eggs");
  ASSERT_TRUE(ParsePlayLine("after 2: cut Knife A -> Plate", m));
  EXPECT_TRUE(m.cut);
  EXPECT_EQ(m.afterServed, 2);
  EXPECT_EQ(m.from, "Knife A");
  EXPECT_EQ(m.to, "Plate");
  EXPECT_FALSE(ParsePlayLine("Chef Eggs", m));
}
