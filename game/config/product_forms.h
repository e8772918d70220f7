// One form of an ingredient (raw, sliced, fried ...): the tool that makes it, the form it is made
// from, and how it looks. Form 0 of an ingredient is the raw product of its station.
#pragma once

#include <string>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"

struct ProductForms {
  std::string formName;            // for authors only
  std::string toolName;            // name of the tool kind that makes this form
  int32_t enteringIndex = -1;      // form a product must have to enter that tool; -1 matches none
  engine::SpriteRef formSprite;    // icon of the form
  engine::TemplateRef formObject;  // 3D model of a product in this form

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, formName);
    BRIGADE_FIELD(v, toolName);
    BRIGADE_FIELD(v, enteringIndex);
    BRIGADE_FIELD(v, formSprite);
    BRIGADE_FIELD(v, formObject);
  }
};
