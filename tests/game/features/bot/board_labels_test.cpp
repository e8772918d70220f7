// What floats over the board never hides what it speaks of: every shipped board played by the bot
// on a 390 x 844 phone, every frame checked, and no order bubble, lesson bubble or station badge
// covers a station's core, another bubble or another badge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/service/customer.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/station_badge.h"
#include "game/tutorial/speech_bubble.h"
#include "tests/game/json_file.h"

namespace {

// Overlapping by more than a pixel each way (a shared edge is not covering).
bool Covers(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kSlack = 1.0f;
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
         b.y + kSlack < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

struct Label {
  std::string what;
  engine::Rect rect;
  const NodeController* own = nullptr;  // the station a badge belongs to (it may cover its own)
};

// Plays like the bot and, before each frame, looks at everything that floats over the board.
class LabelWatch : public RunInput {
 public:
  void Feed(int64_t frame, float, engine::Scene& scene, engine::Pointer& pointer) override {
    bot.Tick(scene, pointer);
    Level* level = Level::current.get();
    if (!level || !level->mainCamera || frame < 2) return;
    const engine::Camera camera = level->mainCamera->ToCamera();

    std::vector<std::pair<const NodeController*, engine::Rect>> cores;
    for (const auto& ref : level->nodes)
      if (const NodeController* node = ref.get())
        cores.emplace_back(node, station_badges::CoreRect(camera, node->transform().position()));

    std::vector<Label> labels;
    for (const auto& ref : level->customersAtTable) {
      const Customer* c = ref.get();
      if (!c || !c->canvas || !c->speechBubbleHolder || !c->speechBubbleHolder->activeInHierarchy()) continue;
      // As the player sees it: the canvas's size at its scale, facing the camera at its anchor.
      const glm::vec3 anchor = c->canvas->transform().position();
      const glm::vec3 middle = camera.WorldToScreenPoint(anchor);
      const float perUnit = glm::length(glm::vec2(camera.WorldToScreenPoint(anchor + camera.Up())) - glm::vec2(middle)) *
                            std::fabs(c->canvas->transform().lossyScale().x);
      const glm::vec2 size = c->canvas->gameObject().GetComponent<engine::RectTransform>()->rect().size() * perUnit;
      labels.push_back({"order bubble", {glm::vec2(middle) - size * 0.5f, size}});
    }
    for (const SpeechBubble* lesson : scene.FindObjectsOfType<SpeechBubble>()) {
      if (!lesson->gameObject().activeInHierarchy()) continue;
      const engine::RectTransform* rect = lesson->rect ? lesson->rect.get() : lesson->gameObject().GetComponent<engine::RectTransform>();
      if (rect) labels.push_back({"lesson bubble", rect->screenRect()});
    }
    for (const StationBadge* badge : level->gameObject().GetComponentsInChildren<StationBadge>()) {
      engine::Rect r;
      if (!station_badges::ShownRect(*badge, camera, r)) continue;
      const NodeController* own = nullptr;
      for (const engine::Transform* t = &badge->transform(); t && !own; t = t->parent())
        own = t->gameObject().GetComponent<NodeController>();
      labels.push_back({"badge of " + (own ? own->gameObject().name : std::string("?")), r, own});
    }

    for (size_t i = 0; i < labels.size(); ++i) {
      for (const auto& [node, core] : cores)
        if (node != labels[i].own && Covers(labels[i].rect, core))
          Fault(frame, labels[i].what + " " + Describe(labels[i].rect) + " covers " + node->gameObject().name + " " + Describe(core));
      for (size_t j = 0; j < i; ++j)
        if (Covers(labels[i].rect, labels[j].rect))
          Fault(frame, labels[i].what + " " + Describe(labels[i].rect) + " covers " + labels[j].what + " " + Describe(labels[j].rect));
    }
    mostLabels = std::max(mostLabels, labels.size());
  }

  BoardBot bot;
  int faults = 0;
  size_t mostLabels = 0;
  std::vector<std::string> first;

 private:
  void Fault(int64_t frame, const std::string& what) {
    ++faults;
    if (first.size() < 3) first.push_back("frame " + std::to_string(frame) + ": " + what);
  }
};

TEST(BoardLabels, NoBubbleOrBadgeCoversAStationOrAnotherOnAnyBoardOnAPhone) {
  const std::vector<std::string> boards = LevelListBoards();
  ASSERT_GE(boards.size(), 80u);
  int clean = 0;
  for (const std::string& board : boards) {
    SCOPED_TRACE(board);
    engine::screen().SetSize({390, 844});
    engine::screen().SetSafeArea({0, 0, 390, 844});
    RunOptions options;
    options.board = board;
    options.speed = 2.0f;
    options.step = 1.0f / 30.0f;
    LabelWatch watch;
    const RunReport report = PlayBoardRun(options, watch);
    engine::screen().Reset();
    ASSERT_NE(report.outcome, RunOutcome::Error) << report.error;
    EXPECT_GT(watch.mostLabels, 0u) << "nothing floated over the board";
    EXPECT_EQ(watch.faults, 0) << [&] {
      std::string s;
      for (const std::string& f : watch.first) s += "\n  " + f;
      return s;
    }();
    clean += watch.faults == 0 ? 1 : 0;
  }
  std::printf("%d of %zu boards clear\n", clean, boards.size());
}

// An ingredient station grown to its top stage (two lines and more, power and stock both shown)
// walked over a phone's view, frame by frame (wherever a board may stand it): its own two badges stay apart wherever it stands,
// the left and right edges and the near and far rows included.
class StationWalk : public RunInput {
 public:
  explicit StationWalk(glm::vec2 screen) : screen_(screen) {}

  void Feed(int64_t frame, float, engine::Scene&, engine::Pointer&) override {
    Level* level = Level::current.get();
    if (!level || !level->mainCamera || frame < 2) return;
    NodeController* node = nullptr;
    IngredientTower* tower = nullptr;
    for (const auto& ref : level->nodes)
      if (ref && ref->tower && !tower) {
        tower = dynamic_cast<IngredientTower*>(ref->tower.get());
        node = tower ? ref.get() : nullptr;
      }
    if (!tower) return;
    if (frame == 2) {
      while (tower->power < tower->maxPower) {
        tower->IncreasePower();
        tower->SetStageMeshes();
      }
      tower->AddToStock();
    } else {
      // Where the last frame put it, as drawn.
      const engine::Camera camera = level->mainCamera->ToCamera();
      std::vector<engine::Rect> shown;
      for (const StationBadge* badge : node->gameObject().GetComponentsInChildren<StationBadge>()) {
        engine::Rect r;
        if (station_badges::ShownRect(*badge, camera, r)) shown.push_back(r);
      }
      const engine::Rect core = station_badges::CoreRect(camera, node->transform().position());
      // A board may stand a station anywhere its floor point shows (its core half off the edge).
      const glm::vec3 floor = camera.WorldToScreenPoint(node->transform().position());
      const bool onScreen = floor.x >= 0.0f && floor.x <= screen_.x && floor.y >= 0.0f && floor.y <= screen_.y;
            if (onScreen && shown.size() == 2) {
        ++checked;
        leftEdge = leftEdge || floor.x < 0.05f * screen_.x;
        rightEdge = rightEdge || floor.x > 0.95f * screen_.x;
        if (Covers(shown[0], shown[1]) && faults.size() < 3)
          faults.push_back("at " + Describe(core) + ": " + Describe(shown[0]) + " covers " + Describe(shown[1]));
      }
    }
    // A grid over the board's floor, a column per frame, a row per 61 frames.
    const int64_t step = frame - 2;
    const float x = -22.5f + 0.75f * static_cast<float>(step % 61);
    const float z = -12.0f + 2.0f * static_cast<float>(step / 61);
    node->transform().SetPosition({x, node->transform().position().y, z});
  }

  int checked = 0;
  bool leftEdge = false, rightEdge = false;
  std::vector<std::string> faults;

 private:
  glm::vec2 screen_;
};

TEST(BoardLabels, AStationsOwnBadgesStayApartFromEdgeToEdgeOfAPhoneAndAWideWindow) {
  for (const glm::vec2 size : {glm::vec2(390, 844), glm::vec2(1280, 720)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    engine::screen().SetSize(size);
    engine::screen().SetSafeArea({0, 0, size.x, size.y});
    RunOptions options;
    options.board = "Day1_1";
    options.step = 1.0f / 30.0f;
    options.maxSeconds = 36.0f;
    StationWalk walk(size);
    const RunReport report = PlayBoardRun(options, walk);
    engine::screen().Reset();
    ASSERT_NE(report.outcome, RunOutcome::Error) << report.error;
    EXPECT_TRUE(walk.leftEdge && walk.rightEdge) << "the walk never reached both edges";
    EXPECT_GT(walk.checked, 50);
    std::string faults;
    for (const std::string& f : walk.faults) faults += "\n  " + f;
    EXPECT_TRUE(walk.faults.empty()) << faults;
  }
}

}  // namespace
