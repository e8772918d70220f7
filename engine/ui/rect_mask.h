// Clips the drawing of its object's descendants to its own rectangle (axis-aligned, in canvas
// units), and keeps the pointer from reaching what it hides. Masks nest: a child of two masks
// shows only where both overlap. The mask's own graphics are not clipped.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {
 public:
  [[nodiscard]] std::string_view TypeName() const override { return "RectMask"; }
};

}  // namespace engine
