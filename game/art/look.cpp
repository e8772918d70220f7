// A late-morning kitchen: a warm key light from the upper left, a cool soft ambient, gentle
// shadows under everything, on a floor of warm cream tiles lit brightest in the middle.
#include "game/art/look.h"

namespace art {

void ApplyKitchenLook(engine::DrawList& list) {
  list.lightDirection = {0.35f, -1.0f, 0.55f};
  list.lightColour = {0.78f, 0.72f, 0.62f};
  list.ambientColour = {0.46f, 0.46f, 0.5f};
  list.rimStrength = 0.18f;
  list.shadowOpacity = 0.28f;
  list.groundHeight = 0.0f;

  engine::GroundTiles& floor = list.ground;
  floor.tileSize = 1.0f;
  floor.extent = 40.0f;
  floor.colourA = {0.95f, 0.89f, 0.79f, 1.0f};
  floor.colourB = {0.92f, 0.86f, 0.75f, 1.0f};
  floor.grout = {0.83f, 0.75f, 0.63f, 1.0f};
  floor.groutWidth = 0.05f;
  floor.lightCentre = {0.0f, 1.0f};
  floor.lightRadius = 13.0f;
  floor.edgeShade = 0.9f;
}

}  // namespace art
