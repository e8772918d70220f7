// Disabler: switches its own object off when the scene starts (editing aids kept in boards).
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"

class Disabler : public engine::Component {
 public:
  BRIGADE_COMPONENT(Disabler)

 protected:
  void Start() override;
};
