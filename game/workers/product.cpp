// Product: form switching and the lookups of the forms a tool makes.
#include "game/workers/product.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/config/node.h"

// Switches an ingredient between its forms by replacing one model object under a holder. Init
// picks the holder and the record before it calls SetForm, which reads both. ChangeFormForTool
// goes through SetForm too, so index and visual change in one place.
void Product::Init(const Node* _node, int _formIndex) {
  if (transform().childCount() > 0) {
    meshHolder = &transform().GetChild(0).gameObject();
  } else {
    engine::log::Warning("Product '" + gameObject().name + "' has no mesh holder child; forms sit on the product");
    meshHolder = &gameObject();
  }
  node = _node;
  SetForm(_formIndex);
}

void Product::SetForm(int newFormIndex) {
  // Before Init there is no node, so each index is refused.
  if (!node || newFormIndex < 0 || newFormIndex >= static_cast<int>(node->productForms.size())) {
    engine::log::Warning("Product::SetForm: form " + std::to_string(newFormIndex) + " is outside the forms of '" +
                         (node ? node->name : std::string("no ingredient")) + "'");
    return;
  }
  formIndex = newFormIndex;
  if (formObject) engine::Destroy(formObject.get());
  // Cleared before the early return below, so a form with no model name keeps no reference to the
  // old visual.
  formObject.reset();
  const std::string& visual = node->productForms[static_cast<size_t>(formIndex)].formObject.name;
  if (visual.empty()) return;
  engine::GameObject* holder = meshHolder ? meshHolder.get() : &gameObject();
  formObject = engine::TemplateLibrary::Get().Instantiate(scene(), visual, holder);
}

void Product::ChangeFormForTool(const std::string& toolName) {
  if (!node) return;
  // There is no break: with matches at forms 1 and 3 both are set and form 3 stays, while
  // GetFormIndexForTool would answer 1.
  for (size_t i = 0; i < node->productForms.size(); ++i)
    if (node->productForms[i].toolName == toolName) SetForm(static_cast<int>(i));
}

int Product::GetFormIndexForTool(const std::string& toolName) const {
  if (!node) return -1;
  for (size_t i = 0; i < node->productForms.size(); ++i)
    if (node->productForms[i].toolName == toolName) return static_cast<int>(i);
  return -1;
}
