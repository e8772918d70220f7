// DestroyGameObject: destroys its object `delay` seconds of game time after Die() is called
// (a delayed call named "DestroySelf", cancelled with the object).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class DestroyGameObject : public engine::Component {
 public:
  BRIGADE_COMPONENT(DestroyGameObject)

  static constexpr const char* kDestroySelf = "DestroySelf";

  float delay = 0.0f;  // seconds of game time

  // Schedules DestroySelf after `delay` (at the earliest in the next frame's routine phase).
  void Die();
  // Destroys the object at the end of this frame.
  void DestroySelf();

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, delay); }
};
