// The shipped boards: they load without faults and give the set-up every part it relies on.
#include <gtest/gtest.h>

#include "game/app/register_game_components.h"

#include "engine/assets/data_errors.h"
#include "engine/templates/template_library.h"
#include "engine/ui/outline.h"
#include "engine/world/camera_component.h"
#include "engine/world/colliders.h"
#include "engine/world/spline_components.h"
#include "engine/world/nav_components.h"
#include "engine/world/world.h"
#include "game/board/elements.h"
#include "game/board/environments.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/mechanics.h"
#include "game/board/node_controller.h"
#include "game/board/register.h"

namespace {

// Checks one node object for the parts NodeController::Init and the pointer need.
void ExpectNodeParts(engine::GameObject& node) {
  // Names the node in each failure below, since one helper serves all nodes of a board. A failed
  // ASSERT here leaves only the helper, so the calling loop still goes on to the next node.
  SCOPED_TRACE(node.name);
  EXPECT_NE(node.GetComponent<NodeController>(), nullptr);
  EXPECT_NE(node.GetComponent<engine::Outline>(), nullptr);
  EXPECT_NE(node.GetComponent<engine::NavMeshObstacle>(), nullptr);
  engine::Collider* collider = node.GetComponent<engine::Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(node.layer, 8);  // the node layer of Properties.nodeLayerMask
  // Stops here with fewer than two children, because the next line reads child 0.
  ASSERT_GE(node.transform().childCount(), 2);
  EXPECT_GE(node.transform().GetChild(0).childCount(), 1);  // the selection circle
}

// The parameter is a template name without its folder: "Day1_1" is loaded as "_Levels/Day1_1".
class ShippedBoard : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedBoard, LoadsWithEveryPartInPlace) {
  RegisterGameComponents();  // a shipped board may carry any part of the game (its tutorial, say)
  // A library of the test's own, so the result does not depend on the content root that other
  // tests set on the shared TemplateLibrary::Get().
  engine::TemplateLibrary library("content");
  engine::Scene scene;
  engine::DataErrors errors;
  engine::GameObject* board = library.Instantiate(scene, std::string("_Levels/") + GetParam(), nullptr, errors);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(errors.ok()) << ::testing::PrintToString(errors.lines());
  Level* level = board->GetComponent<Level>();
  ASSERT_NE(level, nullptr);
  // ASSERT rather than EXPECT, because these references are followed further down.
  ASSERT_TRUE(level->elements && level->mechanics && level->environment);
  EXPECT_TRUE(level->mainCamera);
  EXPECT_GT(level->customerCount, 0);
  EXPECT_FALSE(level->possibleOrderIndexes.empty());
  Elements& parts = *level->elements;
  ASSERT_TRUE(parts.nodesHolder && parts.tablesHolder && parts.linesHolder && parts.customersHolder);
  // Stations and tables hang under separate holders, so both are walked; only the tables have
  // their type checked as well.
  for (engine::Transform* child : parts.nodesHolder->transform().children()) ExpectNodeParts(child->gameObject());
  for (engine::Transform* child : parts.tablesHolder->transform().children()) {
    ExpectNodeParts(child->gameObject());
    EXPECT_EQ(child->gameObject().GetComponent<NodeController>()->type, NodeType::Table);
  }
  EXPECT_EQ(parts.tablesHolder->transform().childCount(), 2);
  ASSERT_TRUE(level->mechanics->deleteCircle);
  EXPECT_FALSE(level->mechanics->deleteCircle->activeSelf());  // hidden at rest
  // A tutorial step must point at something: a node to start from or a line to delete. Index 0
  // counts as a line, so only a negative index means none.
  for (const TutorialNodePair& pair : level->tutorialNodes) EXPECT_TRUE(pair.startNode || pair.deleteLineIndex >= 0);
}

// A board is checked only if it is listed here. The generator puts its name in the test name, as
// in Day1/ShippedBoard.LoadsWithEveryPartInPlace/Day1_2.
INSTANTIATE_TEST_SUITE_P(Day1, ShippedBoard, ::testing::Values("Day1_1", "Day1_2"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(ShippedLine, IsTaggedAndCuttable) {
  RegisterGameComponents();  // the line carries its arrows' scroller too
  engine::TemplateLibrary library("content");
  engine::Scene scene;
  engine::DataErrors errors;
  engine::GameObject* object = library.Instantiate(scene, "Objects/Line", nullptr, errors);
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(errors.ok()) << ::testing::PrintToString(errors.lines());
  EXPECT_EQ(object->tag, Level::kLineTag);
  EXPECT_EQ(object->layer, 10);  // the cut layer
  Line* line = object->GetComponent<Line>();
  ASSERT_NE(line, nullptr);
  // One EXPECT covers all three references, so a failure does not say which one is empty.
  EXPECT_TRUE(line->splineComputer && line->pathGenerator && line->pathCollider);
}

}  // namespace
