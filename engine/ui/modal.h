// Marks a widget subtree as modal: while one is shown, the pointer presses only selectables inside
// a shown modal, so nothing drawn under it (or beside it on another canvas) reacts. A modal that
// appears by itself can stay unarmed for armSeconds of real time after it shows: presses that
// begin before then press nothing, so a tap aimed at what was there does not act on what the
// player has not yet seen. UiInput keeps the shown modals (they register as they show).
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Modal : public Component {
 public:
  float armSeconds = 0.0f;  // real seconds after showing before its selectables take presses

  [[nodiscard]] std::string_view TypeName() const override { return "Modal"; }
  void VisitFields(FieldVisitor& v) override { BRIGADE_FIELD(v, armSeconds); }

  // Shown, and shown for at least armSeconds of real time.
  [[nodiscard]] bool armed() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  double shownAt_ = 0.0;
};

}  // namespace engine
