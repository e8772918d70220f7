// A value between a minimum and a maximum, shown by a fill rectangle stretched from the left and
// an optional handle. Used as a switch position too (value at min or max). The value is read
// clamped to the range and rounded when wholeNumbers is set, so authored data cannot push it out.
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;  // expected >= minValue; otherwise the value reads as minValue
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;    // its right anchor follows the value
  Ref<RectTransform> handleRect;  // its anchors sit at the value
  Event<float> onValueChanged;

  [[nodiscard]] std::string_view TypeName() const override { return "Slider"; }
  void VisitFields(FieldVisitor& v) override;

  // The value, clamped to [minValue, maxValue] (and rounded with wholeNumbers).
  [[nodiscard]] float value() const { return Constrain(value_); }
  // Sets the value (constrained as above); raises onValueChanged when the value changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction 0..1 of the range (0 for an empty range).
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  [[nodiscard]] float Constrain(float v) const;
  void UpdateVisuals();
  float value_ = 0.0f;
};

}  // namespace engine
