// The finger on the board: drags that connect or are discarded, the connection rules, the
// blocked colour, snapping, cutting, inert presses, tutorial pairs and paused input.
#include <gtest/gtest.h>

#include "engine/world/colliders.h"
#include "engine/world/spline_components.h"
#include "game/board/mechanics.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/flow/game.h"
#include "tests/game/board/board_fixture.h"

namespace {

using nlohmann::json;

const glm::vec3 kLeft(-3.0f, 0.0f, 0.0f), kRight(3.0f, 0.0f, 0.0f);

struct RuleCase {
  NodeType from;
  NodeType to;
  int toIndex;
  bool connects;
};

// "Tool_to_Tool1_connects": the case as its test name and in failure messages.
std::string NameOf(const RuleCase& c) {
  return std::string(NodeTypeName(c.from)) + "_to_" + std::string(NodeTypeName(c.to)) +
         (c.toIndex ? std::to_string(c.toIndex) : "") + (c.connects ? "_connects" : "_refused");
}
void PrintTo(const RuleCase& c, std::ostream* out) { *out << NameOf(c); }

class ConnectionRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ConnectionRules, DragFromOneKindToAnother) {
  const RuleCase c = GetParam();
  BoardFixture f;
  Level& level = f.Build({{"A", c.from, kLeft, 0}, {"B", c.to, kRight, c.toIndex}});
  f.Drag(f.At("A"), f.At("B"));
  EXPECT_EQ(f.tower("A").linesOut.size(), c.connects ? 1u : 0u);
  EXPECT_EQ(f.tower("B").linesIn.size(), c.connects ? 1u : 0u);
  ASSERT_EQ(level.lines.size(), 1u);  // every drag begun on a station spawns a line
  EXPECT_EQ(static_cast<bool>(level.lines[0]), c.connects);
}

using NT = NodeType;
INSTANTIATE_TEST_SUITE_P(Table, ConnectionRules,
                         ::testing::Values(RuleCase{NT::Cook, NT::Cook, 0, true}, RuleCase{NT::Cook, NT::Ingredient, 0, true},
                                           RuleCase{NT::Cook, NT::Tool, 0, false}, RuleCase{NT::Cook, NT::Plate, 0, false},
                                           RuleCase{NT::Cook, NT::Table, 0, false},
                                           RuleCase{NT::Ingredient, NT::Cook, 0, false},
                                           RuleCase{NT::Ingredient, NT::Ingredient, 1, false},
                                           RuleCase{NT::Ingredient, NT::Tool, 0, true},
                                           RuleCase{NT::Ingredient, NT::Plate, 0, true},
                                           RuleCase{NT::Ingredient, NT::Table, 0, false},
                                           RuleCase{NT::Tool, NT::Cook, 0, false}, RuleCase{NT::Tool, NT::Ingredient, 0, false},
                                           RuleCase{NT::Tool, NT::Tool, 0, false}, RuleCase{NT::Tool, NT::Tool, 1, true},
                                           RuleCase{NT::Tool, NT::Plate, 0, true}, RuleCase{NT::Tool, NT::Table, 0, false}),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return NameOf(info.param); });

TEST(LineDrawing, TableRowAcceptsEverythingAndPlateRowNothing) {
  BoardFixture f;
  Level& level = f.Build({{"P", NT::Plate, kLeft}, {"T", NT::Table, kRight}});
  EXPECT_FALSE(level.CheckCanConnect(&f.node("P"), &f.node("T")));
  EXPECT_TRUE(level.CheckCanConnect(&f.node("T"), &f.node("P")));
  EXPECT_FALSE(level.CheckCanConnect(nullptr, &f.node("P")));
}

TEST(LineDrawing, CookToIngredientIsListedBySenderFirst) {
  BoardFixture f;
  Level& level = f.Build({{"Cook", NT::Cook, kLeft}, {"Ingredient", NT::Ingredient, kRight}});
  f.Drag(f.At("Cook"), f.At("Ingredient"));
  ASSERT_EQ(level.lines.size(), 1u);
  Line* line = level.lines[0].get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->sendingTower.get(), &f.tower("Cook"));
  EXPECT_EQ(line->receivingTower.get(), &f.tower("Ingredient"));
  EXPECT_EQ(f.tower("Cook").linesOut[0].get(), line);
  EXPECT_EQ(f.tower("Ingredient").linesIn[0].get(), line);
  EXPECT_EQ(RecordingTower::Log(), (std::vector<std::string>{"Cook connected out", "Cook switch on out",
                                                             "Ingredient connected in", "Ingredient switch on in"}));
  EXPECT_TRUE(f.tower("Cook").active);
  EXPECT_TRUE(f.tower("Ingredient").active);
  // The connected path runs from the start station to the end station.
  const auto& points = line->splineComputer->points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(glm::distance(points[0], kLeft), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(points[1], kRight), 0.0f, 1e-3f);
  // Idle again after the release.
  EXPECT_FALSE(level.selectedNode);
  EXPECT_FALSE(level.hoveredNode);
  EXPECT_TRUE(level.splinePoints.empty());
  EXPECT_TRUE(level.cutReady);
  EXPECT_FALSE(f.node("Cook").selectedCircle->activeSelf());
  EXPECT_FALSE(f.node("Ingredient").selectedCircle->activeSelf());
}

TEST(LineDrawing, DragEndingOffAnyStationIsDiscardedSilently) {
  BoardFixture f;
  Level& level = f.Build({{"Cook", NT::Cook, kLeft}, {"Ingredient", NT::Ingredient, kRight}});
  f.Press(f.At("Cook"));
  f.Step();
  EXPECT_TRUE(f.node("Cook").selectedCircle->activeSelf());
  ASSERT_TRUE(level.currentLine);
  f.Move(f.Screen({0.0f, 0.0f, 4.0f}));
  f.Step();
  // The free end follows the finger over the floor.
  EXPECT_NEAR(glm::distance(level.splinePoints[1], glm::vec3(0.0f, 0.0f, 4.0f)), 0.0f, 1e-2f);
  f.Release(f.Screen({0.0f, 0.0f, 4.0f}));
  f.Step();
  ASSERT_EQ(level.lines.size(), 1u);
  EXPECT_FALSE(level.lines[0]);  // a dead entry stays
  EXPECT_TRUE(RecordingTower::Log().empty());
  EXPECT_TRUE(f.tower("Cook").linesOut.empty());
}

TEST(LineDrawing, PressAndReleaseInOneFrameSpawnsAndDiscards) {
  BoardFixture f;
  Level& level = f.Build({{"Cook", NT::Cook, kLeft}});
  f.Press(f.At("Cook"));
  f.Release(f.At("Cook"));
  f.Step();
  ASSERT_EQ(level.lines.size(), 1u);
  EXPECT_FALSE(level.lines[0]);
  EXPECT_FALSE(level.selectedNode);
  EXPECT_TRUE(level.cutReady);
}

TEST(LineDrawing, RefusedStationCatchesTheEndInTheBlockedColour) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Ingredient, kLeft}, {"B", NT::Ingredient, kRight, 1}});
  f.Press(f.At("A"));
  f.Step();
  f.Move(f.At("B"));
  f.Step();
  Line& line = *level.currentLine;
  EXPECT_TRUE(line.cantConnect);
  EXPECT_FALSE(line.blocked);
  EXPECT_EQ(line.pathGenerator->color, BoardFixture::kBlocked);
  EXPECT_NEAR(glm::distance(level.splinePoints[1], kRight), 0.0f, 1e-3f);  // snapped
  EXPECT_FALSE(f.node("B").selectedCircle->activeSelf());
  // Leaving the station clears the refusal and the colour.
  f.Move(f.Screen({0.0f, 0.0f, 4.0f}));
  f.Step();
  EXPECT_FALSE(line.cantConnect);
  EXPECT_EQ(line.pathGenerator->color, BoardFixture::kUnblocked);
  f.Move(f.At("B"));
  f.Step();
  f.Release(f.At("B"));
  f.Step();
  EXPECT_FALSE(level.lines[0]);
}

TEST(LineDrawing, HoveringBackOntoTheStartKeepsTheHoveredStation) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Cook, kLeft}, {"B", NT::Ingredient, kRight}});
  f.Press(f.At("A"));
  f.Step();
  f.Move(f.At("B"));
  f.Step();
  EXPECT_TRUE(f.node("B").selectedCircle->activeSelf());
  f.Move(f.At("A"));
  f.Step();
  EXPECT_EQ(level.hoveredNode.get(), &f.node("B"));
  EXPECT_NEAR(glm::distance(level.splinePoints[1], kRight), 0.0f, 1e-3f);
  f.Release(f.At("A"));
  f.Step();
  EXPECT_EQ(f.tower("A").linesOut.size(), 1u);
  EXPECT_EQ(f.tower("B").linesIn.size(), 1u);
}

json Wall(const std::string& name, glm::vec3 at, float depth) {
  return {{"name", name},
          {"layer", BoardFixture::kObstacleLayer},
          {"position", json::array({at.x, at.y, at.z})},
          {"components",
           json::array({{{"type", "BoxCollider"},
                         {"fields", {{"size", json::array({0.4, 2, depth})}, {"center", json::array({0, 1, 0})}}}}})}};
}

TEST(LineDrawing, ObstacleBetweenStartAndFingerBlocksAndUnsnaps) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Cook, kLeft}, {"B", NT::Ingredient, kRight}}, json::object(),
                         json::array({Wall("Wall", {0.0f, 0.0f, 0.0f}, 1.0f)}));
  f.Press(f.At("A"));
  f.Step();
  f.Move(f.At("B"));
  f.Step();
  Line& line = *level.currentLine;
  EXPECT_TRUE(line.blocked);
  EXPECT_EQ(line.pathGenerator->color, BoardFixture::kBlocked);
  // The end follows the floor point under the finger, not the hovered station's centre.
  EXPECT_EQ(level.hoveredNode.get(), &f.node("B"));
  EXPECT_NEAR(level.splinePoints[1].y, 0.0f, 1e-4f);
  // Around the wall (above it on the screen) the path is free again.
  f.Move(f.Screen({0.0f, 0.0f, 3.0f}));
  f.Step();
  EXPECT_FALSE(line.blocked);
  EXPECT_EQ(line.pathGenerator->color, BoardFixture::kUnblocked);
  f.Move(f.At("B"));
  f.Step();
  f.Release(f.At("B"));
  f.Step();
  EXPECT_FALSE(level.lines[0]);
  EXPECT_TRUE(f.tower("B").linesIn.empty());
}

// The start and the hovered station's own node objects never block their line; any other
// node in between, or a part of those nodes, does.
TEST(LineDrawing, ObstacleExceptionsAreTheTwoNodeObjectsOnly) {
  {
    BoardFixture f;
    f.Build({{"A", NT::Cook, kLeft}, {"B", NT::Ingredient, kRight}});
    f.Drag(f.At("A"), f.At("B"));
    EXPECT_EQ(f.tower("B").linesIn.size(), 1u);
  }
  {
    BoardFixture f;
    Level& level = f.Build({{"A", NT::Cook, kLeft}, {"M", NT::Tool, {0.0f, 0.0f, 0.0f}}, {"B", NT::Ingredient, kRight}});
    f.Press(f.At("A"));
    f.Step();
    f.Move(f.At("B"));
    f.Step();
    EXPECT_TRUE(level.currentLine->blocked);
    f.Release(f.At("B"));
    f.Step();
  }
  {
    BoardFixture f;
    Level& level = f.Build({{"A", NT::Cook, kLeft}, {"B", NT::Ingredient, kRight}});
    // A part of the hovered node that lies on the obstacle layer is not the node itself.
    engine::GameObject* part = f.scene.CreateObject("Part", &f.node("B").gameObject());
    part->layer = BoardFixture::kObstacleLayer;
    part->transform().SetLocalPosition({-1.5f, 0.0f, 0.0f});
    part->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.3f, 2.0f, 1.0f);
    f.Press(f.At("A"));
    f.Step();
    f.Move(f.At("B"));
    f.Step();
    EXPECT_TRUE(level.currentLine->blocked);
    f.Release(f.At("B"));
    f.Step();
  }
}

TEST(LineCutting, SwipeCutsEveryLineItMeetsOnePerFrame) {
  BoardFixture f;
  // Two lines that converge on B: near B one cut query reaches both.
  Level& level = f.Build({{"A", NT::Cook, {-3.0f, 0.0f, -1.5f}},
                          {"C", NT::Cook, {-3.0f, 0.0f, 1.5f}},
                          {"B", NT::Ingredient, {3.0f, 0.0f, 0.0f}}});
  f.Drag(f.At("A"), f.At("B"));
  f.Drag(f.At("C"), f.At("B"));
  ASSERT_TRUE(level.lines[0] && level.lines[1]);

  // Press on empty floor, then hold where the cut reaches both lines.
  f.Press(f.AimAt({1.5f, 0.0f, -4.0f}));
  f.Step();
  f.Move(f.AimAt({2.4f, 0.0f, 0.5f}));
  f.Step();
  EXPECT_EQ(static_cast<int>(!level.lines[0]) + static_cast<int>(!level.lines[1]), 1);
  engine::GameObject* marker = level.mechanics->deleteCircle.get();
  EXPECT_TRUE(marker->activeSelf());
  f.Step();
  EXPECT_FALSE(level.lines[0]);
  EXPECT_FALSE(level.lines[1]);
  EXPECT_TRUE(f.tower("A").linesOut.empty());
  EXPECT_TRUE(f.tower("C").linesOut.empty());
  EXPECT_TRUE(f.tower("B").linesIn.empty());
  f.Release(f.AimAt({2.4f, 0.0f, 0.5f}));
  f.Step();
  EXPECT_FALSE(marker->activeSelf());
}

TEST(LineCutting, StrokeAcrossSeparateLinesCutsEach) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Cook, {-3.0f, 0.0f, -2.0f}},
                          {"B", NT::Ingredient, {3.0f, 0.0f, -2.0f}},
                          {"C", NT::Cook, {-3.0f, 0.0f, 2.0f}},
                          {"D", NT::Ingredient, {3.0f, 0.0f, 2.0f}}});
  f.Drag(f.At("A"), f.At("B"));
  f.Drag(f.At("C"), f.At("D"));
  f.Press(f.AimAt({0.0f, 0.0f, -5.0f}));
  f.Step();
  for (float z = -4.0f; z <= 4.0f; z += 0.5f) {
    f.Move(f.AimAt({0.0f, 0.0f, z}));
    f.Step();
  }
  EXPECT_FALSE(level.lines[0]);
  EXPECT_FALSE(level.lines[1]);
  f.Release(f.AimAt({0.0f, 0.0f, 4.0f}));
  f.Step();
}

TEST(LineCutting, MarkerFollowsTheFingerOverTheFloor) {
  BoardFixture f;
  Level& level = f.Build({});
  f.Press(f.AimAt({1.0f, 0.0f, 2.0f}));
  f.Step();
  f.Move(f.AimAt({2.0f, 0.0f, 2.0f}));
  f.Step();
  const glm::vec3 at = level.mechanics->deleteCircle->transform().position();
  EXPECT_NEAR(at.y, Level::kCutMarkerLift, 0.05f);
  EXPECT_NEAR(at.x, 2.0f, 1.0f);  // the cut sphere touches the floor short of the aim point
}

// A press on a plate or table station neither draws nor cuts, and takes no coin under it.
TEST(LineDrawing, PressOnPlateIsInert) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Cook, {-3.0f, 0.0f, 2.0f}},
                          {"B", NT::Ingredient, {3.0f, 0.0f, 2.0f}},
                          {"P", NT::Plate, {0.0f, 0.0f, -2.0f}}});
  f.Drag(f.At("A"), f.At("B"));
  ASSERT_TRUE(level.lines[0]);
  f.Press(f.At("P"));
  f.Step();
  EXPECT_FALSE(level.cutReady);
  f.Move(f.AimAt({0.0f, 0.0f, 2.0f}));  // across the line
  f.Step(2);
  EXPECT_TRUE(level.lines[0]);
  EXPECT_FALSE(level.mechanics->deleteCircle->activeSelf());
  EXPECT_EQ(level.lines.size(), 1u);
  f.Release(f.AimAt({0.0f, 0.0f, 2.0f}));
  f.Step();
  EXPECT_TRUE(level.cutReady);
}

TEST(LineDrawing, NoInputWhilePaused) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Cook, kLeft}, {"B", NT::Ingredient, kRight}});
  Game::state = GameState::pause;
  f.Drag(f.At("A"), f.At("B"));
  EXPECT_TRUE(level.lines.empty());
  EXPECT_FALSE(level.selectedNode);
}

// One expected connection (S to E), then one expected cut of the first line connected.
json TutorialFields() {
  return {{"tutorialNodes", json::array({{{"startNode", "@S"}, {"endNode", "@E"}, {"deleteLineIndex", -1}},
                                         {{"deleteLineIndex", 0}}})}};
}

std::vector<NodeSpec> TutorialNodes() {
  return {{"S", NT::Cook, {-3.0f, 0.0f, -2.0f}},
          {"E", NT::Ingredient, {3.0f, 0.0f, -2.0f}},
          {"O", NT::Cook, {-3.0f, 0.0f, 2.0f}},
          {"X", NT::Ingredient, {3.0f, 0.0f, 2.0f}}};
}

TEST(Tutorial, ConnectionPairRestrictsStartAndEnd) {
  BoardFixture f;
  Level& level = f.Build(TutorialNodes(), TutorialFields());
  // Another station starts no line; the hold is a knife that may cut nothing now.
  f.Press(f.At("O"));
  f.Step();
  EXPECT_TRUE(level.lines.empty());
  EXPECT_TRUE(level.cutReady);
  f.Move(f.AimAt({0.0f, 0.0f, 0.0f}));
  f.Step();
  EXPECT_TRUE(level.mechanics->deleteCircle->activeSelf());
  f.Release(f.AimAt({0.0f, 0.0f, 0.0f}));
  f.Step();
  // From the start to a valid station that is not the end: discarded.
  f.Drag(f.At("S"), f.At("X"));
  EXPECT_EQ(level.lines.size(), 1u);
  EXPECT_FALSE(level.lines[0]);
  EXPECT_EQ(level.currentTutorialNodeIndex, 0);
  // The expected pair connects and moves the tutorial on.
  f.Drag(f.At("S"), f.At("E"));
  ASSERT_EQ(level.lines.size(), 2u);
  EXPECT_TRUE(level.lines[1]);
  EXPECT_EQ(level.currentTutorialNodeIndex, 1);
  ASSERT_EQ(level.connectedLines.size(), 1u);
  EXPECT_EQ(level.connectedLines[0], level.lines[1]);
  // The pair with no start node lets no drag begin at all.
  f.Drag(f.At("O"), f.At("X"));
  EXPECT_EQ(level.lines.size(), 2u);
  // The cut pair names the first line connected: the discarded drag before it does not shift it.
  f.Press(f.AimAt({0.0f, 0.0f, -5.0f}));
  f.Step();
  f.Move(f.AimAt({0.0f, 0.0f, -2.0f}));
  f.Step(2);
  EXPECT_FALSE(level.lines[1]);
  EXPECT_EQ(level.currentTutorialNodeIndex, 2);
}

TEST(Tutorial, ExpectedCutMovesOnThenPlayIsFree) {
  BoardFixture f;
  Level& level = f.Build(TutorialNodes(), TutorialFields());
  f.Drag(f.At("S"), f.At("E"));  // lines[0] and connectedLines[0], the expected connection
  ASSERT_TRUE(level.lines[0]);
  f.Press(f.AimAt({0.0f, 0.0f, -5.0f}));
  f.Step();
  f.Move(f.AimAt({0.0f, 0.0f, -2.0f}));
  f.Step();
  EXPECT_FALSE(level.lines[0]);
  EXPECT_EQ(level.currentTutorialNodeIndex, 2);
  f.Release(f.AimAt({0.0f, 0.0f, -2.0f}));
  f.Step();
  f.Drag(f.At("O"), f.At("X"));
  EXPECT_EQ(f.tower("X").linesIn.size(), 1u);
}

}  // namespace
