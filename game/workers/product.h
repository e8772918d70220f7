// A product: one ingredient in one of its forms, carried by a cook from station to station.
// Its look is the form's model, created under the product's first child (the mesh holder).
// Relies on the catalogue records (Node, ProductForms) and the template library for form models.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

struct Node;

class Product : public engine::Component {
 public:
  BRIGADE_COMPONENT(Product)

  const Node* node = nullptr;                      // the ingredient record; shared with the catalogue
  std::vector<engine::Ref<engine::GameObject>> forms;  // set in the template; not read by the logic
  int formIndex = 0;                               // index into node->productForms of the current form
  engine::Ref<engine::GameObject> formObject;      // visual of the current form, under meshHolder
  engine::Ref<engine::GameObject> meshHolder;      // the product's first child

  // Makes this product an instance of _node (an ingredient record) in form formIndex.
  virtual void Init(const Node* _node, int formIndex = 0);
  // Switches to form newFormIndex and rebuilds its visual; a bad index is reported and ignored.
  void SetForm(int newFormIndex);
  // Sets every form made by toolName in turn, so the last such form stays; none: unchanged.
  void ChangeFormForTool(const std::string& toolName);
  // Index of the first form made by the tool named toolName, or -1.
  [[nodiscard]] int GetFormIndexForTool(const std::string& toolName) const;

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, forms);
    BRIGADE_FIELD(v, formIndex);
    BRIGADE_FIELD(v, meshHolder);
  }
};
