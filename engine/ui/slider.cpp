// Slider value and its fill and handle rectangles.
#include "engine/ui/slider.h"

#include <cmath>

namespace engine {

// Stores the raw value and constrains it on reading, so a range changed later still applies. The
// setters constrain, store and then move the fill and handle anchors, and SetValue notifies last,
// when the visuals are already up to date.
void Slider::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  BRIGADE_FIELD(v, minValue);
  BRIGADE_FIELD(v, maxValue);
  BRIGADE_FIELD(v, wholeNumbers);
  Visit(v, "value", value_);
  BRIGADE_FIELD(v, fillRect);
  BRIGADE_FIELD(v, handleRect);
}

float Slider::Constrain(float v) const {
  if (!(maxValue > minValue)) return minValue;
  // Rounding comes before clamping so the result cannot leave the range: in 0 to 2.5, 2.7 becomes
  // 3, then 2.5.
  if (wholeNumbers) v = std::round(v);
  return v < minValue ? minValue : (v > maxValue ? maxValue : v);
}

void Slider::SetValue(float v) {
  // Compares constrained values: at 1 in a range of 0 to 1, setting 5 raises nothing.
  float before = value();
  SetValueWithoutNotify(v);
  if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (!(maxValue > minValue)) return 0.0f;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = t;
    handle->anchorMax.x = t;
  }
}

}  // namespace engine
