// One process row of the cookbook: raw picture, then each tool on the way, joined by arrows.
#include "game/ui/ui_cook_book_ingredient.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/ui/ui_cook_book_item.h"

namespace {
// Draws how an ingredient reaches a given form. Each form names the tool that makes it and the
// form it enters from, so SetIngredientProcess follows these links backwards to form 0, the raw
// one, and then draws the tools forwards. Faults in the catalogue are reported, and the row keeps
// what could be worked out.
void Report(const std::string& what) { engine::log::Warning("UI_CookBook_Ingredient: " + what); }
}  // namespace

void UI_CookBook_Ingredient::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, itemPrefab);
  BRIGADE_FIELD(v, arrowPrefab);
}

void UI_CookBook_Ingredient::Clear() {
  for (engine::Transform* child : transform().children()) engine::Destroy(&child->gameObject());
}

void UI_CookBook_Ingredient::SetIngredientProcess(int ingredientIndex, int formIndex) {
  Clear();
  const NodesScriptable* catalogue = Game::properties ? &Game::properties->nodes : nullptr;
  if (!catalogue || ingredientIndex < 0 || ingredientIndex >= static_cast<int>(catalogue->ingredients.size())) {
    Report("ingredient " + std::to_string(ingredientIndex) + " is not in the catalogue");
    return;
  }
  const std::vector<ProductForms>& forms = catalogue->ingredients[static_cast<size_t>(ingredientIndex)].productForms;
  const int formCount = static_cast<int>(forms.size());
  engine::TemplateLibrary& templates = engine::TemplateLibrary::Get();
  auto addPicture = [&](const std::string& sprite) {
    engine::GameObject* object = templates.Instantiate(scene(), itemPrefab, &gameObject());
    if (auto* item = object ? object->GetComponent<UI_CookBook_Item>() : nullptr; item && item->itemImage)
      item->itemImage->sprite = sprite;
  };
  auto addArrow = [&] { templates.Instantiate(scene(), arrowPrefab, &gameObject()); };

  if (formCount == 0) {
    Report("ingredient " + std::to_string(ingredientIndex) + " has no forms");
    return;
  }
  addPicture(forms[0].formSprite.name);
  // Form 0 needs no tool, so the raw picture is the whole row; negative indexes end here as well.
  if (formIndex < 1) return;
  if (formIndex >= formCount) {
    Report("form " + std::to_string(formIndex) + " is outside ingredient " + std::to_string(ingredientIndex) +
           " (" + std::to_string(formCount) + " forms)");
    return;
  }
  // This arrow always has a tool after it, since the walk below collects at least one.
  addArrow();

  // Walk the chain back from the asked form to the raw one, collecting the tools in front.
  std::vector<std::string> tools;
  int f = formIndex;
  // With form 2 entering from 1 and form 1 from 0, the walk visits 2, then 1, and tools ends as
  // the tool of 1, then that of 2. A sound chain visits fewer than formCount forms, so reaching
  // that count means a form came up twice.
  for (int steps = 0;; ++steps) {
    if (steps >= formCount) {
      Report("the forms of ingredient " + std::to_string(ingredientIndex) + " loop");
      break;
    }
    const ProductForms& form = forms[static_cast<size_t>(f)];
    const Node* tool = catalogue->FindTool(form.toolName);
    if (!tool) Report("no tool named '" + form.toolName + "'");
    // Inserting in front turns the backward walk into working order. An unknown tool still takes a
    // place, with an empty sprite name, so the row keeps its number of steps.
    tools.insert(tools.begin(), tool ? tool->toolSprite.name : std::string());
    if (form.enteringIndex == 0) break;
    if (form.enteringIndex < 0 || form.enteringIndex >= formCount) {
      Report("form " + std::to_string(f) + " enters from " + std::to_string(form.enteringIndex) + ", outside the list");
      break;
    }
    f = form.enteringIndex;
  }
  for (size_t j = 0; j < tools.size(); ++j) {
    addPicture(tools[j]);
    // Arrows go only between tools; with the one after the raw picture, three tools get three
    // arrows.
    if (j + 1 < tools.size()) addArrow();
  }
}
