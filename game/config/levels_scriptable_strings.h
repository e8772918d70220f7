// The level catalogue asset ("Levels"): the days in play order, each a list of board names. The
// board of a name is the template "_Levels/" + name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

struct LevelsScriptableStrings {
  struct Level {
    std::vector<std::string> subLevels;  // board names, in play order
    std::vector<int32_t> rewards;        // a coin reward per sub-level, same index

    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, subLevels);
      BRIGADE_FIELD(v, rewards);
    }
  };

  std::vector<Level> Levels;  // one per level (day), in play order

  void VisitFields(engine::FieldVisitor& v) { BRIGADE_FIELD(v, Levels); }
};
