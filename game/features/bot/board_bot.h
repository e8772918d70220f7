// The bot: plays the running board the way a person does, only through the pointer. Each frame
// it either goes on with the gesture under way (a drag between two stations, a cut across a line,
// a tap) or looks at the board and picks the next one: press the result panels' buttons and
// the welcome card's, close the cookbook, follow the tutorial, tap the coins, and keep the
// board's lines equal to its plan of production chains for the dishes being asked for, cutting
// and redrawing as orders change.
// What to draw or cut is the planner's (board_planner.h); the bot only plays it. With
// followHints set it plays as a person who asks the HUD's hint button instead: whenever the
// board idles it presses the button and draws exactly the gesture the hint shows.
// Its hands (BotHands) say how fast its one finger may be: as fast as the frames allow (tests),
// or a person's pace, so that a board the bot wins with human hands is one a person can win.
// Relies on Level::current, TutorialHandler, the panels, the hint booster and screen_targets.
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
#include "game/flow/feature_hooks.h"
#include "game/planner/board_planner.h"
#include "game/service/input_script.h"

namespace engine {
class Scene;
}
class Level;
class Line;

// How fast the bot's one finger may move, in seconds of play (game time while the board plays,
// real time while its clock stands).
struct BotHands {
  float minDragSeconds = 0.0f;  // press to release of a drag
  float minGapSeconds = 0.0f;   // release of one gesture to the press of the next

  // A person's pace: a drag takes at least 0.4 s and 0.3 s pass between two gestures.
  static BotHands Human() { return {0.4f, 0.3f}; }
  // As fast as the frames allow: a drag in a few frames, a gesture right after the last settled.
  static BotHands Fast() { return {}; }
  [[nodiscard]] bool human() const { return minDragSeconds > 0.0f || minGapSeconds > 0.0f; }
};

class BoardBot : public BoardPlayer {
 public:
  BoardBot() = default;
  explicit BoardBot(bool followHints, BotHands hands = BotHands::Fast()) : followHints_(followHints), hands_(hands) {}

  // Queues this frame's pointer events, if any. Call once per frame before the scene steps.
  void Tick(engine::Scene& scene, engine::Pointer& pointer) override;
  // After the tutorial's pairs: play as a simple player, or exactly the given lines (see
  // BoardPlanner), instead of the plan.
  void PlayAs(SimplePlayer player) { planner_.PlayAs(player); }
  void PlayScript(std::vector<BoardPlanner::NamedMove> moves) { planner_.PlayScript(std::move(moves)); }
  [[nodiscard]] const BoardPlanner& planner() const { return planner_; }

  // The latest plan (for tests and the log) and the problems it met.
  [[nodiscard]] const BoardPlan& plan() const { return planner_.plan(); }
  // Lines the bot has drawn so far on the current board.
  [[nodiscard]] int linesDrawn() const { return linesDrawn_; }
  // Hint button presses so far, over every board (followHints only).
  [[nodiscard]] int hintsAsked() const { return hintsAsked_; }
  [[nodiscard]] const BotHands& hands() const { return hands_; }
  // Shortest press-to-release of a drag and shortest release-to-press gap so far, in seconds of
  // play (the hands' limits, as kept); negative until the first drag / the second gesture.
  [[nodiscard]] float shortestDrag() const { return shortestDrag_; }
  [[nodiscard]] float shortestGap() const { return shortestGap_; }

 private:
  struct Step {
    int frame;  // offset from the gesture's first frame
    engine::Pointer::EventKind kind;
    glm::vec2 position;
  };
  void Start(std::vector<Step> steps, int settleFrames);
  void Tap(glm::vec2 p, bool sameFrame);
  void Drag(glm::vec2 from, glm::vec2 to, int moveFrames);
  // Frames a drag needs to glide for at least the hands' drag time at the last frame's length.
  [[nodiscard]] int DragFrames(int atLeast) const;
  void PlayGesture(engine::Pointer& pointer);
  bool TapButtons(engine::Scene& scene);
  bool TapCoins(engine::Scene& scene, Level& level);
  bool FollowPlanner(engine::Scene& scene, Level& level);
  bool FollowHints();
  void NewBoard(Level& level);
  bool NeutralTap(engine::Scene& scene);

  std::vector<Step> gesture_;
  int gestureFrame_ = 0;
  int settle_ = 0;
  int64_t frame_ = 0;
  bool followHints_ = false;
  BotHands hands_;
  ScriptClock clock_;
  double now_ = 0, frameSeconds_ = 0;
  double pressedAt_ = -1, releasedAt_ = -1;  // of the gesture under way / the last one
  bool isDrag_ = false;
  float shortestDrag_ = -1.0f, shortestGap_ = -1.0f;
  engine::Ref<Level> board_;
  BoardPlanner planner_;
  std::string problemsLogged_;
  std::map<std::pair<int, int>, int> attempts_;  // drags tried per link
  std::map<uint64_t, int64_t> coinSeen_;         // coin object id -> frame first seen
  std::set<uint64_t> coinsTapped_;
  int64_t lastNeutralTap_ = -1000;
  int64_t lastPlanFrame_ = -1000;
  int linesDrawn_ = 0;
  int hintsAsked_ = 0;
  int64_t lastHintAsk_ = -1000;
  int playedHint_ = 0;  // serial of the last hint drawn
};
