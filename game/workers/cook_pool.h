// The one pool of cooks in the game scene: creates initialPoolSize cooks at start, hands out an
// idle one per trip, grows by one whenever all are busy and never shrinks. Cooks destroyed
// together with a board are dropped from the list on the next GetCook.
// Relies on the template library for the cook template.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class Cook;

class CookPool : public engine::Component {
 public:
  BRIGADE_COMPONENT(CookPool)

  // The one pool; set when the pool object is created, empty once it is gone.
  static engine::Ref<CookPool> Instance;

  std::string cookPrefab = "Objects/Cook";  // template every cook is created from
  int initialPoolSize = 10;                 // cooks created in advance

  // An idle cook, now active; a new one when every cook is busy. Null only when the cook template
  // cannot be built (reported). The pool keeps owning it; valid for this frame.
  Cook* GetCook();
  // Takes a cook back: resets it, parents it under the pool at the origin and deactivates it.
  void ReturnCook(Cook& cook);

  // Every cook the pool made that still exists, idle or travelling, in creation order.
  [[nodiscard]] std::vector<Cook*> cooks() const;

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, cookPrefab);
    BRIGADE_FIELD(v, initialPoolSize);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Cook* CreateCook();
  std::vector<engine::Ref<Cook>> pool;
};
