// ArrowController (see arrow_controller.h).
#include "game/util/arrow_controller.h"

#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

// Settles on a ribbon once in Awake, preferring an assigned one, then lowers its texture offset by
// game-time delta each Update.
void ArrowController::Awake() {
  if (!meshRenderer) meshRenderer = gameObject().GetComponent<engine::PathGenerator>();
}

void ArrowController::Update() {
  if (engine::PathGenerator* ribbon = meshRenderer.get()) ribbon->textureOffset.y -= engine::clock().deltaTime();
}
