// The cookbook page: entries per orderable dish, process rows, the new-dish marker, the day label,
// and the page's layout with the shipped recipes: every row shown whole, scrolling by drag.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_input.h"

#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_cook_book_food.h"
#include "game/ui/ui_cook_book_ingredient.h"
#include "game/ui/ui_cook_book_item.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Builds a small catalogue in code: one ingredient with three forms, two tools and three dishes.
// Dish i needs form i, which takes i tools to make, so dish index, form index and number of tools
// are the same number in these tests.
class CookBookTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // One ingredient: raw tomato (form 0), cut by the knife (form 1), then cooked in the pot (form 2).
    NodesScriptable& nodes = properties->nodes;
    // Each form names the tool that makes it and, in enteringIndex, the form it is made from. The
    // chain therefore runs backwards, 2 to 1 to 0, while the page shows it forwards.
    Node tomato;
    tomato.name = "Tomato";
    tomato.productForms.resize(3);
    tomato.productForms[0].formSprite.name = "tomato";
    tomato.productForms[1].toolName = "Knife";
    tomato.productForms[1].enteringIndex = 0;
    tomato.productForms[2].toolName = "Pot";
    tomato.productForms[2].enteringIndex = 1;
    // push_back stores a copy, so a later change to the catalogue has to go through
    // nodes.ingredients[0] and not through tomato.
    nodes.ingredients.push_back(tomato);
    for (const char* tool : {"Knife", "Pot"}) {
      Node t;
      t.name = tool;
      // Tools are found through the name a form gives in toolName. The prefix keeps a tool's
      // picture apart from its name, so a row that showed the name by mistake would not match.
      t.toolSprite.name = std::string("tool_") + tool;
      nodes.tools.push_back(t);
    }
    for (int form = 0; form < 3; ++form) {
      FoodData dish;
      dish.name = "Dish" + std::to_string(form);
      dish.sprite.name = "dish" + std::to_string(form);
      // The pair is the ingredient's index, 0 for the tomato, and the index of the form the dish
      // needs.
      dish.foodIngredients.push_back({0, form});
      nodes.foods.push_back(dish);
    }
    board = MakeBoard(true);
    book = hud->cookBook.get();
  }

  // A row as read left to right: picture sprites, "->" for arrows.
  static std::vector<std::string> Row(const engine::GameObject& row) {
    std::vector<std::string> out;
    for (engine::Transform* child : row.transform().children()) {
      // A destroyed object can stay among the children until a frame has passed, so it is skipped
      // here and in Rows.
      if (child->gameObject().destroyed()) continue;
      auto* item = child->gameObject().GetComponent<UI_CookBook_Item>();
      // A child without UI_CookBook_Item counts as an arrow, whatever else it may be.
      out.push_back(item ? item->itemImage->sprite : "->");
    }
    return out;
  }
  // Looks at direct children only and keeps those with a UI_CookBook_Ingredient, which leaves out
  // the entry's other children.
  static std::vector<engine::GameObject*> Rows(const UI_CookBook_Food& entry) {
    std::vector<engine::GameObject*> rows;
    for (engine::Transform* child : entry.transform().children())
      if (!child->gameObject().destroyed() && child->gameObject().GetComponent<UI_CookBook_Ingredient>())
        rows.push_back(&child->gameObject());
    return rows;
  }

  Level* board = nullptr;
  UI_CookBook* book = nullptr;
};

TEST_F(CookBookTest, ProcessRowsShowTheRawPictureThenEachToolInOrder) {
  using Pictures = std::vector<std::string>;
  board->possibleOrderIndexes = {0, 1, 2};
  book->Set();
  ASSERT_EQ(book->foods.size(), 3u);
  // Dish 2 traced: form 2 comes from form 1 by the Pot, and form 1 from form 0 by the Knife. Form
  // 0 is raw and gives the tomato's picture, so the row reads tomato, Knife, Pot. Dish 0 needs the
  // raw form and has no arrow at all.
  const Pictures expected[] = {
      {"tomato"},
      {"tomato", "->", "tool_Knife"},
      {"tomato", "->", "tool_Knife", "->", "tool_Pot"},
  };
  for (size_t i = 0; i < 3; ++i) {
    UI_CookBook_Food& entry = *book->foods[i];
    EXPECT_EQ(entry.foodNameText->text, "Dish" + std::to_string(i));
    EXPECT_EQ(entry.foodImage->sprite, "dish" + std::to_string(i));
    auto rows = Rows(entry);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Row(*rows[0]), expected[i]) << "dish " << i;
  }
}

TEST_F(CookBookTest, NewDishMarkerFollowsTheUnlockedDish) {
  struct Case {
    int unlocked;
    std::vector<bool> marked;
  };
  // Dish 1 is listed twice to show that the marker goes by dish and not by position. With dish 1
  // unlocked, entries 0 and 2 are marked; going by position would mark entry 1, which is dish 2.
  board->possibleOrderIndexes = {1, 2, 1};
  // -1 matches no dish, so nothing is marked. It runs first, and the second Set must then show
  // markers that the first one did not.
  for (const Case& c : {Case{-1, {false, false, false}}, Case{1, {true, false, true}}}) {
    board->unlockedFoodIndex = c.unlocked;
    book->Set();
    ASSERT_EQ(book->foods.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(book->foods[i]->newFoodImage->gameObject().activeSelf(), c.marked[i]) << "unlocked " << c.unlocked;
    Step();
  }
}

TEST_F(CookBookTest, RebuildingReplacesTheEntriesAndAnEmptyListKeepsTheDayLabel) {
  // The HUD's day (boards played), not the level list's index: the two screens agree.
  game->playerConfiguration.levelIndex = 0;
  // Six boards played make this day 7. The levelIndex of 0 set above differs on purpose: a label
  // taken from it could not read the same as the HUD's.
  hud->InitLevelsUi(6, 3, 0);
  board->possibleOrderIndexes = {0, 1};
  book->Set();
  Step();
  board->possibleOrderIndexes = {};
  book->Set();
  EXPECT_TRUE(book->foods.empty());
  // The list of foods is empty as soon as Set returns, but the old objects leave the holder only
  // once a frame has run, so the child count is read after this step.
  Step();
  EXPECT_EQ(book->foodHolder->transform().childCount(), 0);
  EXPECT_EQ(book->dayText->text, "Day 7");
  EXPECT_EQ(book->dayText->text, hud->txtLevel->text);
}

TEST_F(CookBookTest, BadCatalogueIndexesAreReportedAndSkipped) {
  properties->nodes.ingredients[0].productForms[1].enteringIndex = 2;  // 2 <- 1 <- 2: a loop
  // Names ingredient 7 where the catalogue has only one. Three dishes exist already, so this one
  // gets index 3.
  FoodData broken;
  broken.foodIngredients.push_back({7, 0});
  properties->nodes.foods.push_back(broken);
  // One fault for each entry: dish 2 needs the form caught in the loop, dish 3 has the unknown
  // ingredient, and dish 99 does not exist.
  board->possibleOrderIndexes = {2, 3, 99};
  engine::LogCapture log;
  book->Set();
  // Three orders still give three entries, so a bad index costs neither its own entry nor those
  // after it.
  EXPECT_EQ(book->foods.size(), 3u);
  EXPECT_TRUE(log.Contains("loop"));
  EXPECT_TRUE(log.Contains("ingredient 7"));
  EXPECT_TRUE(log.Contains("dish 99"));
}

// The page with the shipped catalogue, open on a board's dishes, the pointer wired to it.
class CookBookLayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::AssetDatabase::Get().SetContentRoot("content");
    shipped = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a null
    // catalogue.
    ASSERT_TRUE(shipped);
    // Replaces the small catalogue of the base fixture before the board is made, so the page lists
    // the shipped dishes.
    Game::properties = shipped;
    pointer = scene->GetService<engine::Pointer>();
    // Connects the pointer to the UI; the events that Drag queues reach the scroll view this way.
    engine::UiInput::Install(*scene, *pointer);
    board = MakeBoard(true);
    book = hud->cookBook.get();
  }
  // Dish indexes, the longest recipes first.
  std::vector<int> LongestFirst() const {
    std::vector<int> dishes;
    for (int i = 0; i < static_cast<int>(shipped->nodes.foods.size()); ++i) dishes.push_back(i);
    // The stable sort keeps catalogue order among recipes of equal length, so the same dishes are
    // picked on each run. The comparison must stay a strict >, since >= would break the ordering
    // rule that sorting relies on.
    std::stable_sort(dishes.begin(), dishes.end(), [&](int a, int b) {
      return shipped->nodes.foods[static_cast<size_t>(a)].foodIngredients.size() >
             shipped->nodes.foods[static_cast<size_t>(b)].foodIngredients.size();
    });
    return dishes;
  }
  void Open(std::vector<int> dishes) {
    // The dish list has to be in place before Set, which builds the entries from it.
    board->possibleOrderIndexes = std::move(dishes);
    book->Set();
    hud->OpenCookBook();
    Run(0.1f);  // layouts settle in late updates
  }
  static engine::Rect ScreenRect(const engine::GameObject& o) {
    return o.GetComponent<engine::RectTransform>()->screenRect();
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
  }
  // Here the slack works the other way: rectangles must share more than half a pixel in both
  // directions to overlap. If a ends at 100.4 and b starts at 100, 100.5 < 100.4 is false and they
  // count as apart.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float e = 0.5f;
    return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
  }
  engine::ScrollRect* View() const { return canvas->GetComponentInChildren<engine::ScrollRect>(true); }
  // Sends one event per frame, so that the view sees a movement and not a jump: a drag of 300
  // pixels becomes ten moves of 30. The last move already reaches the end point, so the release
  // adds no distance.
  void Drag(glm::vec2 from, glm::vec2 to) {
    using K = engine::Pointer::EventKind;
    pointer->Queue({K::Press, from});
    Step();
    for (int i = 1; i <= 10; ++i) {
      pointer->Queue({K::Move, from + (to - from) * (static_cast<float>(i) / 10.0f)});
      Step();
    }
    pointer->Queue({K::Release, to});
    Step();
  }

  std::shared_ptr<const Properties> shipped;
  engine::Pointer* pointer = nullptr;
  Level* board = nullptr;
  UI_CookBook* book = nullptr;
};

TEST_F(CookBookLayoutTest, TheLongestRecipesShowEveryRowWholeInTheirOwnEntry) {
  const std::vector<int> longest = LongestFirst();
  // Guards the test's purpose: if no shipped recipe had four ingredients, the layout would never
  // be tried with long entries.
  ASSERT_GE(shipped->nodes.foods[static_cast<size_t>(longest[0])].foodIngredients.size(), 4u);
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(540, 960), glm::vec2(1170, 2532)}) {
    engine::screen().SetSize(screen);
    // The safe area is made the whole screen, so the page is laid out without margins left from
    // another size.
    engine::screen().SetSafeArea({0, 0, screen.x, screen.y});
    // The longest recipe with the shortest: two four-row recipes together are taller than a page
    // (the page then scrolls, as the next test shows).
    const std::vector<int> shown{longest[0], longest.back()};
    Open(shown);
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    ASSERT_EQ(book->foods.size(), 2u);
    const engine::Rect view = ScreenRect(View()->gameObject());
    std::vector<engine::Rect> entries;
    for (size_t e = 0; e < book->foods.size(); ++e) {
      UI_CookBook_Food* entry = book->foods[e].get();
      const engine::Rect own = ScreenRect(entry->gameObject());
      // Each entry is compared with those before it, which covers each pair once.
      for (const engine::Rect& other : entries) EXPECT_FALSE(Overlap(own, other)) << "two entries overlap";
      entries.push_back(own);
      EXPECT_TRUE(Inside(own, view)) << entry->foodNameText->text << " runs out of the page";
      // Starts with the frame around the dish's picture, the image's parent. Each row is checked
      // against this list and then joins it, so rows may cover neither the picture nor one
      // another.
      std::vector<engine::Rect> parts{ScreenRect(entry->foodImage->gameObject().transform().parent()->gameObject())};
      std::vector<engine::GameObject*> rows;
      for (engine::Transform* child : entry->transform().children())
        if (!child->gameObject().destroyed() && child->gameObject().GetComponent<UI_CookBook_Ingredient>())
          rows.push_back(&child->gameObject());
      // Entries follow the order of the dishes shown, so entry e belongs to dish shown[e]. Without
      // this count, a missing row would pass the checks below unnoticed.
      EXPECT_EQ(rows.size(), shipped->nodes.foods[static_cast<size_t>(shown[e])].foodIngredients.size());
      for (engine::GameObject* row : rows) {
        const engine::Rect r = ScreenRect(*row);
        EXPECT_TRUE(Inside(r, own)) << entry->foodNameText->text << ": a row hangs out of its entry";
        for (const engine::Rect& part : parts) EXPECT_FALSE(Overlap(r, part)) << entry->foodNameText->text << ": a row is covered";
        parts.push_back(r);
      }
    }
    // Closed before the next screen size, so that each pass opens the page anew.
    hud->cookBook->CloseCookBook();
  }
}

TEST_F(CookBookLayoutTest, APageTallerThanTheViewScrollsByDragAndStopsAtItsEnds) {
  Open(LongestFirst());  // every dish of the game: far taller than the page
  engine::ScrollRect* view = View();
  ASSERT_GT(view->overflow(), 0.0f);
  const engine::Rect v = ScreenRect(view->gameObject());
  UI_CookBook_Food* last = book->foods.back().get();
  // The last entry must start out of view, or finding it inside after the drags would prove
  // nothing.
  EXPECT_FALSE(Inside(ScreenRect(last->gameObject()), v)) << "the last entry starts below the page";

  // Dragging down at the top does nothing; dragging up shows what lies below, up to the end.
  const glm::vec2 centre(v.x + v.width * 0.5f, v.y + v.height * 0.5f);
  // Screen y grows upward, so taking 300 from y is a drag downward.
  Drag(centre, centre - glm::vec2(0, 300));
  EXPECT_EQ(view->scrollOffset(), 0.0f);
  // Each drag covers 0.8 of the view's height, 800 pixels on a view 1000 high. The limit of 20
  // drags ends the loop if scrolling stalls, and the check after it then fails.
  for (int i = 0; i < 20 && view->scrollOffset() < view->overflow(); ++i)
    Drag(centre - glm::vec2(0, v.height * 0.4f), centre + glm::vec2(0, v.height * 0.4f));
  EXPECT_FLOAT_EQ(view->scrollOffset(), view->overflow());
  EXPECT_TRUE(Inside(ScreenRect(last->gameObject()), v)) << "the last entry can be brought into the page";
  Drag(centre - glm::vec2(0, v.height * 0.4f), centre + glm::vec2(0, v.height * 0.4f));
  EXPECT_FLOAT_EQ(view->scrollOffset(), view->overflow()) << "no farther than the end";
}

}  // namespace
}  // namespace ui_test
