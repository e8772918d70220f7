// The bot: plays the running board the way a person does, only through the pointer. Each frame
// it either goes on with the gesture under way (a drag between two stations, a cut across a line,
// a tap) or looks at the board and picks the next one: press the result panels' buttons, close
// the cookbook, follow the tutorial, tap the coins, and keep the board's lines equal to its plan
// of production chains for the dishes being asked for, cutting and redrawing as orders change.
// Relies on Level::current, the stations, TutorialHandler, the panels and screen_targets.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "game/bot/board_plan.h"
#include "game/bot/board_run.h"

namespace engine {
class Scene;
}
class Level;
class Line;

class BoardBot {
 public:
  // Queues this frame's pointer events, if any. Call once per frame before the scene steps.
  void Tick(engine::Scene& scene, engine::Pointer& pointer);

  // The latest plan (for tests and the log) and the problems it met.
  [[nodiscard]] const BoardPlan& plan() const { return plan_; }
  // Lines the bot has drawn so far on the current board.
  [[nodiscard]] int linesDrawn() const { return linesDrawn_; }

 private:
  struct Step {
    int frame;  // offset from the gesture's first frame
    engine::Pointer::EventKind kind;
    glm::vec2 position;
  };
  void Start(std::vector<Step> steps, int settleFrames);
  void Tap(glm::vec2 p, bool sameFrame);
  void Drag(glm::vec2 from, glm::vec2 to);
  bool TapButtons(engine::Scene& scene);
  bool TapCoins(engine::Scene& scene, Level& level);
  bool FollowTutorial(engine::Scene& scene, Level& level);
  bool FollowPlan(engine::Scene& scene, Level& level);
  bool DrawLink(engine::Scene& scene, Level& level, int from, int to, const std::string& why);
  bool CutLine(engine::Scene& scene, Level& level, Line& line);
  void Replan(engine::Scene& scene, Level& level);
  void NewBoard(Level& level);
  bool NeutralTap(engine::Scene& scene);

  std::vector<Step> gesture_;
  int gestureFrame_ = 0;
  int settle_ = 0;
  int64_t frame_ = 0;
  engine::Ref<Level> board_;
  BoardPlan plan_;
  std::string problemsLogged_;
  std::map<std::pair<int, int>, int> attempts_;  // drags tried per link
  std::set<std::pair<int, int>> unreachable_;    // links that never connected
  std::map<uint64_t, int64_t> coinSeen_;         // coin object id -> frame first seen
  std::set<uint64_t> coinsTapped_;
  int64_t lastNeutralTap_ = -1000;
  int64_t lastPlanFrame_ = -1000;
  int linesDrawn_ = 0;
};

// The bot as the input of a board run (brigade-sim play --bot, the browser's recorded runs).
class BotRunInput : public RunInput {
 public:
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override { bot_.Tick(scene, pointer); }
  [[nodiscard]] const BoardBot& bot() const { return bot_; }

 private:
  BoardBot bot_;
};
