// A board described in a few lines reads into the board model as a shared board would, with its
// defaults; a description with anything else, or out of bounds, is refused naming the entry.
#include "game/model/board_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

// Checks model::ReadBoardDescription from both sides: a good description must give a filled
// BoardSpec, a bad one must give no value and a fault text. The good board is also sent through
// ToTemplate and FromTemplate, which ties the short description to the full template format. The
// refusals are a table of small JSON texts, each paired with a fragment its fault must contain.
TEST(BoardDescriptionTest, ADescriptionReadsIntoTheBoardItDescribes) {
  const json description = json::parse(R"({
    "level": {"customerCount": 4, "forcedOrderIndexes": [1], "possibleOrderIndexes": [1, 2], "timeLimit": 90},
    "stations": [{"type": "Cook", "at": [0, -4], "power": 2, "active": true, "name": "Chef"},
                 {"type": "Ingredient", "index": 3, "at": [-3, 0]}],
    "tables": [{"at": [-2.5, 6]}],
    "obstacles": [{"template": "Obstacles/Crate", "at": [1, 2], "turn": 90}]})");
  std::string fault;
  const auto spec = model::ReadBoardDescription(description, fault);
  ASSERT_TRUE(spec) << fault;
  EXPECT_EQ(spec->level.customerCount, 4);
  EXPECT_EQ(spec->level.possibleOrderIndexes, (std::vector<int>{1, 2}));
  EXPECT_FLOAT_EQ(spec->level.timeLimit, 90.0f);
  // Two stations, one table and one obstacle give four elements, in that order whatever their
  // kind. The ASSERT guards the fixed indexes 0 to 3 used below.
  ASSERT_EQ(spec->elements.size(), 4u);
  const model::BoardElement& chef = spec->elements[0];
  EXPECT_EQ(chef.name, "Chef");
  EXPECT_EQ(chef.type, NodeType::Cook);
  EXPECT_TRUE(chef.startActive);
  EXPECT_EQ(chef.startPower, 2);
  EXPECT_EQ(chef.position, glm::vec2(0.0f, -4.0f));
  const model::BoardElement& crate = spec->elements[1];  // left out: index 0, power 1, inactive, a kind's name
  EXPECT_EQ(crate.productIndex, 3);
  EXPECT_EQ(crate.startPower, 1);
  EXPECT_FALSE(crate.startActive);
  EXPECT_FALSE(crate.name.empty());
  EXPECT_EQ(spec->elements[2].type, NodeType::Table);
  EXPECT_EQ(spec->elements[3].kind, model::ElementKind::Obstacle);
  EXPECT_FLOAT_EQ(spec->elements[3].turn, 90.0f);
  // Written as a template and read back, it is the same board.
  const json base = json::parse(R"({"name": "Base", "components": [{"type": "Level", "fields": {}}],
    "children": [{"name": "Elements", "children": [{"name": "Nodes"}, {"name": "Tables"}, {"name": "Obstacles"}]}]})");
  // The base supplies the Level component and the three holders that the elements are written
  // into. Comparing whole specs also covers the fields not checked one by one above, such as the
  // forced orders and the table's position.
  EXPECT_EQ(model::BoardSpec::FromTemplate(spec->ToTemplate(base, "Made")), *spec);
}

TEST(BoardDescriptionTest, AnythingButABoardIsRefusedNamingTheEntry) {
  struct Case {
    const char* description;
    const char* fault;
  };
  // Faults are given as fragments, so the wording around them may change as long as the offending
  // key or entry is still named.
  const Case cases[] = {
      {R"([1, 2])", "the description is not an object"},
      {R"({"lines": []})", "unknown key 'lines'"},
      {R"({"stations": {}})", "stations is not a list"},
      {R"({"stations": [{"type": "Cook", "at": [0, 0], "script": "x"}]})", "stations[0] has an unknown key 'script'"},
      {R"({"stations": [{"type": "Oven", "at": [0, 0]}]})", "stations[0].type is not Cook"},
      {R"({"stations": [{"type": "Cook", "at": [40, 0]}]})", "outside the kitchen"},
      {R"({"stations": [{"type": "Cook"}]})", "has no position"},
      {R"({"obstacles": [{"template": "Nodes/CookNode", "at": [0, 0]}]})", "is not an obstacle"},
      {R"({"level": {"customerCount": 4, "onStart": "x"}, "stations": []})", "onStart"},
  };
  // Each text is valid JSON, so json::parse succeeds and the refusal has to come from the board
  // reader. The fault string is new in each round, so no message can carry over from the case
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    std::string fault;
    EXPECT_FALSE(model::ReadBoardDescription(json::parse(c.description), fault));
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
}

}  // namespace
