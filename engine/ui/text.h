// A label: a UTF-8 string drawn in its rectangle at a pixel size, aligned and optionally wrapped.
// Texts let the pointer through unless told otherwise.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36.0f;  // line height in canvas units
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = false;  // break lines at the rectangle's width
  bool bold = false;
  bool shrinkToFit = false;  // one line wider than the rectangle is drawn smaller to fit it

  [[nodiscard]] std::string_view TypeName() const override { return "Text"; }
  void VisitFields(FieldVisitor& v) override {
    Graphic::VisitFields(v);
    BRIGADE_FIELD(v, text);
    BRIGADE_FIELD(v, fontSize);
    BRIGADE_FIELD(v, alignment);
    BRIGADE_FIELD(v, wrap);
    BRIGADE_FIELD(v, bold);
    BRIGADE_FIELD(v, shrinkToFit);
  }
};

}  // namespace engine
