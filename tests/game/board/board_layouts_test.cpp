// No two shipped boards share a layout: the stations of a board (their kinds and floor
// positions) may not be those of an earlier board, nor its mirror (x -> -x), nor either moved
// as a whole. Boards still waiting for their new layout are listed in puzzle_pending.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/json_file.h"

namespace {

struct Station {
  std::string kind;
  float x = 0, z = 0;
};

// Every station under the board's root, at its position summed down the tree.
void Collect(const nlohmann::json& object, float x, float z, std::vector<Station>& out) {
  if (object.contains("position") && object["position"].is_array() && object["position"].size() == 3) {
    x += object["position"][0].get<float>();
    z += object["position"][2].get<float>();
  }
  if (object.contains("fields") && object["fields"].contains("NodeController"))
    out.push_back({object["fields"]["NodeController"].value("type", "?"), x, z});
  if (object.contains("children"))
    for (const auto& child : object["children"]) Collect(child, x, z, out);
}

// The layout as a sorted list of (kind, x, z) in tenths of a unit, moved so that its smallest
// x and z are 0.
using Layout = std::vector<std::tuple<std::string, long, long>>;
Layout Normalised(std::vector<Station> stations, bool mirrored) {
  if (mirrored)
    for (Station& s : stations) s.x = -s.x;
  float minX = 1e9f, minZ = 1e9f;
  for (const Station& s : stations) {
    minX = std::min(minX, s.x);
    minZ = std::min(minZ, s.z);
  }
  Layout layout;
  for (const Station& s : stations)
    layout.emplace_back(s.kind, std::lround((s.x - minX) * 10.0f), std::lround((s.z - minZ) * 10.0f));
  std::sort(layout.begin(), layout.end());
  return layout;
}

struct Board {
  std::string name;
  std::vector<Station> stations;
};

// "" when the boards differ, else how b copies a.
std::string CopyOf(const Board& a, const Board& b) {
  const Layout la = Normalised(a.stations, false);
  if (Normalised(b.stations, false) == la) return "the same layout as " + a.name + " (perhaps moved)";
  if (Normalised(b.stations, true) == la) return "the mirror of " + a.name + "'s layout (perhaps moved)";
  return "";
}

std::vector<Board> ShippedBoards() {
  std::vector<Board> boards;
  const nlohmann::json catalogue = ReadJson("content/Levels.json");
  for (const auto& level : catalogue["Levels"]) {
    for (const auto& name : level["subLevels"]) {
      Board b;
      b.name = name.get<std::string>();
      Collect(ReadJson("content/templates/_Levels/" + b.name + ".json"), 0, 0, b.stations);
      boards.push_back(b);
    }
  }
  return boards;
}

}  // namespace

TEST(BoardLayouts, TheComparisonSeesCopiesMirrorsAndShiftsButNotAMovedStation) {
  const Board a{"A", {{"Cook", 0, 0}, {"Plate", 2, 1}, {"Table", 1, 5}}};
  EXPECT_NE(CopyOf(a, {"B", {{"Plate", 2, 1}, {"Table", 1, 5}, {"Cook", 0, 0}}}), "");     // the same, other order
  EXPECT_NE(CopyOf(a, {"B", {{"Cook", 3, -1}, {"Plate", 5, 0}, {"Table", 4, 4}}}), "");    // shifted
  EXPECT_NE(CopyOf(a, {"B", {{"Cook", 0, 0}, {"Plate", -2, 1}, {"Table", -1, 5}}}), "");   // mirrored
  EXPECT_NE(CopyOf(a, {"B", {{"Cook", 7, 0}, {"Plate", 5, 1}, {"Table", 6, 5}}}), "");     // mirrored and shifted
  EXPECT_EQ(CopyOf(a, {"B", {{"Cook", 0, 0}, {"Plate", 2, 2}, {"Table", 1, 5}}}), "");     // a station moved
  EXPECT_EQ(CopyOf(a, {"B", {{"Cook", 0, 0}, {"Tool", 2, 1}, {"Table", 1, 5}}}), "");      // another kind
  EXPECT_EQ(CopyOf(a, {"B", {{"Cook", 0, 0}, {"Plate", 2, 1}, {"Table", 1, 5}, {"Cook", 4, 4}}}), "");  // one more
}

TEST(BoardLayouts, NoShippedBoardCopiesAnotherOnesLayout) {
  std::set<std::string> pending;
  const nlohmann::json lists = ReadJson("tests/fixtures/puzzle_pending.json");
  for (const auto& name : lists["sameLayout"]) pending.insert(name.get<std::string>());
  const std::vector<Board> boards = ShippedBoards();
  ASSERT_GE(boards.size(), 80u);
  std::set<std::string> copies;
  for (size_t j = 0; j < boards.size(); ++j) {
    for (size_t i = 0; i < j; ++i) {
      const std::string copy = CopyOf(boards[i], boards[j]);
      if (copy.empty()) continue;
      copies.insert(boards[j].name);
      if (!pending.count(boards[j].name)) ADD_FAILURE() << boards[j].name << " has " << copy;
      break;
    }
  }
  for (const std::string& name : pending)
    EXPECT_TRUE(copies.count(name)) << name << " no longer copies a layout: take it off sameLayout in puzzle_pending.json";
}
