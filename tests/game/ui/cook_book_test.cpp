// The cookbook page: entries per orderable dish, process rows, the new-dish marker, the day label.
#include <string>
#include <vector>

#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_cook_book_food.h"
#include "game/ui/ui_cook_book_ingredient.h"
#include "game/ui/ui_cook_book_item.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class CookBookTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // One ingredient: raw tomato (form 0), cut by the knife (form 1), then cooked in the pot (form 2).
    NodesScriptable& nodes = properties->nodes;
    Node tomato;
    tomato.name = "Tomato";
    tomato.productForms.resize(3);
    tomato.productForms[0].formSprite.name = "tomato";
    tomato.productForms[1].toolName = "Knife";
    tomato.productForms[1].enteringIndex = 0;
    tomato.productForms[2].toolName = "Pot";
    tomato.productForms[2].enteringIndex = 1;
    nodes.ingredients.push_back(tomato);
    for (const char* tool : {"Knife", "Pot"}) {
      Node t;
      t.name = tool;
      t.toolSprite.name = std::string("tool_") + tool;
      nodes.tools.push_back(t);
    }
    for (int form = 0; form < 3; ++form) {
      FoodData dish;
      dish.name = "Dish" + std::to_string(form);
      dish.sprite.name = "dish" + std::to_string(form);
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
      if (child->gameObject().destroyed()) continue;
      auto* item = child->gameObject().GetComponent<UI_CookBook_Item>();
      out.push_back(item ? item->itemImage->sprite : "->");
    }
    return out;
  }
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
  board->possibleOrderIndexes = {1, 2, 1};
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
  game->playerConfiguration.levelIndex = 0;
  board->possibleOrderIndexes = {0, 1};
  book->Set();
  Step();
  board->possibleOrderIndexes = {};
  book->Set();
  EXPECT_TRUE(book->foods.empty());
  Step();
  EXPECT_EQ(book->foodHolder->transform().childCount(), 0);
  EXPECT_EQ(book->dayText->text, "Day 1");
}

TEST_F(CookBookTest, BadCatalogueIndexesAreReportedAndSkipped) {
  properties->nodes.ingredients[0].productForms[1].enteringIndex = 2;  // 2 <- 1 <- 2: a loop
  FoodData broken;
  broken.foodIngredients.push_back({7, 0});
  properties->nodes.foods.push_back(broken);
  board->possibleOrderIndexes = {2, 3, 99};
  engine::LogCapture log;
  book->Set();
  EXPECT_EQ(book->foods.size(), 3u);
  EXPECT_TRUE(log.Contains("loop"));
  EXPECT_TRUE(log.Contains("ingredient 7"));
  EXPECT_TRUE(log.Contains("dish 99"));
}

}  // namespace
}  // namespace ui_test
