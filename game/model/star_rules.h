// The stars of a won board: one for the win, two and three for hearts kept and the patience the
// served customers had left, both of which the player sees on the HUD and in the bubbles. The
// thresholds are the asset "Stars" (content/Stars.json), with a line per board that needs its own.
// A board with a line par (Level.linePar) gives its third star for the plan instead: the second
// star's service, with at most that many lines connected.
#pragma once

#include <array>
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

// What a won run is judged on.
struct StarRun {
  int hearts = 0;            // hearts left at the win
  float patienceLeft = 0.0f; // mean fraction of patience the served customers had left
  int lines = 0;             // lines connected on the board, redraws included
  int linePar = 0;           // the board's par; 0: none
};

// One star: what it needed, in the player's words ("Kept 2 hearts"), and whether the run got it.
struct StarNeed {
  std::string text;
  bool earned = false;
};

struct StarVerdict {
  int stars = 1;  // 1..3: a star counts only when the ones before it do
  std::array<StarNeed, 3> needs;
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
  // The stars of a won run and what each needed.
  [[nodiscard]] StarVerdict Judge(const std::string& board, const StarRun& run) const;
};

// Faults of the asset read from file (named in every line): thresholds outside their ranges,
// three stars easier than two, a board listed twice.
void ValidateStarRules(const StarRules& rules, const std::string& file, engine::DataErrors& errors);
