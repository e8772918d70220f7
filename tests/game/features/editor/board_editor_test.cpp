// The board editor's screen on a real game session, driven through the pointer as a finger
// would: opening it from the day map, placing and dragging elements, undo, the checks refusing a
// faulty board, trying the board and coming back, sharing it, and the kept board surviving a
// restart (or, damaged, being kept aside).
#include "game/features/editor/board_editor.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/scene/scene.h"
#include "game/app/game_session.h"
#include "game/model/board_link.h"
#include "game/boardlink/linked_board.h"
#include "game/config/properties.h"
#include "game/planner/screen_targets.h"
#include "game/features/editor/player_boards.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/game_state.h"
#include "game/features/progress/day_map.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_settings.h"
#include "tests/game/day_three_save.h"

namespace {

using K = engine::Pointer::EventKind;

class BoardEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    GameServices::Get().SetSharing(&sharing);
    SaveOnDayThree(store);
    Start();
  }
  void TearDown() override {
    session.reset();
    GameServices::Get().ResetToHeadless();
  }
  void Start() {
    session.reset();
    session = std::make_unique<GameSession>(&store, 3);
    session->Step(5);
    game = session->game();
    ASSERT_NE(game, nullptr);
    editor = FeatureRegistry::Find<BoardEditor>();
    ASSERT_NE(editor, nullptr);
  }

  engine::Pointer& pointer() { return *session->scene().GetService<engine::Pointer>(); }
  void Tap(glm::vec2 at) {
    pointer().Queue({K::Press, at});
    session->Step();
    pointer().Queue({K::Release, at});
    session->Step(2);
  }
  void TapControl(const std::string& name) {
    const auto at = editor->ScreenPointOf(name);
    ASSERT_TRUE(at.has_value()) << name;
    Tap(*at);
  }
  void Drag(glm::vec2 from, glm::vec2 to) {
    pointer().Queue({K::Press, from});
    session->Step();
    for (int i = 1; i <= 6; ++i) {
      pointer().Queue({K::Move, from + (to - from) * (static_cast<float>(i) / 6.0f)});
      session->Step();
    }
    pointer().Queue({K::Release, to});
    session->Step(2);
  }
  glm::vec2 OnPlan(glm::vec2 boardPoint) {
    const auto at = editor->ScreenPointOfBoard(boardPoint);
    EXPECT_TRUE(at.has_value());
    return at.value_or(glm::vec2(0.0f));
  }
  void OpenFromMap() {
    DayMap* map = FeatureRegistry::Find<DayMap>();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < 600 && !(map->openButton && map->openButton->gameObject().activeInHierarchy()); ++i) session->Step();
    const auto mapButton = ButtonCenter(map->openButton.get());
    ASSERT_TRUE(mapButton.has_value());
    Tap(*mapButton);
    ASSERT_TRUE(map->isOpen());
    engine::GameObject* make = session->scene().Find("Editor");
    ASSERT_NE(make, nullptr);
    const auto makeButton = ButtonCenter(make->GetComponent<engine::Button>());
    ASSERT_TRUE(makeButton.has_value());
    Tap(*makeButton);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_FALSE(map->isOpen());
  }
  const editor::DraftElement* Named(const std::string& name) {
    for (const auto& e : editor->draft().elements())
      if (e.name == name) return &e;
    return nullptr;
  }

  engine::MemoryStore store;
  engine::HeadlessSharing sharing;
  std::unique_ptr<GameSession> session;
  Game* game = nullptr;
  BoardEditor* editor = nullptr;
};

TEST_F(BoardEditorTest, OpensFromTheMapPausingTheGameAndClosesBackToTheBoard) {
  const std::string board = game->boardName;
  OpenFromMap();
  EXPECT_EQ(Game::state, GameState::pause);
  EXPECT_TRUE(editor->faults().ok());  // a new board starts from a small kitchen that plays
  TapControl("Close");
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_EQ(game->boardName, board);
}

TEST_F(BoardEditorTest, PlacesMovesAndUndoesByTouch) {
  OpenFromMap();
  const size_t before = editor->draft().elements().size();
  // A tap on a palette entry places it near the middle; a drag from an entry places it where
  // the finger lets go.
  TapControl("Tab2");  // the tools
  TapControl("Item0");
  ASSERT_EQ(editor->draft().elements().size(), before + 1);
  const int tapped = editor->selected();
  ASSERT_NE(tapped, 0);
  const auto item = editor->ScreenPointOf("Item1");
  ASSERT_TRUE(item.has_value());
  Drag(*item, OnPlan({-3.0f, 3.0f}));
  ASSERT_EQ(editor->draft().elements().size(), before + 2);
  EXPECT_EQ(editor->draft().Find(editor->selected())->position, glm::vec2(-3.0f, 3.0f));

  // A drag on the plan moves the element under the finger, snapped to the grid.
  const glm::vec2 from = editor->draft().Find(tapped)->position;
  Drag(OnPlan(from), OnPlan(from + glm::vec2(1.6f, -1.1f)));
  EXPECT_EQ(editor->draft().Find(tapped)->position, from + glm::vec2(1.5f, -1.0f));
  TapControl("Undo");
  EXPECT_EQ(editor->draft().Find(tapped)->position, from);
  TapControl("Redo");
  EXPECT_EQ(editor->draft().Find(tapped)->position, from + glm::vec2(1.5f, -1.0f));
  // Dropped on another element, it lands on the nearest free square.
  const int second = editor->draft().elements()[0].id;
  Drag(OnPlan(editor->draft().Find(tapped)->position), OnPlan(editor->draft().Find(second)->position));
  EXPECT_GE(glm::length(editor->draft().Find(tapped)->position - editor->draft().Find(second)->position), 1.5f);

  // The picked element's bar deletes it.
  TapControl("Delete");
  EXPECT_EQ(editor->draft().Find(tapped), nullptr);
  EXPECT_EQ(editor->selected(), 0);
}

TEST_F(BoardEditorTest, ThePickedBarAndTheLevelRowsChangeTheBoardOneUndoStepEach) {
  OpenFromMap();
  const editor::DraftElement* cook = nullptr;
  for (const auto& e : editor->draft().elements())
    if (e.kind == editor::ElementKind::Station && e.type == NodeType::Cook) cook = &e;
  ASSERT_NE(cook, nullptr);
  const int id = cook->id;
  const int highest = Game::properties->nodes.Get(NodeType::Cook, cook->productIndex)->maxPower;
  Tap(OnPlan(cook->position));
  ASSERT_EQ(editor->selected(), id);
  // Power stops at the kind's most; the start state toggles and comes back with one undo.
  for (int i = 0; i < highest + 2; ++i) TapControl("Power+");
  EXPECT_EQ(editor->draft().Find(id)->startPower, highest);
  const bool startedOn = editor->draft().Find(id)->startActive;
  TapControl("StartOn");
  EXPECT_NE(editor->draft().Find(id)->startActive, startedOn);
  TapControl("Undo");
  EXPECT_EQ(editor->draft().Find(id)->startActive, startedOn);

  // A tap on the bare floor lets the cook go: the bar under the plan holds the guests and the clock.
  EXPECT_FALSE(editor->ScreenPointOf("Clock+").has_value()) << "hidden while a station is picked";
  glm::vec2 bare{0.0f, 0.0f};
  for (const glm::vec2 p : {glm::vec2(-2.5f, 1.0f), glm::vec2(2.5f, -1.0f), glm::vec2(-2.5f, -3.0f), glm::vec2(2.5f, 3.0f)}) {
    bool free = true;
    for (const auto& e : editor->draft().elements()) free = free && glm::distance(e.position, p) > 1.2f;
    if (free) bare = p;
  }
  Tap(OnPlan(bare));
  ASSERT_EQ(editor->selected(), 0);

  // The clock steps up from off and never below it.
  TapControl("Clock+");
  EXPECT_EQ(editor->draft().level().timeLimit, 30.0f);
  TapControl("Clock-");
  TapControl("Clock-");
  EXPECT_EQ(editor->draft().level().timeLimit, 0.0f);

  // A dish goes offered, then also a first order (later guests still draw it), then off again.
  const auto offered = [&](int food) {
    const auto& l = editor->draft().level().possibleOrderIndexes;
    return std::count(l.begin(), l.end(), food) > 0;
  };
  const auto first = [&](int food) {
    const auto& l = editor->draft().level().forcedOrderIndexes;
    return std::count(l.begin(), l.end(), food) > 0;
  };
  int food = 0;
  while (offered(food) || first(food)) ++food;
  const struct { bool offered, first; } cycle[] = {{true, false}, {true, true}, {false, false}};
  for (const auto& want : cycle) {
    TapControl("Dish" + std::to_string(food));
    EXPECT_EQ(offered(food), want.offered);
    EXPECT_EQ(first(food), want.first);
  }

  // An obstacle turns a quarter; one undo turns it back.
  TapControl("Tab5");
  TapControl("Item2");
  const int wall = editor->selected();
  TapControl("Turn");
  EXPECT_EQ(editor->draft().Find(wall)->turn, 90.0f);
  TapControl("Undo");
  ASSERT_NE(editor->draft().Find(wall), nullptr);
  EXPECT_EQ(editor->draft().Find(wall)->turn, 0.0f);
}

TEST_F(BoardEditorTest, AFaultyBoardIsMarkedAndCannotBeTriedOrSharedUntilMended) {
  OpenFromMap();
  // Without tables no customer could ever sit down.
  for (int guard = 0; guard < 4; ++guard) {
    const editor::DraftElement* table = nullptr;
    for (const auto& e : editor->draft().elements())
      if (e.type == NodeType::Table && e.kind == editor::ElementKind::Station) table = &e;
    if (!table) break;
    Tap(OnPlan(table->position));
    ASSERT_EQ(editor->selected(), table->id);
    TapControl("Delete");
  }
  ASSERT_FALSE(editor->faults().ok());
  TapControl("Share");
  EXPECT_TRUE(sharing.copied.empty());
  EXPECT_NE(editor->status().find("Tables"), std::string::npos) << editor->status();
  TapControl("Try");
  EXPECT_TRUE(editor->isOpen());
  EXPECT_NE(game->asideBoard(), boardlink::kLinkedBoard);

  TapControl("Undo");
  TapControl("Undo");
  ASSERT_TRUE(editor->faults().ok());
  TapControl("Share");
  ASSERT_FALSE(sharing.copied.empty());
  EXPECT_EQ(sharing.copied, editor->sharedLink());
  std::string why;
  const auto link = boardlink::ReadBoardLink(sharing.copied, why);
  ASSERT_TRUE(link.has_value()) << why;
  EXPECT_EQ(editor::BoardDraft::FromTemplate(link->board).elements(), editor->draft().elements());
  std::string fault;
  const auto kept = editor::PlayerBoards(store).List(fault);
  ASSERT_EQ(kept.size(), 1u);
  // Copied off the page: a whole address a friend can open, the browser game's, then the board.
  EXPECT_EQ(sharing.copied, Game::properties->shareAddress + kept[0].link);
  EXPECT_EQ(sharing.copied.rfind("https://", 0), 0u) << sharing.copied;

  // Its list offers the board as a template file, named for it, that the board checks accept.
  TapControl("Boards");
  session->RunSeconds(0.5f);  // the page's buttons take presses a moment after it opens
  TapControl("Export");
  EXPECT_EQ(sharing.savedName, "My_board_1.json");
  EXPECT_EQ(editor->status().find("content"), std::string::npos) << "in a player's words: " << editor->status();
  const auto exported = nlohmann::json::parse(sharing.savedContents, nullptr, false);
  ASSERT_FALSE(exported.is_discarded());
  EXPECT_EQ(exported.value("name", ""), "My_board_1");
  engine::DataErrors errors;
  EXPECT_TRUE(boardlink::CheckBoardJson(exported, Game::properties.get(), errors)) << errors.lines().front();
}

// A board that cannot be won is a fault like the others: the editor says so, marks it and will
// not try or share it, for its only plate deleted and for a dish offered that none of its
// stations' chains can make.
TEST_F(BoardEditorTest, ABoardThatCannotBeWonIsAFaultNotNoFaults) {
  OpenFromMap();
  ASSERT_TRUE(editor->faults().ok()) << editor->status();
  const auto onBoard = [&](NodeType type, int index) {
    for (const auto& e : editor->draft().elements())
      if (e.kind == editor::ElementKind::Station && e.type == type && e.productIndex == index) return true;
    return false;
  };
  // A dish with an ingredient the board has no station for.
  const auto& foods = Game::properties->nodes.foods;
  int missing = -1;
  for (int f = 0; f < static_cast<int>(foods.size()) && missing < 0; ++f)
    for (const auto& part : foods[static_cast<size_t>(f)].foodIngredients)
      if (!onBoard(NodeType::Ingredient, part.ingredientIndex)) missing = f;
  ASSERT_GE(missing, 0);
  struct Case {
    const char* what;
    std::function<void()> edit;
  };
  const Case cases[] = {
      {"its only plate deleted",
       [&] {
         const editor::DraftElement* plate = nullptr;
         for (const auto& e : editor->draft().elements())
           if (e.kind == editor::ElementKind::Station && e.type == NodeType::Plate) plate = &e;
         ASSERT_NE(plate, nullptr);
         Tap(OnPlan(plate->position));
         ASSERT_EQ(editor->selected(), plate->id);
         TapControl("Delete");
       }},
      {"a dish offered that no chain of its stations makes", [&] { TapControl("Dish" + std::to_string(missing)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.edit();
    EXPECT_FALSE(editor->faults().ok());
    EXPECT_NE(editor->status().find("Nothing here can make"), std::string::npos) << editor->status();
    EXPECT_EQ(editor->status().find("No faults"), std::string::npos) << editor->status();
    TapControl("Try");
    EXPECT_TRUE(editor->isOpen()) << "a board that cannot be won is not tried";
    TapControl("Undo");
    EXPECT_TRUE(editor->faults().ok()) << editor->status();
  }
}

TEST_F(BoardEditorTest, TryItPlaysTheBoardAndTheBarComesBackToTheEditor) {
  const std::string board = game->boardName;
  OpenFromMap();
  TapControl("Customers+");
  const int customers = editor->draft().level().customerCount;
  const int coins = game->Coins();
  TapControl("Try");
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(game->asideBoard(), boardlink::kLinkedBoard);
  EXPECT_EQ(Game::state, GameState::play);
  session->Step(30);
  game->SetCoins(coins + 50);  // what the tried board paid
  TapControl("TryBack");
  EXPECT_TRUE(editor->isOpen());
  EXPECT_EQ(game->boardName, board);
  EXPECT_EQ(game->Coins(), coins) << "a tried board pays nothing";
  EXPECT_EQ(editor->draft().level().customerCount, customers);

  // Won, and the result panel's continue: back in the editor. A board picked from the map
  // instead leaves the player on it.
  TapControl("Try");
  game->GameWin();
  session->Step(90);
  ASSERT_TRUE(MenuManager::PanelCompleted()->gameObject().activeInHierarchy());
  EXPECT_FALSE(MenuManager::PanelCompleted()->rewardRow->activeSelf()) << "no reward offered that is never paid";
  EXPECT_EQ(MenuManager::PanelCompleted()->levelReward, 0);
  game->NextLevel(false, false);
  session->Step(2);
  EXPECT_TRUE(editor->isOpen());
  TapControl("Try");
  ASSERT_TRUE(game->PlayFromMap(0, 1));
  session->Step(2);
  EXPECT_FALSE(editor->isOpen());
  EXPECT_FALSE(editor->trying());
  EXPECT_EQ(game->boardName, "Day1_2");
}

// The try bar's canvas lies over every panel's: it must not stay drawn over one that covers the
// board, and comes back once the panel is gone.
TEST_F(BoardEditorTest, TheTryBarHidesUnderWhatCoversTheBoard) {
  OpenFromMap();
  TapControl("Try");
  ASSERT_TRUE(editor->trying());
  session->Step(5);
  ASSERT_TRUE(editor->ScreenPointOf("TryBack").has_value());
  DayMap* map = FeatureRegistry::Find<DayMap>();
  struct Cover {
    const char* what;
    std::function<void()> show, hide;
  };
  const Cover covers[] = {
      {"the settings", [] { MenuManager::PanelSettings()->SetEnabled(true, true, true); },
       [] { MenuManager::PanelSettings()->SetEnabled(false, true, false); }},
      {"the day map", [&] { map->Open(); }, [&] { map->Close(); }},
  };
  for (const Cover& c : covers) {
    SCOPED_TRACE(c.what);
    c.show();
    session->Step(2);
    EXPECT_FALSE(editor->ScreenPointOf("TryBack").has_value());
    c.hide();
    session->Step(2);
    EXPECT_TRUE(editor->ScreenPointOf("TryBack").has_value());
  }
  game->GameWin();
  session->Step(90);
  ASSERT_TRUE(MenuManager::PanelCompleted()->gameObject().activeInHierarchy());
  EXPECT_FALSE(editor->ScreenPointOf("TryBack").has_value()) << "the complete panel of a tried board";
}

// The editor's Close lies over the HUD's Settings: a double tap on it closes the editor and opens
// nothing under it; a moment later the HUD takes its presses again.
TEST_F(BoardEditorTest, ADoubleTapOnCloseOpensNothingUnderIt) {
  OpenFromMap();
  const auto close = editor->ScreenPointOf("Close");
  ASSERT_TRUE(close.has_value());
  Tap(*close);
  ASSERT_FALSE(editor->isOpen());
  Tap(*close);
  EXPECT_FALSE(MenuManager::PanelSettings()->gameObject().activeInHierarchy()) << "the second tap opened the settings";
  session->RunSeconds(0.5f);
  Tap(*close);
  EXPECT_TRUE(MenuManager::PanelSettings()->gameObject().activeInHierarchy()) << "the HUD's Settings lie under Close";
}

TEST_F(BoardEditorTest, ADoubleTapOnBoardsLeavesTheBoardsPageOpen) {
  OpenFromMap();
  const auto boards = editor->ScreenPointOf("Boards");
  ASSERT_TRUE(boards.has_value());
  Tap(*boards);
  ASSERT_TRUE(editor->boardsShown());
  const auto back = editor->ScreenPointOf("Back");
  ASSERT_TRUE(back.has_value());
  ASSERT_LT(glm::distance(*back, *boards), BoardEditor::kFingertip) << "Back lies under the finger that tapped Boards";
  Tap(*boards);
  EXPECT_TRUE(editor->boardsShown()) << "the second tap closed the page it opened";
  session->RunSeconds(0.5f);
  Tap(*back);
  EXPECT_FALSE(editor->boardsShown());
  EXPECT_TRUE(editor->isOpen());
}

TEST_F(BoardEditorTest, TheBoardBeingMadeSurvivesARestartAndADamagedOneIsKeptAside) {
  OpenFromMap();
  TapControl("Tab5");  // the obstacles
  TapControl("Item2");
  const auto elements = editor->draft().elements();
  Start();
  OpenFromMap();
  ASSERT_EQ(editor->draft().elements().size(), elements.size());
  EXPECT_EQ(editor->draft().elements().back().obstacleTemplate, "Obstacles/Wall");

  store.SetString(BoardEditor::kDraftKey, "#board=v1.garbage");
  Start();
  OpenFromMap();
  EXPECT_TRUE(editor->faults().ok());
  EXPECT_EQ(store.GetString(BoardEditor::kDamagedDraftKey, ""), "#board=v1.garbage");
  EXPECT_NE(editor->status().find("could not be read"), std::string::npos) << editor->status();
}

}  // namespace

namespace {

TEST_F(BoardEditorTest, ProveItPlaysTheBoardWithTheBotAndTheSharedLinkCarriesTheProof) {
  OpenFromMap();
  TapControl("Prove");
  EXPECT_FALSE(editor->isOpen());
  EXPECT_TRUE(editor->proving());
  for (int i = 0; i < 60 * 120 && editor->proving(); ++i) session->Step();
  ASSERT_FALSE(editor->proving());
  EXPECT_TRUE(editor->isOpen());
  ASSERT_TRUE(editor->proved()) << editor->status();
  EXPECT_NE(editor->status().find("Proved"), std::string::npos) << editor->status();
  TapControl("Share");
  std::string why;
  const auto link = boardlink::ReadBoardLink(sharing.copied, why);
  ASSERT_TRUE(link.has_value()) << why;
  ASSERT_TRUE(link->proof.has_value());
  EXPECT_GT(link->proof->minMargin, 0.0f);

  // Any edit takes the proof away: the board shared next is not the board proved.
  TapControl("Customers+");
  EXPECT_FALSE(editor->proved());
  TapControl("Share");
  EXPECT_FALSE(boardlink::ReadBoardLink(sharing.copied, why)->proof.has_value());
}

}  // namespace
