// The catalogue: station kinds by NodeType and the dishes, with the lookups the game addresses
// it by (record by kind and index, tool by name, the form a tool makes, the form chain).
// Indexes are zero-based; every lookup answers null or -1 when out of range instead of trusting it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "game/config/food_data.h"
#include "game/config/food_ingredient.h"
#include "game/config/node.h"
#include "game/config/node_type.h"
#include "game/config/product_forms.h"

struct NodesScriptable {
  std::vector<Node> cooks;
  std::vector<Node> ingredients;  // also the products: an ingredient and its forms
  std::vector<Node> tools;
  std::vector<Node> plates;
  std::vector<Node> tables;
  std::vector<FoodData> foods;

  // The list that holds records of a kind (Cook -> cooks ... Table -> tables).
  [[nodiscard]] const std::vector<Node>& List(NodeType type) const;
  // Record of a station by kind and index; null when the index is outside the list.
  [[nodiscard]] const Node* Get(NodeType type, int index) const;
  // Dish at a food index; null when outside foods.
  [[nodiscard]] const FoodData* Food(int index) const;
  // The first tool whose name equals toolName; null when there is none.
  [[nodiscard]] const Node* FindTool(const std::string& toolName) const;
  // The form a recipe line asks for (ingredients[ingredientIndex].productForms[formIndex]); null when out of range.
  [[nodiscard]] const ProductForms* Form(const FoodIngredient& line) const;
  [[nodiscard]] const ProductForms* Form(int ingredientIndex, int formIndex) const;

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, cooks);
    BRIGADE_FIELD(v, ingredients);
    BRIGADE_FIELD(v, tools);
    BRIGADE_FIELD(v, plates);
    BRIGADE_FIELD(v, tables);
    BRIGADE_FIELD(v, foods);
  }
};

// Index of the form of an ingredient that the named tool makes (the first form whose toolName
// equals it), or -1 when the tool makes nothing of this ingredient.
int FormMadeByTool(const Node& ingredient, const std::string& toolName);

// The form a product in currentForm comes out in from the named tool, or -1 when the tool does
// not take it: the tool's form of the ingredient must enter from exactly currentForm (so a form
// with enteringIndex -1 is never reached).
int FormAfterTool(const Node& ingredient, const std::string& toolName, int currentForm);

// The forms a product passes through to reach formIndex, from formIndex back to the raw form 0:
// {formIndex, its enteringIndex, ...}, ending at 0. Empty when formIndex is out of range, when the
// chain leaves the array (an enteringIndex of -1 or out of range) or when it loops.
std::vector<int> FormChain(const Node& ingredient, int formIndex);

// The tools a raw product goes through to reach formIndex, first tool first (the toolName of
// each form after 0 in the chain). Empty for the raw form or a broken chain.
std::vector<std::string> ToolsOnTheWay(const Node& ingredient, int formIndex);
