// Stars of a won board against the thresholds of the "Stars" asset.
#include "game/model/star_rules.h"

#include <set>

namespace {

// Both parts must hold, and only patience gets the slack: against 0.5, a mean of 0.496 passes and
// 0.494 does not.
bool Meets(const StarThreshold& t, int hearts, float patience) {
  // A hundredth of slack: a threshold of 0.5 is met by a mean that rounds to it.
  return hearts >= t.heartsKept && patience + 0.005f >= t.patienceLeft;
}

// "Kept 2 hearts, 30% patience left": a threshold in the player's words.
std::string ServiceText(const StarThreshold& t) {
  std::string text = "Kept " + std::to_string(t.heartsKept) + (t.heartsKept == 1 ? " heart" : " hearts");
  // Adding 0.5 before the truncating cast rounds to the nearest percent, so a product just under
  // 30 still reads 30.
  const int percent = static_cast<int>(t.patienceLeft * 100.0f + 0.5f);
  if (percent > 0) text += ", " + std::to_string(percent) + "% patience left";
  return text;
}

void CheckThreshold(const StarThreshold& t, const std::string& file, const std::string& field, engine::DataErrors& errors) {
  if (t.heartsKept < 0 || t.heartsKept > 10)
    errors.Add(file, field + ".heartsKept", std::to_string(t.heartsKept) + " is outside 0..10");
  // Written as a negated range so that NaN, which fails every comparison, is reported too.
  if (!(t.patienceLeft >= 0.0f && t.patienceLeft <= 1.0f))
    errors.Add(file, field + ".patienceLeft", std::to_string(t.patienceLeft) + " is outside 0..1");
}

// field is a prefix, empty for the defaults or like "boards[2]." for an entry, giving names such
// as "boards[2].threeStars.heartsKept".
void CheckPair(const StarThreshold& two, const StarThreshold& three, const std::string& file, const std::string& field,
               engine::DataErrors& errors) {
  CheckThreshold(two, file, field + "twoStars", errors);
  CheckThreshold(three, file, field + "threeStars", errors);
  // One lower value is enough to report the pair; equal thresholds pass.
  if (three.heartsKept < two.heartsKept || three.patienceLeft < two.patienceLeft)
    errors.Add(file, field + "threeStars", "is easier to reach than twoStars");
}

}  // namespace

// Passes a par of 0, so the third star is judged by the threeStars threshold here, even on a board
// that has a par.
int StarRules::StarsFor(const std::string& board, int heartsKept, float patienceLeft) const {
  return Judge(board, {heartsKept, patienceLeft, 0, 0}).stars;
}

StarVerdict StarRules::Judge(const std::string& board, const StarRun& run) const {
  const StarThreshold* two = &twoStars;
  const StarThreshold* three = &threeStars;
  // The first entry with this name replaces both defaults together; a later duplicate has no
  // effect.
  for (const BoardStars& b : boards) {
    if (b.board != board) continue;
    two = &b.twoStars;
    three = &b.threeStars;
    break;
  }
  StarVerdict v;
  // Judge does not check for a win, so callers must pass only won runs.
  v.needs[0] = {"Served everyone", true};
  v.needs[1] = {ServiceText(*two), Meets(*two, run.hearts, run.patienceLeft)};
  if (run.linePar > 0) {
    v.needs[2] = {"Within par: " + std::to_string(run.linePar) + (run.linePar == 1 ? " line" : " lines"),
                  run.lines <= run.linePar};
    if (!v.needs[2].earned) v.needs[2].text += " (you used " + std::to_string(run.lines) + ")";
  }
  else
    v.needs[2] = {ServiceText(*three), Meets(*three, run.hearts, run.patienceLeft)};
  // Missing the second need caps the result at 1, even when needs[2].earned is true.
  v.stars = !v.needs[1].earned ? 1 : !v.needs[2].earned ? 2 : 3;
  return v;
}

void ValidateStarRules(const StarRules& rules, const std::string& file, engine::DataErrors& errors) {
  CheckPair(rules.twoStars, rules.threeStars, file, "", errors);
  std::set<std::string> seen;
  for (size_t i = 0; i < rules.boards.size(); ++i) {
    const BoardStars& b = rules.boards[i];
    const std::string field = "boards[" + std::to_string(i) + "].";
    // Empty names never enter seen, so they are not also reported as duplicates.
    if (b.board.empty()) errors.Add(file, field + "board", "is empty");
    else if (!seen.insert(b.board).second) errors.Add(file, field + "board", "\"" + b.board + "\" is listed twice");
    CheckPair(b.twoStars, b.threeStars, file, field, errors);
  }
}
