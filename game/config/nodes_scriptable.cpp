// Catalogue lookups.
#include "game/config/nodes_scriptable.h"

namespace {

// Answers lookups into the catalogue's lists and works out how tools turn an ingredient from one
// form into another. Lookups by index share one bounds check that gives null for a bad index. Form
// steps follow enteringIndex, which FormAfterTool matches for a single step and FormChain follows
// backwards, and ToolsOnTheWay turns that chain into tool names. Returned pointers point into the
// catalogue's own vectors, so changing those can leave them dangling.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

}  // namespace

std::string_view NodeTypeName(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "Cook";
    case NodeType::Ingredient: return "Ingredient";
    case NodeType::Tool: return "Tool";
    case NodeType::Plate: return "Plate";
    case NodeType::Table: return "Table";
  }
  return "?";
}

std::string_view NodeTemplateName(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "Nodes/CookNode";
    case NodeType::Ingredient: return "Nodes/IngredientNode";
    case NodeType::Tool: return "Nodes/ToolNode";
    case NodeType::Plate: return "Nodes/PlateNode";
    case NodeType::Table: return "Nodes/TableNode";
  }
  return "";
}

std::string_view NodeListName(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "cooks";
    case NodeType::Ingredient: return "ingredients";
    case NodeType::Tool: return "tools";
    case NodeType::Plate: return "plates";
    case NodeType::Table: return "tables";
  }
  return "?";
}

const std::vector<Node>& NodesScriptable::List(NodeType type) const {
  switch (type) {
    case NodeType::Cook: return cooks;
    case NodeType::Ingredient: return ingredients;
    case NodeType::Tool: return tools;
    case NodeType::Plate: return plates;
    case NodeType::Table: return tables;
  }
  // Static because the returned reference must outlive the call.
  static const std::vector<Node> none;  // a value outside the enumeration names no list
  return none;
}

const Node* NodesScriptable::Get(NodeType type, int index) const { return At(List(type), index); }

const FoodData* NodesScriptable::Food(int index) const { return At(foods, index); }

const Node* NodesScriptable::FindTool(const std::string& toolName) const {
  for (const Node& tool : tools)
    if (tool.name == toolName) return &tool;
  return nullptr;
}

const ProductForms* NodesScriptable::Form(int ingredientIndex, int formIndex) const {
  const Node* ingredient = At(ingredients, ingredientIndex);
  return ingredient ? At(ingredient->productForms, formIndex) : nullptr;
}

const ProductForms* NodesScriptable::Form(const FoodIngredient& line) const {
  return Form(line.ingredientIndex, line.formIndex);
}

int FormMadeByTool(const Node& ingredient, const std::string& toolName) {
  for (size_t i = 0; i < ingredient.productForms.size(); ++i)
    if (ingredient.productForms[i].toolName == toolName) return static_cast<int>(i);
  return -1;
}

int FormAfterTool(const Node& ingredient, const std::string& toolName, int currentForm) {
  const int made = FormMadeByTool(ingredient, toolName);
  // A negative currentForm is refused here, since -1 would otherwise match a form whose
  // enteringIndex is -1.
  if (made < 0 || currentForm < 0) return -1;
  // If the tool makes form 2 and that form enters from 1, a product in form 1 gives 2 and one in
  // form 0 gives -1.
  return ingredient.productForms[static_cast<size_t>(made)].enteringIndex == currentForm ? made : -1;
}

std::vector<int> FormChain(const Node& ingredient, int formIndex) {
  const auto& forms = ingredient.productForms;
  std::vector<int> chain;
  int f = formIndex;
  // A chain visits each form at most once; more steps than forms means it loops.
  while (chain.size() <= forms.size()) {
    if (!At(forms, f)) return {};
    chain.push_back(f);
    // Form 0 ends the chain whatever its own enteringIndex holds.
    if (f == 0) return chain;
    f = forms[static_cast<size_t>(f)].enteringIndex;
  }
  // With 3 forms, this is reached once a fourth index was added without meeting form 0.
  return {};
}

std::vector<std::string> ToolsOnTheWay(const Node& ingredient, int formIndex) {
  const std::vector<int> chain = FormChain(ingredient, formIndex);
  std::vector<std::string> tools;
  // The chain runs from the wanted form back to raw, so it is read in reverse: {2, 1, 0} gives the
  // tool of form 1, then that of form 2.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (*it != 0) tools.push_back(ingredient.productForms[static_cast<size_t>(*it)].toolName);
  return tools;
}
