// LevelTester: a development harness that plays a board placed under it in the scene instead of
// the catalogue's. Its first child is the board under test (deactivated at creation); each
// restart plays a fresh copy of an untouched spare. The game controller removes the tester at
// start unless the build plays scene boards.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class LevelTester : public engine::Component {
 public:
  BRIGADE_COMPONENT(LevelTester)

  static engine::Ref<LevelTester> current;  // the tester created last

  bool playChildLevel = false;                   // a restart plays the tester's own board
  engine::Ref<engine::GameObject> currentLevel;  // the copy being played
  engine::Ref<engine::GameObject> spareLevel;    // untouched, inactive copy for later restarts

  // Removes the tester's object from the scene.
  void Init();
  // Destroys the board being played and plays a fresh copy of the board under test.
  void InstantiateChildLevel();

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, playChildLevel);
    BRIGADE_FIELD(v, currentLevel);
    BRIGADE_FIELD(v, spareLevel);
  }

 protected:
  void Awake() override;
};
