// A floating text over the board ("Not Ready", the waiter's calm note). Its show animation, authored in the
// template, ends by calling DestroyObject(), which removes the message after `delay` seconds.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class Text;
}

class Message : public engine::Component {
 public:
  BRIGADE_COMPONENT(Message)

  engine::Ref<engine::Text> textMesh;
  float delay = 0.5f;  // seconds between DestroyObject() and the removal
  // The show animation: the message rises this far (world units) over this time, then calls
  // DestroyObject(). A rise time of 0 or less leaves the message until something removes it.
  float riseHeight = 0.75f;
  float riseDuration = 0.6f;

  // Shows _text; _delay (seconds) is kept for DestroyObject().
  void Set(const std::string& _text, float _delay);
  // Removes the message after `delay` seconds of game time (delayed call "DestroySelf").
  void DestroyObject();
  // Removes the message now (at the end of the frame).
  void DestroySelf();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};
