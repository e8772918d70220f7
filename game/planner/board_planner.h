// The one solver of the game: from the live board (its stations, its lines, the orders being
// asked for and the tutorial's expected pair) it decides the next line to draw or to cut, and
// where a finger does it on the screen. The bot plays its moves; the hint booster shows them.
// It keeps what a plan learned between calls on one board (the plates kept for their dishes,
// the links that cannot be drawn). Relies on Level::current's data, the stations, PlanBoard
// (board_plan.h) and the screen queries of screen_targets.h.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/object.h"
#include "game/board/line.h"
#include "game/model/board_plan.h"
#include "game/planner/simple_players.h"

namespace engine {
class Scene;
}
class Level;

// One gesture on the board, in screen pixels (origin bottom-left).
struct BoardMove {
  enum class Kind { None, Draw, Cut };
  Kind kind = Kind::None;
  int from = -1, to = -1;  // station indexes of the line to draw, or of the ends of the line to cut
  engine::Ref<Line> line;  // Cut: the line
  // Draw: press on the start station, glide, release on the end station. Cut: a swipe across
  // the line from the floor below it: one of its points cuts the line, none meets another.
  glm::vec2 start{0.0f}, end{0.0f};
  glm::vec2 point{0.0f};   // Cut: a finger pixel whose press alone cuts this line (and only it)
  std::string why;         // "tutorial step 2", "for Fries": for the log

  [[nodiscard]] bool operator==(const BoardMove& o) const {
    return kind == o.kind && from == o.from && to == o.to && line == o.line;
  }
};

class BoardPlanner {
 public:
  // The next move on the live board: the tutorial's expected line while a tutorial waits for
  // one, else the first line the plan no longer wants (to cut), else the first line of the
  // plan that is missing (to draw). replan: plan again from the orders of now (else the latest
  // plan is reused). Kind::None when the board's lines already are the plan.
  BoardMove Next(engine::Scene& scene, Level& level, bool replan);
  // Never to be drawn again on this board (a drag that never connected); the next call plans again.
  void GiveUp(int from, int to);
  // Forgets the board's plan and its given-up links (a new board).
  void Forget();

  // After the tutorial's pairs, play as this simple player instead of planning.
  void PlayAs(SimplePlayer player);
  // After the tutorial's pairs, play exactly these lines, once each and in order, and nothing
  // else (a lesson as its words say). Stations are named by their object names on the board.
  struct NamedMove {
    bool cut = false;
    std::string from, to;
    int afterServed = 0;  // not before this many customers are served
  };
  void PlayScript(std::vector<NamedMove> moves);
  // Script lines whose stations are not on the board, once the script was read ("Day3_1: no X"),
  // and drawn lines the game never connected.
  [[nodiscard]] const std::vector<std::string>& scriptProblems() const { return scriptProblems_; }

  [[nodiscard]] const BoardPlan& plan() const { return plan_; }
  [[nodiscard]] bool gaveUp(int from, int to) const { return unreachable_.count({from, to}) > 0; }

 private:
  void Replan(engine::Scene& scene, Level& level);
  bool TutorialMove(engine::Scene& scene, Level& level, BoardMove& out);
  bool DrawMove(engine::Scene& scene, Level& level, int from, int to, BoardMove& out);
  bool CutMove(engine::Scene& scene, Level& level, Line& line, BoardMove& out);

  // The next line of the fixed list (a simple player's or a script's), building it first.
  BoardMove FixedListMove(engine::Scene& scene, Level& level);
  void BuildFixedList(Level& level);

  BoardPlan plan_;
  bool planned_ = false;
  std::optional<SimplePlayer> simple_;
  std::optional<std::vector<NamedMove>> script_;
  std::vector<ScriptedMove> fixedList_;  // of the current board
  bool fixedListBuilt_ = false;
  size_t fixedNext_ = 0;
  std::vector<std::string> scriptProblems_;
  std::set<std::pair<int, int>> unreachable_;  // links that never connected or cannot be reached
};

// Steps of a cut swipe after its press: the finger visits start + (end - start) * i / steps for
// i = 0..steps; the planner checked each of those points.
inline constexpr int kCutSwipeSteps = 12;

// Pixels a cut swipe reaches beyond the line (half at each end), for a screen of this height.
[[nodiscard]] float CutSwipeLength(float screenHeight);
