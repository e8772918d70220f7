// Catalogue, level list and tuning checks.
#include "game/config/content_validation.h"

#include <set>

namespace {

std::string At(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

void CheckList(const std::vector<Node>& list, const char* name, NodeType type, const NodesScriptable& nodes,
               const std::string& file, engine::DataErrors& errors) {
  static const char* kTypeNames[] = {"Cook", "Ingredient", "Tool", "Plate", "Table"};
  for (size_t i = 0; i < list.size(); ++i) {
    const Node& n = list[i];
    if (n.type != type)
      errors.Add(file, At(name, i) + ".type",
                 std::string("is ") + kTypeNames[static_cast<int>(n.type)] + " but the record is in " + name);
    if (type != NodeType::Ingredient) continue;
    const auto& forms = n.productForms;
    if (forms.empty()) errors.Add(file, At(name, i) + ".productForms", "an ingredient needs at least its raw form");
    for (size_t f = 0; f < forms.size(); ++f) {
      const ProductForms& form = forms[f];
      const std::string path = At(name, i) + "." + At("productForms", f);
      if (form.enteringIndex < -1 || form.enteringIndex >= static_cast<int>(forms.size()))
        errors.Add(file, path + ".enteringIndex",
                   std::to_string(form.enteringIndex) + " is outside productForms (" + std::to_string(forms.size()) +
                       " entries)");
      if (f > 0 && !form.toolName.empty() && !nodes.ToolByName(form.toolName))
        errors.Add(file, path + ".toolName", "no tool is named '" + form.toolName + "'");
      // Follow the chain back to the raw form; a form met twice is a loop.
      std::set<int> seen;
      int cur = static_cast<int>(f);
      while (cur > 0 && cur < static_cast<int>(forms.size())) {
        if (!seen.insert(cur).second) {
          errors.Add(file, path + ".enteringIndex", "the chain of forms loops back on itself");
          break;
        }
        cur = forms[static_cast<size_t>(cur)].enteringIndex;
      }
    }
  }
}

}  // namespace

void ValidateCatalogue(const NodesScriptable& nodes, const std::string& file, engine::DataErrors& errors) {
  CheckList(nodes.cooks, "cooks", NodeType::Cook, nodes, file, errors);
  CheckList(nodes.ingredients, "ingredients", NodeType::Ingredient, nodes, file, errors);
  CheckList(nodes.tools, "tools", NodeType::Tool, nodes, file, errors);
  CheckList(nodes.plates, "plates", NodeType::Plate, nodes, file, errors);
  CheckList(nodes.tables, "tables", NodeType::Table, nodes, file, errors);
  for (size_t d = 0; d < nodes.foods.size(); ++d) {
    const FoodData& food = nodes.foods[d];
    if (food.foodIngredients.empty()) errors.Add(file, At("foods", d) + ".foodIngredients", "a dish needs a recipe");
    for (size_t l = 0; l < food.foodIngredients.size(); ++l) {
      const FoodIngredient& line = food.foodIngredients[l];
      const std::string path = At("foods", d) + "." + At("foodIngredients", l);
      const Node* ing = nodes.Get(NodeType::Ingredient, line.ingredientIndex);
      if (!ing) {
        errors.Add(file, path + ".ingredientIndex",
                   std::to_string(line.ingredientIndex) + " is outside ingredients (" +
                       std::to_string(nodes.ingredients.size()) + " entries)");
        continue;
      }
      if (line.formIndex < 0 || line.formIndex >= static_cast<int>(ing->productForms.size()))
        errors.Add(file, path + ".formIndex",
                   std::to_string(line.formIndex) + " is outside the forms of " + ing->name + " (" +
                       std::to_string(ing->productForms.size()) + " entries)");
    }
    if (food.waitTime <= 0) errors.Add(file, At("foods", d) + ".waitTime", "a customer must wait a positive time");
  }
}

void ValidateLevels(const LevelsScriptableStrings& levels, const std::string& file,
                    const std::function<bool(const std::string&)>& templateExists, engine::DataErrors& errors) {
  if (levels.Levels.empty()) errors.Add(file, "Levels", "the catalogue has no level");
  for (size_t i = 0; i < levels.Levels.size(); ++i) {
    const auto& level = levels.Levels[i];
    if (level.subLevels.empty()) errors.Add(file, At("Levels", i) + ".subLevels", "a level needs a board");
    for (size_t s = 0; s < level.subLevels.size(); ++s)
      if (!templateExists("_Levels/" + level.subLevels[s]))
        errors.Add(file, At("Levels", i) + "." + At("subLevels", s),
                   "no board template named '_Levels/" + level.subLevels[s] + "'");
  }
}

void ValidateProperties(const Properties& p, const std::string& file,
                        const std::function<bool(const std::string&)>& templateExists, engine::DataErrors& errors) {
  if (!p.nodes) errors.Add(file, "nodes", "the catalogue asset is missing");
  auto need = [&](const engine::TemplateRef& t, const std::string& field) {
    if (t.empty() || !templateExists(t.name))
      errors.Add(file, field, "no template named '" + t.name + "'");
  };
  need(p.productPrefab, "productPrefab");
  need(p.splinePrefab, "splinePrefab");
  if (p.customerPrefabs.empty()) errors.Add(file, "customerPrefabs", "at least one customer template is needed");
  for (size_t i = 0; i < p.customerPrefabs.size(); ++i) need(p.customerPrefabs[i], At("customerPrefabs", i));
  if (p.heartsCount < 1) errors.Add(file, "heartsCount", "a board needs at least one heart");
}
