// ArrowController (see arrow_controller.h).
#include "game/util/arrow_controller.h"

#include "engine/time/clock.h"

void ArrowController::Update() { textureOffset.y -= engine::clock().deltaTime(); }
