// A catalogue small enough to reason about by hand, for the planner's and the simple players'
// tests: one cook; Tomato (raw, Knife-cut) and Meat (raw, Pan-fried); a Knife and a Pan; one
// plate; dishes 0 Salad = cut tomato and 1 Steak = fried meat.
#pragma once

#include "game/config/nodes_scriptable.h"

inline NodesScriptable TwoDishCatalogue() {
  NodesScriptable c;
  c.cooks.resize(1);
  c.cooks[0].name = "Chef";
  Node tomato;
  tomato.name = "Tomato";
  tomato.type = NodeType::Ingredient;
  tomato.productForms.resize(2);
  tomato.productForms[1].toolName = "Knife";
  tomato.productForms[1].enteringIndex = 0;
  Node meat = tomato;
  meat.name = "Meat";
  meat.productForms[1].toolName = "Pan";
  c.ingredients = {tomato, meat};
  c.tools.resize(2);
  c.tools[0].name = "Knife";
  c.tools[0].type = NodeType::Tool;
  c.tools[1].name = "Pan";
  c.tools[1].type = NodeType::Tool;
  c.plates.resize(1);
  c.foods.resize(2);
  c.foods[0].name = "Salad";
  c.foods[0].foodIngredients = {{0, 1}};
  c.foods[1].name = "Steak";
  c.foods[1].foodIngredients = {{1, 1}};
  return c;
}
