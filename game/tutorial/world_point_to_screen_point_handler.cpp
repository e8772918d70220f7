// WorldPointToScreenPointHandler (see world_point_to_screen_point_handler.h).
#include "game/tutorial/world_point_to_screen_point_handler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_component.h"

// Projects a world object's position to the screen once per SetEffector call and moves a rectangle
// there. Nothing here tracks the object afterwards, so a moved target or camera needs another
// call. The rectangle is looked up through Rect, in Awake or at first use.
void WorldPointToScreenPointHandler::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, effector);
  BRIGADE_FIELD(v, rect);
}

void WorldPointToScreenPointHandler::Awake() {
  Rect();
}

void WorldPointToScreenPointHandler::SetEffector(engine::GameObject* _effector) {
  if (!_effector) return;
  // Stored before the checks below, so effector changes even when nothing can be moved.
  effector = _effector;
  engine::RectTransform* r = Rect();
  engine::CameraComponent* camera = engine::CameraComponent::main(scene());
  if (!r || !camera) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(_effector->transform().position());
  r->SetPosition({screen.x, screen.y});
}

engine::RectTransform* WorldPointToScreenPointHandler::Rect() {
  if (!rect) rect = gameObject().GetComponent<engine::RectTransform>();
  return rect.get();
}
