// Catalogue lookups.
#include "game/config/nodes_scriptable.h"

const std::vector<Node>& NodesScriptable::ListOf(NodeType type) const {
  switch (type) {
    case NodeType::Cook: return cooks;
    case NodeType::Ingredient: return ingredients;
    case NodeType::Tool: return tools;
    case NodeType::Plate: return plates;
    case NodeType::Table: return tables;
  }
  return cooks;
}

const Node* NodesScriptable::Get(NodeType type, int index) const {
  const auto& list = ListOf(type);
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

const FoodData* NodesScriptable::Food(int index) const {
  return index >= 0 && static_cast<size_t>(index) < foods.size() ? &foods[static_cast<size_t>(index)] : nullptr;
}

const Node* NodesScriptable::ToolByName(const std::string& toolName) const {
  int i = ToolIndexByName(toolName);
  return i < 0 ? nullptr : &tools[static_cast<size_t>(i)];
}

int NodesScriptable::ToolIndexByName(const std::string& toolName) const {
  for (size_t i = 0; i < tools.size(); ++i)
    if (tools[i].name == toolName) return static_cast<int>(i);
  return -1;
}

int NodesScriptable::FormMadeByTool(const Node& ingredient, const Node& tool) const {
  for (size_t i = 0; i < ingredient.productForms.size(); ++i)
    if (ingredient.productForms[i].toolName == tool.name) return static_cast<int>(i);
  return -1;
}

const ProductForms* NodesScriptable::FormOf(const FoodIngredient& line) const {
  const Node* ingredient = Get(NodeType::Ingredient, line.ingredientIndex);
  if (!ingredient || line.formIndex < 0 || static_cast<size_t>(line.formIndex) >= ingredient->productForms.size())
    return nullptr;
  return &ingredient->productForms[static_cast<size_t>(line.formIndex)];
}

std::vector<const Node*> NodesScriptable::ToolChain(const Node& ingredient, int formIndex) const {
  std::vector<const Node*> reversed;
  const auto& forms = ingredient.productForms;
  int f = formIndex;
  for (size_t guard = 0; f > 0 && static_cast<size_t>(f) < forms.size() && guard <= forms.size(); ++guard) {
    const ProductForms& form = forms[static_cast<size_t>(f)];
    if (const Node* tool = ToolByName(form.toolName)) reversed.push_back(tool);
    f = form.enteringIndex;
  }
  return {reversed.rbegin(), reversed.rend()};
}
