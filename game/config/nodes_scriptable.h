// The catalogue: station kinds by type, and the dishes. Every other part of the game addresses
// it by kind and index, so the order of the lists is part of the level data.
#pragma once

#include <vector>

#include "game/config/food_data.h"
#include "game/config/node.h"

struct NodesScriptable {
  std::vector<Node> cooks;
  std::vector<Node> ingredients;  // also the products: an ingredient and its forms
  std::vector<Node> tools;
  std::vector<Node> plates;
  std::vector<Node> tables;
  std::vector<FoodData> foods;

  // The list that holds the records of a station type.
  [[nodiscard]] const std::vector<Node>& ListOf(NodeType type) const;
  // The record of a station: the list of its type at index, or null when out of range.
  [[nodiscard]] const Node* Get(NodeType type, int index) const;
  // The dish at index, or null when out of range.
  [[nodiscard]] const FoodData* Food(int index) const;
  // The first tool whose name is toolName, or null.
  [[nodiscard]] const Node* ToolByName(const std::string& toolName) const;
  // Index of the first tool named toolName, or -1.
  [[nodiscard]] int ToolIndexByName(const std::string& toolName) const;
  // Index of the form of ingredient that tool makes (its toolName equals the tool's name), or -1.
  [[nodiscard]] int FormMadeByTool(const Node& ingredient, const Node& tool) const;
  // The form a recipe line asks for, or null when an index is out of range.
  [[nodiscard]] const ProductForms* FormOf(const FoodIngredient& line) const;
  // Tools a raw product passes through to reach form formIndex, first tool first; empty for the
  // raw form; stops (and returns what it has) on a loop or a bad index.
  [[nodiscard]] std::vector<const Node*> ToolChain(const Node& ingredient, int formIndex) const;

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, cooks);
    BRIGADE_FIELD(v, ingredients);
    BRIGADE_FIELD(v, tools);
    BRIGADE_FIELD(v, plates);
    BRIGADE_FIELD(v, tables);
    BRIGADE_FIELD(v, foods);
  }
};
