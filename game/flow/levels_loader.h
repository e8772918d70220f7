// LevelsLoader: a scene component that holds a level catalogue by reference for the tools that
// want one at hand; its creation does nothing, and the running game reads the catalogue through
// Game's levelsHolder instead. Kept so that scenes made with it stay loadable.
#pragma once

#include "engine/assets/asset_database.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "game/config/levels_scriptable_strings.h"

class LevelsLoader : public engine::Component {
 public:
  BRIGADE_COMPONENT(LevelsLoader)

  engine::AssetRef<LevelsScriptableStrings> levelsDataStrings;  // loaded by its asset name ("Levels")

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, levelsDataStrings); }
};
