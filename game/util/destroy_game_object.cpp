// DestroyGameObject (see destroy_game_object.h).
#include "game/util/destroy_game_object.h"

#include "engine/scene/scene.h"

// Delays destruction through a named call whose lambda tests a Ref, so nothing happens once the
// component is gone.
void DestroyGameObject::Die() {
  engine::Ref<DestroyGameObject> self(this);
  Invoke(kDestroySelf, delay, [self] {
    if (DestroyGameObject* me = self.get()) me->DestroySelf();
  });
}

void DestroyGameObject::DestroySelf() { engine::Destroy(&gameObject()); }
