// StationBadge: marks a station's small label on the board (its power or "MAX", its stock) so
// that the order bubbles keep clear of it and the layout tests can find it; the marked object's
// own rectangle is the badge's outline. Also where a station's core shows on screen: the part of
// it that a bubble or a badge must never hide. Relies on the engine's world canvases and camera.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/camera.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect.h"

class StationBadge : public engine::Component {
 public:
  BRIGADE_COMPONENT(StationBadge)
};

namespace station_badges {

// Half the side of a station's core, world units (a station's footprint is about 1.2 across).
constexpr float kCoreHalfSize = 0.32f;
// Height above the floor of the point a station's core is centred on, world units.
constexpr float kCoreHeight = 0.45f;

// The screen rectangle (pixels, y up) of a station's core, its node standing at `at`.
[[nodiscard]] engine::Rect CoreRect(const engine::Camera& camera, const glm::vec3& at);
// The screen rectangle of a badge while it shows (active, with a graphic drawn below it); false
// when it does not.
[[nodiscard]] bool ShownRect(const StationBadge& badge, const engine::Camera& camera, engine::Rect& out);

}  // namespace station_badges
