// Image fields.
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

// Hands the image's settings to a visitor after those of its base, and clamps the fill amount when
// read, not when stored.
void Image::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  BRIGADE_FIELD(v, sprite);
  BRIGADE_FIELD(v, type);
  BRIGADE_FIELD(v, fillMethod);
  BRIGADE_FIELD(v, fillOrigin);
  // Visits the unclamped value: a stored 1.5 stays 1.5 here but reads as 1 through fillAmount().
  Visit(v, "fillAmount", fillAmount_);
  BRIGADE_FIELD(v, fillClockwise);
  BRIGADE_FIELD(v, preserveAspect);
  BRIGADE_FIELD(v, sliceBorder);
  BRIGADE_FIELD(v, sliceCut);
}

float Image::fillAmount() const {
  return std::clamp(fillAmount_, 0.0f, 1.0f);
}

}  // namespace engine
