// The stars of a won board: one for the win, two and three for hearts kept and the patience the
// served customers had left, both of which the player sees on the HUD and in the bubbles. The
// thresholds are the asset "Stars" (content/Stars.json), with a line per board that needs its own.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_errors.h"
#include "engine/scene/fields.h"

struct StarThreshold {
  int heartsKept = 3;          // hearts left at the win, at least
  float patienceLeft = 0.5f;   // mean fraction (0..1) of patience the served customers had left, at least

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, heartsKept);
    BRIGADE_FIELD(v, patienceLeft);
  }
};

struct BoardStars {
  std::string board;  // sub-level name ("Day6_3")
  StarThreshold twoStars;
  StarThreshold threeStars;

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, board);
    BRIGADE_FIELD(v, twoStars);
    BRIGADE_FIELD(v, threeStars);
  }
};

struct StarRules {
  StarThreshold twoStars{2, 0.3f};
  StarThreshold threeStars{3, 0.5f};
  std::vector<BoardStars> boards;  // boards with thresholds of their own

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, twoStars);
    BRIGADE_FIELD(v, threeStars);
    BRIGADE_FIELD(v, boards);
  }

  // 1 to 3 for a won board: hearts kept and mean patience left (0..1) against its thresholds.
  [[nodiscard]] int StarsFor(const std::string& board, int heartsKept, float patienceLeft) const;
};

// Faults of the asset read from file (named in every line): thresholds outside their ranges,
// three stars easier than two, a board listed twice.
void ValidateStarRules(const StarRules& rules, const std::string& file, engine::DataErrors& errors);
