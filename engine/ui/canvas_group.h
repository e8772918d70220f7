// Fades and locks a whole subtree of widgets at once (panels fading in and out): an alpha that
// multiplies every graphic below, and switches for taking pointer input. Groups nest
// multiplicatively unless one ignores its parents. Only enabled groups on active objects count.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  bool interactable = true;    // false makes every selectable below non-interactable
  bool blocksRaycasts = true;  // false lets the pointer pass through the subtree
  bool ignoreParentGroups = false;

  [[nodiscard]] std::string_view TypeName() const override { return "CanvasGroup"; }
  void VisitFields(FieldVisitor& v) override;

  // Opacity 0..1 (values outside are clamped).
  [[nodiscard]] float alpha() const;
  void SetAlpha(float value) { alpha_ = value; }

  // The combined readings of every group on an object and above it.
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
