// The level catalogue by name: levels (days) in play order, each a list of board names; the
// controller loads the board template "_Levels/" + name when it is needed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"

struct LevelsScriptableStrings {
  struct Level {
    std::vector<std::string> subLevels;
    std::vector<int32_t> rewards;  // one per sub-level; read by nothing that runs
    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, subLevels);
      BRIGADE_FIELD(v, rewards);
    }
  };
  std::vector<Level> Levels;
  void VisitFields(engine::FieldVisitor& v) { BRIGADE_FIELD(v, Levels); }
};
