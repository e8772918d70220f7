// LookAtCamera (see look_at_camera.h).
#include "game/util/look_at_camera.h"

#include "engine/scene/game_object.h"
#include "engine/world/camera_component.h"

// Looks up the main camera once in Awake, then aims at its negated position each Update while it
// exists.
void LookAtCamera::Awake() { mainCamera = engine::CameraComponent::main(scene()); }

void LookAtCamera::Update() {
  engine::CameraComponent* camera = mainCamera.get();
  if (!camera) return;
  transform().LookAt(-camera->transform().position());
}
