// Development-only data kept so that assets made for them stay loadable: a catalogue that names
// its boards as template references, and the empty loader component's field.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_refs.h"
#include "game/config/levels_scriptable_strings.h"

struct LevelsScriptable {
  struct Level {
    std::string levelName;
    std::vector<engine::TemplateRef> subLevels;
    std::vector<int32_t> rewards;
    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, levelName);
      BRIGADE_FIELD(v, subLevels);
      BRIGADE_FIELD(v, rewards);
    }
  };
  std::vector<Level> Levels;
  engine::AssetRef<LevelsScriptableStrings> TargetStringLevelsScriptable;
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, Levels);
    BRIGADE_FIELD(v, TargetStringLevelsScriptable);
  }
};
