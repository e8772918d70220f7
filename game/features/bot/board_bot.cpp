// The bot's decisions, one gesture at a time, in order of what a player deals with first:
// result panels and pop-ups, the tutorial, coins, then the production plan.
#include "game/features/bot/board_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/world/physics_scene.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/planner/screen_targets.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/flow/hint_view.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"

namespace {

constexpr int kDragMoveFrames = 8;      // frames the finger glides between two stations
constexpr int kSettleFrames = 3;        // frames to let the board react before looking again
constexpr int kMaxAttempts = 3;         // drags per link before it counts as unreachable
constexpr int kReplanFrames = 15;       // frames between two plans when nothing else happens
constexpr int64_t kCoinLandFrames = 50; // a coin is tapped once it has had time to land
constexpr int64_t kHintAskFrames = 20;  // frames an idle board waits before the next hint is asked

uint64_t Key(engine::ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

std::string NodeName(const Level& level, int i) {
  const NodeController* n = i >= 0 && i < static_cast<int>(level.nodes.size()) ? level.nodes[static_cast<size_t>(i)].get() : nullptr;
  return n ? n->gameObject().name : "?";
}

}  // namespace

void BoardBot::Start(std::vector<Step> steps, int settleFrames) {
  gesture_ = std::move(steps);
  gestureFrame_ = 0;
  settle_ = settleFrames;
  isDrag_ = false;
}

int BoardBot::DragFrames(int atLeast) const {
  if (hands_.minDragSeconds <= 0.0f || frameSeconds_ <= 0.0) return atLeast;
  constexpr int kMostFrames = 600;  // a frame far shorter than a person's reaction still ends
  const int needed = static_cast<int>(std::ceil(hands_.minDragSeconds / frameSeconds_));
  return std::clamp(needed, atLeast, kMostFrames);
}

void BoardBot::PlayGesture(engine::Pointer& pointer) {
  using K = engine::Pointer::EventKind;
  while (!gesture_.empty() && gesture_.front().frame <= gestureFrame_) {
    const Step& step = gesture_.front();
    if (step.kind == K::Press) {
      if (releasedAt_ >= 0) {
        const auto gap = static_cast<float>(now_ - releasedAt_);
        shortestGap_ = shortestGap_ < 0 ? gap : std::min(shortestGap_, gap);
      }
      pressedAt_ = now_;
    } else if (step.kind == K::Release) {
      const auto held = static_cast<float>(now_ - pressedAt_);
      // A drag too quick for a person: the finger rests at its end until its time is over.
      if (isDrag_ && held < hands_.minDragSeconds) break;
      if (isDrag_) shortestDrag_ = shortestDrag_ < 0 ? held : std::min(shortestDrag_, held);
      releasedAt_ = now_;
    }
    pointer.Queue({step.kind, step.position});
    gesture_.erase(gesture_.begin());
  }
  ++gestureFrame_;
}

void BoardBot::Tap(glm::vec2 p, bool sameFrame) {
  using K = engine::Pointer::EventKind;
  Start({{0, K::Press, p}, {sameFrame ? 0 : 1, K::Release, p}}, kSettleFrames);
}

void BoardBot::Drag(glm::vec2 from, glm::vec2 to, int moveFrames) {
  using K = engine::Pointer::EventKind;
  std::vector<Step> steps{{0, K::Press, from}};
  for (int i = 1; i <= moveFrames; ++i) {
    steps.push_back({i, K::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames))});
  }
  steps.push_back({moveFrames + 1, K::Move, to});
  steps.push_back({moveFrames + 2, K::Release, to});
  Start(std::move(steps), kSettleFrames);
  isDrag_ = true;
}

void BoardBot::Tick(engine::Scene& scene, engine::Pointer& pointer) {
  ++frame_;
  const double now = clock_.Read();
  frameSeconds_ = now - now_;
  now_ = now;
  if (!gesture_.empty()) {
    PlayGesture(pointer);
    return;
  }
  if (settle_ > 0) {
    --settle_;
    return;
  }
  // A person's finger rests between two gestures.
  if (releasedAt_ >= 0 && now_ - releasedAt_ < hands_.minGapSeconds) return;
  if (TapButtons(scene)) return;
  Level* level = Level::current.get();
  if (!level) return;
  if (board_.get() != level) NewBoard(*level);
  if (Game::state != GameState::play) {
    // A tutorial step that waits for a tap anywhere holds the game.
    if (frame_ - lastNeutralTap_ > 20 && TutorialHandler::current.get() &&
        TutorialHandler::current->BoardIsCurrent() && TutorialHandler::current->activeStep.get()) {
      lastNeutralTap_ = frame_;
      NeutralTap(scene);
    }
    return;
  }
  if (TapCoins(scene, *level)) return;
  // A shown step that any tap performs (the board's clock waits for it): tap before drawing.
  if (const TutorialHandler* tutorial = TutorialHandler::current.get(); tutorial && tutorial->BoardIsCurrent()) {
    const TutorialStep* step = tutorial->activeStep.get();
    if (step && step->dontForce && step->gameObject().activeInHierarchy() && frame_ - lastNeutralTap_ > 20) {
      lastNeutralTap_ = frame_;
      if (NeutralTap(scene)) return;
    }
  }
  if (followHints_) FollowHints();
  else FollowPlanner(scene, *level);
}

void BoardBot::NewBoard(Level& level) {
  board_ = &level;
  planner_.Forget();
  problemsLogged_.clear();
  attempts_.clear();
  coinSeen_.clear();
  coinsTapped_.clear();
  lastPlanFrame_ = -1000;
  linesDrawn_ = 0;
}

bool BoardBot::TapButtons(engine::Scene& scene) {
  const engine::Button* candidates[] = {
      [&]() -> engine::Button* {
        auto* p = scene.FindObjectOfType<PanelCompleted>();
        return p ? p->btnNextLevel.get() : nullptr;
      }(),
      [&]() -> engine::Button* {
        auto* p = scene.FindObjectOfType<PanelFailed>();
        return p ? p->btnRetry.get() : nullptr;
      }(),
      FindActionButton(scene, "PanelTimesUp.OnExit"),
      [&]() -> engine::Button* {
        auto* card = scene.FindObjectOfType<PanelBlockerWelcome>();
        return card ? card->closeButton.get() : nullptr;
      }(),
      FindActionButton(scene, "UI_CookBook.CloseCookBook"),
      TutorialHandler::current.get() ? TutorialHandler::current->forcedButton.get() : nullptr,
  };
  for (const engine::Button* b : candidates) {
    if (auto p = ButtonCenter(b)) {
      Tap(*p, false);
      return true;
    }
  }
  return false;
}

bool BoardBot::NeutralTap(engine::Scene& scene) {
  const glm::vec2 size = engine::screen().size();
  for (float fy : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
    for (float fx : {0.08f, 0.92f, 0.5f}) {
      const glm::vec2 p(size.x * fx, size.y * fy);
      // The floor answers the cut query too; only a line there would be cut.
      const engine::GameObject* cut = CutTargetUnder(scene, p);
      if (!NodeUnder(scene, p) && !(cut && cut->CompareTag(Level::kLineTag)) && !CoinUnder(scene, p)) {
        Tap(p, true);
        return true;
      }
    }
  }
  return false;
}

bool BoardBot::TapCoins(engine::Scene& scene, Level& level) {
  for (const auto& ref : level.coins) {
    Coin* coin = ref.get();
    if (!coin) continue;
    const uint64_t key = Key(coin->id());
    auto [it, fresh] = coinSeen_.emplace(key, frame_);
    if (fresh || frame_ - it->second < kCoinLandFrames || coinsTapped_.count(key)) continue;
    auto screen = WorldToScreen(scene, coin->transform().position());
    if (!screen) continue;
    const glm::vec2 finger = *screen - glm::vec2(0, kLiftPixels);
    // A press that picks a station would not reach the coin; it collects itself in time.
    if (NodeUnder(scene, finger) || CoinUnder(scene, finger) != &coin->gameObject()) continue;
    coinsTapped_.insert(key);
    Tap(finger, true);
    return true;
  }
  return false;
}

bool BoardBot::FollowPlanner(engine::Scene& scene, Level& level) {
  bool replan = frame_ - lastPlanFrame_ >= kReplanFrames;
  if (replan) lastPlanFrame_ = frame_;
  // Each link that was given up on asks the planner again, so this ends.
  for (;;) {
    const BoardMove move = planner_.Next(scene, level, replan);
    replan = false;
    std::string problems;
    for (const std::string& p : planner_.plan().problems) problems += p + "; ";
    if (problems != problemsLogged_) {
      problemsLogged_ = problems;
      for (const std::string& p : planner_.plan().problems) engine::log::Info("bot: cannot plan " + p);
    }
    switch (move.kind) {
      case BoardMove::Kind::None: return false;
      case BoardMove::Kind::Cut: {
        engine::log::Info("bot: cut " + NodeName(level, move.from) + " -> " + NodeName(level, move.to));
        using K = engine::Pointer::EventKind;
        // Down and held in one frame cut once; the release follows on the next frame.
        Start({{0, K::Press, move.point}, {1, K::Release, move.point}}, kSettleFrames);
        return true;
      }
      case BoardMove::Kind::Draw: {
        int& tries = attempts_[{move.from, move.to}];
        if (tries >= kMaxAttempts) {
          engine::log::Info("bot: giving up on " + NodeName(level, move.from) + " -> " + NodeName(level, move.to));
          planner_.GiveUp(move.from, move.to);
          continue;
        }
        ++tries;
        ++linesDrawn_;
        engine::log::Info("bot: draw " + NodeName(level, move.from) + " -> " + NodeName(level, move.to) +
                          (move.why.empty() ? "" : " (" + move.why + ")"));
        Drag(move.start, move.end, DragFrames(kDragMoveFrames));
        return true;
      }
    }
  }
}

bool BoardBot::FollowHints() {
  const HintView* hint = LiveHintHooks().current ? LiveHintHooks().current() : nullptr;
  if (!hint) return false;
  // A hint on the screen that has not been played yet: draw exactly what the hand shows.
  if (hint->showing() && hint->hintSerial() != playedHint_) {
    playedHint_ = hint->hintSerial();
    const BoardMove& move = hint->shownMove();
    if (Level* level = Level::current.get())
      engine::log::Info(std::string("bot: hint shows ") + (move.kind == BoardMove::Kind::Cut ? "cut " : "draw ") +
                        NodeName(*level, move.from) + " -> " + NodeName(*level, move.to));
    ++linesDrawn_;
    Drag(move.start, move.end, DragFrames(move.kind == BoardMove::Kind::Cut ? kCutSwipeSteps : kDragMoveFrames));
    return true;
  }
  // Otherwise the board idles (or the hint played did not take): ask for the next one.
  if (frame_ - lastHintAsk_ < kHintAskFrames) return false;
  auto p = ButtonCenter(hint->hintButton());
  if (!p) return false;
  lastHintAsk_ = frame_;
  ++hintsAsked_;
  Tap(*p, false);
  return true;
}
