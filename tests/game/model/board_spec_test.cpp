// The board model: every shipped board reads into it and writes back to the same board; a link's
// board is read strictly (only what a board is made of, within the bounds); the canonical form
// and hash change with what plays and with nothing else.
#include "game/model/board_spec.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/assets/data_errors.h"
#include "engine/templates/template_library.h"

namespace {

using model::BoardSpec;
using nlohmann::json;

// Takes the shipped boards from the template library and passes them through the model's two
// readers, FromTemplate and the strict ReadLinkedBoard, and its writer ToTemplate. Helpers list
// and load the boards and cut them down to the parts that can be compared. The tests then spoil or
// change a copy of a board and look at the fault text, the spec that is read back or the
// BoardHash.
std::vector<std::string> ShippedBoards() {
  std::vector<std::string> boards;
  // The library lists other templates too; rfind at position 0 keeps only names that begin with
  // "_Levels/".
  for (const std::string& name : engine::TemplateLibrary::Get().List())
    if (name.rfind("_Levels/", 0) == 0) boards.push_back(name);
  return boards;
}

// Returns a copy that the caller may change freely. A failed load is recorded as a test failure
// and gives a null JSON value, so nothing is read through a null pointer.
json Shipped(const std::string& name) {
  engine::DataErrors errors;
  const json* root = engine::TemplateLibrary::Get().Load(name, errors);
  EXPECT_NE(root, nullptr) << name;
  return root ? *root : json();
}

// The board's element holders, with the ids a lesson points at left out.
json Holders(json board) {
  // The result is keyed by holder name, so the order of the holders does not matter, while the
  // order of the elements inside each one does.
  json out = json::object();
  for (json& child : board["children"])
    if (child.value("name", "") == "Elements")
      for (json& holder : child["children"]) {
        // value() hands back a copy, or an empty list for a holder without children, so erasing
        // the ids leaves the board itself alone.
        json elements = holder.value("children", json::array());
        for (json& e : elements) e.erase("id");
        out[holder.value("name", "")] = elements;
      }
  return out;
}

TEST(BoardSpecTest, EveryShippedBoardReadsStrictlyAndWritesBackToTheSameElementsAndSettings) {
  const std::vector<std::string> boards = ShippedBoards();
  // With no boards the loop would check nothing and the test would pass, so an empty list has to
  // fail here.
  ASSERT_FALSE(boards.empty());
  for (const std::string& name : boards) {
    SCOPED_TRACE(name);
    const json shipped = Shipped(name);
    const BoardSpec spec = BoardSpec::FromTemplate(shipped);
    ASSERT_FALSE(spec.elements.empty());
    const json written = spec.ToTemplate(shipped, "Mine");
    // Only the holders are compared as JSON, as the written board carries the new name "Mine". The
    // level settings are covered by the spec comparison that follows.
    EXPECT_EQ(Holders(written), Holders(shipped));
    EXPECT_EQ(BoardSpec::FromTemplate(written), spec);
    std::string fault;
    const std::optional<BoardSpec> strict = model::ReadLinkedBoard(shipped, fault);
    ASSERT_TRUE(strict) << fault;
    // On a shipped board the strict reader must not only accept but also give the same spec as the
    // lenient path.
    EXPECT_EQ(*strict, spec);
    EXPECT_EQ(model::ReadLinkedBoard(written, fault), spec) << fault;
  }
}

TEST(BoardSpecTest, ALinkedBoardHoldingAnythingButABoardIsRefusedWithTheFieldNamed) {
  const json shipped = Shipped("_Levels/Day3_2");
  // Returns a reference into the board it is given, so an edit made through it changes that board.
  // The throw turns a board without a Nodes holder into a clear test error.
  auto nodes = [](json& board) -> json& {
    for (json& child : board["children"])
      if (child["name"] == "Elements")
        for (json& holder : child["children"])
          if (holder["name"] == "Nodes") return holder["children"];
    throw std::logic_error("no Nodes");
  };
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* fault;  // a part of the fault's text
  };
  // Each entry breaks one rule on an otherwise good board. For the station count, 40 copies are
  // added to the one or more already there, giving at least 41 against a limit of 40.
  const std::vector<Case> cases = {
      {"a component beside the Level", [](json& b) { b["components"].push_back({{"type", "DebugPanel"}}); }, "components"},
      {"a key on the root", [](json& b) { b["template"] = "_Levels/Day3_2"; }, "'template'"},
      {"a component on a station", [&](json& b) { nodes(b)[0]["components"] = json::array(); }, "'components'"},
      {"children under a station", [&](json& b) { nodes(b)[0]["children"] = json::array(); }, "'children'"},
      {"another template", [&](json& b) { nodes(b)[0]["template"] = "_Levels/Day3_2"; }, "template"},
      {"a field of another component", [&](json& b) { nodes(b)[0]["fields"]["Coins"] = json::object(); }, "'Coins'"},
      {"an unknown level field", [](json& b) { b["components"][0]["fields"]["onWin"] = "x"; }, "'onWin'"},
      {"a station off the floor", [&](json& b) { nodes(b)[0]["position"] = {0, 0, 400}; }, "outside the kitchen"},
      {"a position that is not a number", [&](json& b) { nodes(b)[0]["position"] = {0, 0, "a"}; }, "not a number"},
      {"a customer count beyond the bounds", [](json& b) { b["components"][0]["fields"]["customerCount"] = 100000; }, "customerCount"},
      {"a negative start power", [&](json& b) { nodes(b)[0]["fields"]["NodeController"]["startPower"] = -1; }, "startPower"},
      {"a table among the stations", [&](json& b) { nodes(b)[0]["fields"]["NodeController"]["type"] = "Table"; }, "Nodes"},
      {"a long name", [&](json& b) { nodes(b)[0]["name"] = std::string(500, 'x'); }, "too long"},
      {"a name that is not UTF-8", [&](json& b) { nodes(b)[0]["name"] = std::string("\xff\xfe"); }, "not UTF-8"},
      {"too many stations", [&](json& b) { for (int i = 0; i < 40; ++i) nodes(b).push_back(nodes(b)[0]); }, "more than 40"},
      {"a tilted obstacle", [&](json& b) {
         // The stations are removed and the obstacle list becomes a single crate rotated by 90
         // about its first axis, so the crate is the element left to object to in these two
         // holders.
         nodes(b).clear();
         for (json& child : b["children"])
           if (child["name"] == "Elements")
             for (json& holder : child["children"])
               if (holder["name"] == "Obstacles")
                 holder["children"] = {{{"template", "Obstacles/Crate"}, {"position", {0, 0, 0}}, {"rotation", {90, 0, 0}}}};
       }, "tilted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that the damage does not add up and the fault belongs to this
    // case alone.
    json board = shipped;
    c.spoil(board);
    std::string fault;
    EXPECT_FALSE(model::ReadLinkedBoard(board, fault));
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
}

TEST(BoardSpecTest, ThePuzzleSettingsTravelWhenUsedAndAreLeftOutWhenNot) {
  const json shipped = Shipped("_Levels/Day2_3");  // a board of six customers that sets none of them
  BoardSpec spec = BoardSpec::FromTemplate(shipped);
  const json plain = spec.ToTemplate(shipped, "Mine");
  for (const char* key : {"fixedOrders", "prepTime", "orderWaves", "linePar", "idea"})
    EXPECT_FALSE(plain["components"][0]["fields"].contains(key)) << key;
  // Taken before the settings are changed, as the value to compare with at the end.
  const std::string plainHash = model::BoardHash(spec);
  // Six entries, one for each of the board's six customers.
  spec.level.fixedOrders = {0, 1, 1, 0, 1, 0};
  spec.level.prepTime = 2.5f;
  // One wave, counted from zero: from the fourth customer on, the possible dishes are just dish 1.
  spec.level.orderWaves = {{3, {1}}};
  spec.level.linePar = 7;
  spec.level.idea = "shared-tool+reroute";
  const json written = spec.ToTemplate(shipped, "Mine");
  EXPECT_EQ(BoardSpec::FromTemplate(written), spec);
  std::string fault;
  EXPECT_EQ(model::ReadLinkedBoard(written, fault), spec) << fault;
  // All five settings were changed together, so this shows that the hash notices the set, not each
  // one separately.
  EXPECT_NE(model::BoardHash(spec), plainHash);
}

TEST(BoardSpecTest, TheHashFollowsWhatPlaysAndNotTheNames) {
  const BoardSpec spec = BoardSpec::FromTemplate(Shipped("_Levels/Day3_2"));
  BoardSpec renamed = spec;
  renamed.elements[0].name = "Someone else";
  EXPECT_EQ(model::BoardHash(renamed), model::BoardHash(spec));
  BoardSpec moved = spec;
  // Half a unit on one element is enough to make a different board.
  moved.elements[0].position.x += 0.5f;
  EXPECT_NE(model::BoardHash(moved), model::BoardHash(spec));
  BoardSpec quicker = spec;
  quicker.level.patienceScale = 0.9f;
  EXPECT_NE(model::BoardHash(quicker), model::BoardHash(spec));
  // The hash is text with a fixed length of 16 characters.
  EXPECT_EQ(model::BoardHash(spec).size(), 16u);
}

}  // namespace
