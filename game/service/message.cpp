// Message: floating text with a delayed removal.
#include "game/service/message.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/world/tweens.h"

// Floats a text upwards from where it stands, then has it wait for `delay` and destroys its
// object.
void Message::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, textMesh);
  BRIGADE_FIELD(v, delay);
  BRIGADE_FIELD(v, riseHeight);
  BRIGADE_FIELD(v, riseDuration);
}

void Message::Start() {
  if (riseDuration <= 0.0f) return;
  engine::Transform& t = transform();
  // The tween's callback holds a reference and tests it, because the message may be destroyed
  // before the rise ends.
  engine::Ref<Message> self(this);
  engine::DOMove(t, t.position() + glm::vec3(0.0f, riseHeight, 0.0f), riseDuration).OnComplete([self] {
    if (self) self->DestroyObject();
  });
}

void Message::Set(const std::string& _text, float _delay) {
  delay = _delay;
  if (textMesh) textMesh->text = _text;
}

void Message::DestroyObject() {
  Invoke("DestroySelf", delay, [this] { DestroySelf(); });
}

void Message::DestroySelf() { engine::Destroy(&gameObject()); }
