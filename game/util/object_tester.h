// ObjectTester: a marker that exists only while a board is edited; it destroys its own object as
// soon as it is created.
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"

class ObjectTester : public engine::Component {
 public:
  BRIGADE_COMPONENT(ObjectTester)

 protected:
  void Awake() override;
};
