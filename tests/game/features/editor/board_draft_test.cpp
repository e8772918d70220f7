// The editor's board: read from and written as board templates, edited with undo and redo,
// checked element by element, and a board made from nothing proven by the bot.
#include "game/features/editor/board_draft.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/runs/board_proof.h"
#include "game/config/properties.h"

namespace {

using editor::BoardDraft;
using editor::DraftElement;
using editor::ElementKind;
using nlohmann::json;

// A board that fails to load is reported here and comes back as null json. EXPECT is used because
// ASSERT cannot return from a function that has a result.
json Board(const std::string& name) {
  engine::DataErrors errors;
  const json* root = engine::TemplateLibrary::Get().Load("_Levels/" + name, errors);
  EXPECT_NE(root, nullptr) << name;
  return root ? *root : json();
}

std::shared_ptr<const Properties> Catalogue() {
  engine::DataErrors errors;
  return engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
}

// Sets only type, product index and position. The rest keeps DraftElement's defaults, and Place
// supplies the name.
DraftElement Station(NodeType type, int index, glm::vec2 at) {
  DraftElement e;
  e.type = type;
  e.productIndex = index;
  e.position = at;
  return e;
}

class BoardDraftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetEcho(false);
    RegisterGameComponents();
  }
  void TearDown() override { engine::log::SetEcho(true); }
};

TEST_F(BoardDraftTest, EveryShippedBoardReadsAndWritesBackToACheckedBoardWithTheSameElements) {
  const auto properties = Catalogue();
  for (const std::string& name : engine::TemplateLibrary::Get().List()) {
    // The library lists other templates too. rfind from 0 matches only at the start, and substr(8)
    // below drops the eight characters of "_Levels/" that Board adds again.
    if (name.rfind("_Levels/", 0) != 0) continue;
    SCOPED_TRACE(name);
    const json shipped = Board(name.substr(8));
    const BoardDraft draft = BoardDraft::FromTemplate(shipped);
    ASSERT_FALSE(draft.elements().empty());
    const json written = draft.ToTemplate(shipped, "Mine");
    const BoardDraft again = BoardDraft::FromTemplate(written);
    // Drafts are compared, not json, so the written template may differ from the shipped one in
    // form as long as it reads back the same.
    EXPECT_EQ(again.elements(), draft.elements());
    EXPECT_EQ(again.level(), draft.level());
    const editor::DraftFaults faults = editor::CheckDraft(draft, shipped, properties.get());
    EXPECT_TRUE(faults.ok()) << (faults.ok() ? "" : faults.byElement.begin()->second.front());
  }
}

TEST_F(BoardDraftTest, EditsSnapToTheGridAndUndoAndRedoInOrder) {
  BoardDraft draft;
  // Positions round to the nearest half unit: 1.26 goes to 1.5 and -2.74 to -2.5.
  const int cook = draft.Place(Station(NodeType::Cook, 0, {1.26f, -2.74f}));
  EXPECT_EQ(draft.Find(cook)->position, glm::vec2(1.5f, -2.5f));
  EXPECT_EQ(draft.Find(cook)->name, "Cook 1");
  const int second = draft.Place(Station(NodeType::Cook, 0, {3.0f, 0.0f}));
  EXPECT_EQ(draft.Find(second)->name, "Cook 2");
  EXPECT_EQ(draft.At({3.1f, 0.2f}), second);
  // 0 means nothing is there, so no element may have 0 as its id.
  EXPECT_EQ(draft.At({8.0f, 8.0f}), 0);
  // 1.4 and -2.6 round to where the cook already stands. Were this recorded as a step, each undo
  // below would be one edit behind.
  EXPECT_FALSE(draft.Move(cook, {1.4f, -2.6f}));  // the same square: no edit to undo
  EXPECT_TRUE(draft.Move(cook, {0.1f, 0.1f}));
  EXPECT_TRUE(draft.SetStart(second, true, 3));
  EXPECT_TRUE(draft.Remove(cook));
  editor::DraftLevel level = draft.level();
  level.customerCount = 7;
  draft.SetLevel(level);

  EXPECT_TRUE(draft.Undo());  // the customer count
  EXPECT_EQ(draft.level().customerCount, 3);
  EXPECT_TRUE(draft.Undo());  // the removal
  // The removed cook returns under its old id, so ids held across an undo stay good.
  ASSERT_NE(draft.Find(cook), nullptr);
  EXPECT_EQ(draft.Find(cook)->position, glm::vec2(0.0f));
  EXPECT_TRUE(draft.Undo());  // the start state
  EXPECT_FALSE(draft.Find(second)->startActive);
  EXPECT_TRUE(draft.Undo());  // the move
  EXPECT_EQ(draft.Find(cook)->position, glm::vec2(1.5f, -2.5f));
  EXPECT_TRUE(draft.Redo());
  EXPECT_EQ(draft.Find(cook)->position, glm::vec2(0.0f));
  // The start state, the removal and the customer count were still waiting to be redone; placing
  // the plate drops all three.
  draft.Place(Station(NodeType::Plate, 0, {0, 3}));  // a new edit forgets what could be redone
  EXPECT_FALSE(draft.canRedo());
  // Undo returns false once no step is left. Here it takes back four: the plate, the redone move
  // and the two cooks.
  while (draft.Undo()) {}
  EXPECT_TRUE(draft.elements().empty());
  EXPECT_FALSE(draft.Remove(999));
}

TEST_F(BoardDraftTest, FaultsStandOnTheElementTheyName) {
  const auto properties = Catalogue();
  const json base = Board("Day1_2");
  BoardDraft draft = BoardDraft::FromTemplate(base);
  const int bad = draft.Place(Station(NodeType::Tool, 99, {0, 3}));
  editor::DraftLevel level = draft.level();
  level.customerCount = 0;
  draft.SetLevel(level);
  const editor::DraftFaults faults = editor::CheckDraft(draft, base, properties.get());
  // Faults are keyed by element id, with key 0 for those of the level itself, such as the customer
  // count.
  ASSERT_EQ(faults.byElement.count(bad), 1u);
  EXPECT_NE(faults.byElement.at(bad).front().find("NodeController.productIndex: 99"), std::string::npos)
      << faults.byElement.at(bad).front();
  ASSERT_EQ(faults.byElement.count(0), 1u);
  EXPECT_NE(faults.byElement.at(0).front().find("customerCount"), std::string::npos) << faults.byElement.at(0).front();
  // Exactly two keys: neither fault spills over onto the sound elements.
  EXPECT_EQ(faults.byElement.size(), 2u);
  // Newest first: this brings back the customer count, the next one takes the bad tool away.
  draft.Undo();
  draft.Undo();
  EXPECT_TRUE(editor::CheckDraft(draft, base, properties.get()).ok());
}

TEST_F(BoardDraftTest, ABoardMadeFromNothingIsProvenByTheBot) {
  const json base = Board("Day1_2");
  BoardDraft draft;
  draft.Place(Station(NodeType::Cook, 0, {-3, -4.5f}));
  draft.Place(Station(NodeType::Ingredient, 0, {-1, -1.5f}));
  draft.Place(Station(NodeType::Tool, 0, {2, -4}));
  draft.Place(Station(NodeType::Plate, 0, {3, 1.5f}));
  draft.Place(Station(NodeType::Table, 0, {-2.5f, 6}));
  draft.Place(Station(NodeType::Table, 0, {2.5f, 6}));
  editor::DraftLevel level;
  level.customerCount = 2;
  level.possibleOrderIndexes = {0};
  draft.SetLevel(level);
  // Checked before Put, so a failure that ends the test here leaves nothing behind in the library.
  ASSERT_TRUE(editor::CheckDraft(draft, base, Catalogue().get()).ok());
  // ProveBoard is given only a name, so the board must already be in the library under _Levels/.
  engine::TemplateLibrary::Get().Put("_Levels/Made", draft.ToTemplate(base, "Made"));
  const BoardProofRun proof = ProveBoard("Made");
  // Forgotten before the expectations. The library is shared, and a board left in it would be
  // listed among the shipped ones by the test that walks _Levels/.
  engine::TemplateLibrary::Get().Forget("_Levels/Made");
  EXPECT_TRUE(proof.won()) << proof.report.ResultLine();
  EXPECT_GT(proof.minMargin, 0.0f);
}

}  // namespace
