// A level catalogue that names the board templates as template references, with the name-based
// catalogue it corresponds to. Development data: the running game plays LevelsScriptableStrings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"
#include "game/config/levels_scriptable_strings.h"

struct LevelsScriptable {
  struct Level {
    std::string levelName;                      // hidden from editors
    std::vector<engine::TemplateRef> subLevels; // board templates, in play order
    std::vector<int32_t> rewards;               // a coin reward per sub-level

    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, levelName);
      BRIGADE_FIELD(v, subLevels);
      BRIGADE_FIELD(v, rewards);
    }
  };

  std::vector<Level> Levels;
  engine::AssetRef<LevelsScriptableStrings> TargetStringLevelsScriptable;  // loaded by its asset name

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, Levels);
    BRIGADE_FIELD(v, TargetStringLevelsScriptable);
  }
};
