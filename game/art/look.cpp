// A late-morning kitchen: a warm key light from the upper left, a cool soft ambient, gentle
// shadows under everything.
#include "game/art/look.h"

namespace art {

void ApplyKitchenLook(engine::DrawList& list) {
  list.lightDirection = {0.35f, -1.0f, 0.55f};
  list.lightColour = {0.78f, 0.72f, 0.62f};
  list.ambientColour = {0.46f, 0.46f, 0.5f};
  list.rimStrength = 0.18f;
  list.shadowOpacity = 0.28f;
  list.groundHeight = 0.0f;
}

}  // namespace art
