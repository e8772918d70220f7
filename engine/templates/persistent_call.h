// Listeners named in templates: a button's "onClick": [{"target": "@panel", "method":
// "PanelCompleted.OnContinue"}]. Templates hold data only, so no operation can be called this way:
// each such listener is read (the template stays loadable), reported and left out. The game's
// buttons name their actions through its own action list instead.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/fields.h"

namespace engine {

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;  // "ComponentType.Operation"
  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, target);
    BRIGADE_FIELD(v, method);
  }
};

// Reports each call with the owner's name and leaves it out of event (see above).
void BindPersistentCalls(const std::vector<PersistentCall>& calls, Event<>& event, const std::string& owner);

}  // namespace engine
